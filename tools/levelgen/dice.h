#pragma once

#include "engine/random.h"
#include "rules/table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

/// Every choice that the generator makes comes from here, so a seed always gives the same level.
///
/// That holds for one compiler: another may order two throws within an expression the other way. The committed layouts
/// are GCC's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_random(seed) {}

    /// Both ends included.
    int Int(int least, int most) { return m_random.Range(least, most + 1); }
    float Real(float least, float most) { return m_random.Range(least, most); }
    bool Chance(float share = 0.5f) { return Real(0, 1) < share; }

    /// Chooses how lavish the next figure is.
    void ThrowRichness() { m_richness = Real(0, 1); }
    /// A number of cards or rows that follows the richness, so that the parts of a figure grow together.
    int Count(int least, int most) {
        const float share = m_richness + Real(-0.25f, 0.25f);
        return std::clamp(least + static_cast<int>(std::floor(share * static_cast<float>(most - least + 1))), least,
                          most);
    }

    template <class List>
    const auto& Pick(const List& list) {
        return list[m_random.Next(static_cast<int>(std::size(list)))];
    }

    int AnyOf(Set set) {
        for (int skip = Int(0, SizeOf(set) - 1); skip > 0; --skip) {
            set &= set - 1;
        }
        return *Members(set);
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            std::swap(list[i], list[Int(0, i)]);
        }
    }

private:
    engine::Random m_random;
    float m_richness = 0.5f;
};

}  // namespace levelgen
