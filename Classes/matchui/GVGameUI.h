#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVGameUI : public Layer {
public:
    void onClickPauseGame() {}
};

}  // namespace gorvel
