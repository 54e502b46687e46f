/*
 * Implements World on the system clock, the local time zone and a seeded generator. The ranged
 * helpers draw only on the virtual random(), so a World that fixes its sequence fixes their
 * results too.
 */
#include "engine/core/World.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

namespace engine {

namespace {

class RealWorld final : public World {
public:
    double now() override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::tm localTime() override {
        const auto seconds = static_cast<std::time_t>(now());
        std::tm local{};
        // Fills our own struct, where localtime() would return storage shared between callers.
        localtime_r(&seconds, &local);
        return local;
    }

    std::uint32_t random() override { return static_cast<std::uint32_t>(generator_()); }

private:
    std::mt19937 generator_{std::random_device{}()};
};

}  // namespace

int World::randomInt(int lowest, int highest) {
    // From 1 to 6 there are 6 values: a draw of 13 leaves 1 and gives 2. highest must not be below
    // lowest.
    return lowest + static_cast<int>(random() % static_cast<std::uint32_t>(highest - lowest + 1));
}

float World::randomReal(float lowest, float highest) {
    // Dividing by the largest possible draw lets the fraction reach 1, so highest itself can come
    // up.
    const double fraction = static_cast<double>(random()) / std::numeric_limits<std::uint32_t>::max();
    return std::lerp(lowest, highest, static_cast<float>(fraction));
}

std::unique_ptr<World> realWorld() {
    return std::make_unique<RealWorld>();
}

}  // namespace engine
