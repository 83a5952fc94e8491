#pragma once

#include <string>
#include <vector>

/// One value of a `RandomProb`, with its range from `m_start` up to, but not including, `m_end`.
struct RandomProbInfo {
    std::string m_value;
    float m_start = 0;
    float m_end = 0;
};

/// A weighted choice among names.
class RandomProb {
public:
    void AddValue(std::string value, float prob);

    /// Takes one draw from the engine's generator, even when empty. Gives "" when the draw hits no value.
    std::string GetRandomValue() const;

private:
    std::vector<RandomProbInfo> m_values;
    float m_maximum = 0;
};
