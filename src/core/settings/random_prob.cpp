/*
 * Lays the weights end to end and finds the range that a uniform draw falls in, so they need not
 * add up to 1: of weights 1 and 3, the second wins three draws in four.
 */
#include "core/settings/random_prob.h"

#include "engine/random.h"

#include <utility>

void RandomProb::AddValue(std::string value, float prob) {
    m_values.push_back({std::move(value), m_maximum, m_maximum + prob});
    m_maximum += prob;
}

std::string RandomProb::GetRandomValue() const {
    const float drawn = engine::EngineRandom().Range(0.0f, 1.0f) * m_maximum;
    for (const RandomProbInfo& info : m_values) {
        if (info.m_start <= drawn && drawn < info.m_end) {
            return info.m_value;
        }
    }
    return "";
}
