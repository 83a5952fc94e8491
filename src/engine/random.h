#pragma once

#include <cstdint>

namespace engine {

/// A small random generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// From 0 up to, but not including, `count`; 0 when `count` is 0 or less.
    int Next(int count);
    /// From `min` up to, but not including, `max`; `min` when there is nothing between.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t NextBits();

    std::uint64_t m_state;
};

/// The engine's own generator, seeded at launch. Particles don't draw from it.
Random& EngineRandom();

}  // namespace engine
