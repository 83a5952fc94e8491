#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// Finds the cards that could be played, and points them out: they pulse when a beginner hesitates, and wiggle when the
/// player draws past them.
class Hints {
public:
    explicit Hints(GameBoard& board) : m_board(board) {}

    /// Switches the pulse on for the first few levels.
    void InitForLevel();
    void SetNeedUpdateBlinkMove(bool need) { m_needUpdateBlinkMove = need; }
    /// The table has changed, so the cards found last may no longer be playable.
    void Clear() { m_neededBlinkObjects.clear(); }
    /// The player has moved: clears them, and starts the wait again.
    void Restart();
    /// A frame of play.
    void UpdateBlinkMove();

    /// The playable cards. Asking puts the next pulse off.
    std::vector<Ref<Card>> GetAvailableMoves();
    /// Whether a card could be played right now; unless `onlyCheck`, those cards wiggle.
    bool CheckAvailableMoves(bool onlyCheck);

    /// A random uncovered card, or none.
    Ref<Card> GetUpperCardForComboBonus() const;
    /// Whether the card is free, under exactly `deep` others.
    bool IsCardAvailableForJokerBooster(Ref<Card> card, int deep) const;
    /// A random card that no obstacle holds, or none.
    Ref<Card> GetRandomFreeCard() const;

private:
    static constexpr float kFirstHintDelay = 4;

    std::vector<Ref<Card>> Playable(std::vector<Ref<Card>> cards) const;
    void BlinkNeededMovesObj() const;

    GameBoard& m_board;
    std::vector<Ref<Card>> m_neededBlinkObjects;
    float m_timeToBlinkMove = kFirstHintDelay;
    bool m_needUpdateBlinkMove = false;
};
