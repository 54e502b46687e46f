// Collects triangles and hands them to GL in as few calls as their materials allow.
#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Batch {
public:
    struct Vertex {
        // Clip space, before the division by the third coordinate.
        glm::vec3 position;
        Point texCoord;
        Color premultipliedColor;
    };

    Batch();

    // Three vertices for each triangle.
    void add(const Material& material, std::span<const Vertex> vertices);
    void flush();

    // While on, pixels that are less than half opaque are left out.
    void setCuttingOut(bool cuttingOut);

private:
    void useProgram();

    Material material_;
    std::vector<Vertex> vertices_;
    bool cuttingOut_ = false;
    GlObject buffer_;
    Ref<Program> textured_;
    Ref<Program> flat_;
    Ref<Program> cutOut_;
};

}  // namespace engine
