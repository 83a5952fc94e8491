/*
 * Puts card counts on one scale of stars: the thresholds are whole cards, and the other parts are
 * fractions of a star added on top.
 */
#include "table/scoring/star_value.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kDeckCardWorth = 0.1f;
constexpr std::array kLeftCardBonus = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f};

}  // namespace

StarThresholds StarThresholds::Of(float star1Share, float star2Share, int cardCount) {
    // Shares are truncated: 0.5 and 0.75 of 30 cards give 15 and 22. For one card both products
    // are 0, and the result is 1 and 2, so InStars never divides by zero.
    const int first = std::max(1, static_cast<int>(star1Share * static_cast<float>(cardCount)));
    return {first, std::max(first + 1, static_cast<int>(star2Share * static_cast<float>(cardCount)))};
}

float StarThresholds::InStars(int cards) const {
    if (cards < m_star1CardsCount) {
        return static_cast<float>(cards) / static_cast<float>(m_star1CardsCount);
    }
    // The second slope goes on past 2: with thresholds 10 and 15, 20 cards are worth 3.
    return 1 +
           static_cast<float>(cards - m_star1CardsCount) / static_cast<float>(m_star2CardsCount - m_star1CardsCount);
}

float GetCountBonusScoreForLeftCard(int tableCards) {
    // The index is the number of cards left, from 0.3 for none to 0.1 for four.
    return tableCards < static_cast<int>(kLeftCardBonus.size()) ? kLeftCardBonus[tableCards] : 0;
}

float StarValue(StarThresholds thresholds, int series, int deckCards, int tableCards) {
    return thresholds.InStars(series) + kDeckCardWorth * static_cast<float>(deckCards) +
           GetCountBonusScoreForLeftCard(tableCards);
}
