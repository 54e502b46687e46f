#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameLayer : public Layer {
public:
    void skipReviveLayer() {}
    void removeReviveLayer() {}
};

}  // namespace gorvel
