// A burst or a short stream of small pictures from the node's position, as a property list describes
// it (see art/README.md). It removes itself when its last particle has died.
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleEffect : public Node {
public:
    // Null, with a logged error, when the file or its picture is missing or damaged.
    static ParticleEffect* create(std::string_view file) { return engine::create<ParticleEffect>(file); }
    bool init(std::string_view file);

    const std::string& file() const { return file_; }
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        // Negative until it is born.
        float age;
        float life;
        Point position;
        Point velocity;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Color color;
    };

    void step(float seconds);

    std::string file_;
    Ref<Texture> texture_;
    Blend blend_;
    Point gravity_;
    float drag_ = 0;
    float fadeFrom_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
