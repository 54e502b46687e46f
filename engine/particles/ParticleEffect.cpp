/*
 * Makes all the particles of an effect at once and then plays them out. init reads the property
 * list, rolls the values of each particle and stores its time of birth as a negative age. The
 * scheduled step ages the particles, moves those already born and erases those whose life is over,
 * while draw works out size and fade afresh from age and life. Only step raises an age and it
 * erases before it returns, so draw meets no age above zero that has reached its life.
 */
#include "engine/particles/ParticleEffect.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/storage/PropertyList.h"

namespace engine {

namespace {

constexpr int maxParticles = 2000;

Point pointOf(const Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

float pick(const Value& range) {
    return world().randomReal(range[0].asFloat(), range[1].asFloat());
}

Color pickColor(const Value& colors) {
    if (colors.size() == 0) return colors::white;
    const std::string& hex = colors[world().randomInt(0, colors.size() - 1)].asString();
    // Eight hex digits are needed, red first and alpha last: ff000080 is a half-transparent red.
    // Where no number can be read, from_chars leaves this value alone and the colour stays opaque
    // white.
    std::uint32_t rgba = 0xffffffff;
    std::from_chars(hex.data(), hex.data() + hex.size(), rgba, 16);
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace

bool ParticleEffect::init(std::string_view file) {
    file_ = file;
    const Value list = loadPropertyList(files(), file);
    if (list.isNull()) return false;
    const int count = list["count"].asInt();
    texture_ = textures().load(list["texture"].asString());
    // A count of zero must not get past here, since the interval below divides by it.
    if (!texture_ || count < 1 || count > maxParticles) {
        logError("Not a usable particle effect: {}", file);
        return false;
    }
    blend_ = list["additive"].asBool() ? additiveBlend : Blend{};
    gravity_ = pointOf(list["gravity"]);
    drag_ = list["drag"].asFloat();
    fadeFrom_ = list["fadeFrom"].asFloat();

    const float interval = list["duration"].asFloat() / static_cast<float>(count);
    const Point spread = pointOf(list["spread"]);
    for (int i = 0; i < count; ++i) {
        // With a duration of 2 and a count of 4 the interval is 0.5, and the ages start at 0,
        // -0.5, -1 and -1.5.
        particles_.push_back({
            .age = -interval * static_cast<float>(i),
            .life = pick(list["life"]),
            .position = {world().randomReal(-spread.x, spread.x), world().randomReal(-spread.y, spread.y)},
            .velocity = Transform::rotation(-pick(list["angle"])).apply(Point(1, 0)) * pick(list["speed"]),
            .startSize = pick(list["startSize"]),
            .endSize = pick(list["endSize"]),
            .rotation = pick(list["rotation"]),
            .spin = pick(list["spin"]),
            .color = pickColor(list["colors"]),
        });
    }
    schedule(&ParticleEffect::step);
    return true;
}

void ParticleEffect::step(float seconds) {
    // The exponential keeps the decay independent of the frame rate: two steps of 0.01 leave as
    // much speed as one of 0.02.
    const float speedKept = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        if (particle.age <= 0) continue;
        particle.velocity = (particle.velocity + gravity_ * seconds) * speedKept;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The negated comparison also ends a particle whose life is not a number, which would
    // otherwise stay for good.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    if (particles_.empty()) removeFromParent();
}

void ParticleEffect::draw(Canvas& canvas) {
    const Rect pixels({}, texture_->size());
    for (const Particle& particle : particles_) {
        if (particle.age <= 0) continue;
        const float lived = particle.age / particle.life;
        const float width = std::lerp(particle.startSize, particle.endSize, lived);
        const float height = width * pixels.height / pixels.width;
        // With fadeFrom_ at 0.75, a particle at 0.875 of its life fades to 0.125 / 0.25 = 0.5. The
        // divisor cannot be zero, as lived lies above fadeFrom_ and below 1.
        const float fade = lived > fadeFrom_ ? (1 - lived) / (1 - fadeFrom_) : 1;
        const auto alpha = static_cast<std::uint8_t>(static_cast<float>(particle.color.a) * fade);
        canvas.within(Transform::translation(particle.position) * Transform::rotation(particle.rotation))
            .picture({texture_, blend_}, {-width / 2, -height / 2, width, height}, pixels,
                     particle.color.withAlpha(alpha));
    }
}

}  // namespace engine
