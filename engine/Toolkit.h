// All that a game's screens are made of, in one include.
#pragma once

#include <fmt/core.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/PropertyList.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Progress.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
