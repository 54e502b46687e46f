#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameLayer;
class GVGameUI;

class GVGameScene : public Layer {
public:
    GVGameLayer* gameLayer = nullptr;
    GVGameUI* gameUI = nullptr;
};

}  // namespace gorvel
