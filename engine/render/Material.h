#pragma once

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendFactor { zero, one, oneMinusSourceAlpha, destinationAlpha };

// The default lays a premultiplied colour over what is there.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    friend constexpr bool operator==(Blend, Blend) = default;
};

inline constexpr Blend replacingBlend{BlendFactor::one, BlendFactor::zero};
inline constexpr Blend additiveBlend{BlendFactor::one, BlendFactor::one};

// Triangles that follow each other with the same material are drawn in one call.
struct Material {
    // Without a texture, the colour alone is drawn.
    Texture* texture = nullptr;
    Blend blend;
    Program* program = nullptr;

    friend constexpr bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
