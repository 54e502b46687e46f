// The wall clock, local time and chance: all that would make two runs of the game differ.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

class World {
public:
    virtual ~World() = default;

    // Seconds since the epoch.
    virtual double now() = 0;
    virtual std::tm localTime() = 0;
    virtual std::uint32_t random() = 0;

    // Uniform, with both ends included.
    int randomInt(int lowest, int highest);
    float randomReal(float lowest, float highest);
};

std::unique_ptr<World> realWorld();

}  // namespace engine
