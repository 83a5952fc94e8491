#include "engine/random.h"

#include "engine/math.h"

namespace engine {

std::uint64_t Random::NextBits() {
    // SplitMix64: every seed is a good one, neighbouring seeds too.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next(int count) {
    return Range(0, count);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;  // as many as a float tells apart
    return Lerp(min, max, static_cast<float>(NextBits() & kSteps) / kSteps);
}

}  // namespace engine
