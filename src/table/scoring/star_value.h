#pragma once

/// The arithmetic of stars.

/// How many cards must be banked in combos for the first and the second star.
struct StarThresholds {
    int m_star1CardsCount = 1;
    int m_star2CardsCount = 2;

    /// From the shares (0 to 1) of a table of `cardCount` cards. However small the table, the first is above 0 and the
    /// second above the first.
    static StarThresholds Of(float star1Share, float star2Share, int cardCount);

    /// What that many banked cards are worth: 1 at the first threshold, 2 at the second.
    float InStars(int cards) const;
};

/// The stars' worth of having left only so many cards on the table.
float GetCountBonusScoreForLeftCard(int tableCards);
/// The worth of a finished level: its series, a tenth for each card left in the deck, and that bonus.
float StarValue(StarThresholds thresholds, int series, int deckCards, int tableCards);
