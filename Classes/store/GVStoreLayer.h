#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVItemSprite;

class GVStoreLayer : public Layer {
public:
    Weak<GVItemSprite> goldCoconutCounter;
    Weak<GVItemSprite> diamondCoconutCounter;
    Weak<ColorLayer> overlayLayer;
};

}  // namespace gorvel
