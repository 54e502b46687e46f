#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVItemSprite : public Sprite {
public:
    void setGoldCoconutLabel(int) {}
    void changeGoldCoconutLabel(int) {}
    void changeDiamondCoconutLabel(int) {}
};

}  // namespace gorvel
