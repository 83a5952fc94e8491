#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

struct CardInfo;

/// Swamps, fire, moss, blooms, cloud cards, spores and honey lie on face-up cards, and have to be fed away: when the
/// card beneath fits the open card, a tap sends the open card into the obstacle. That is a step that can be undone.
class Feeding {
public:
    explicit Feeding(GameBoard& board) : m_board(board) {}

    /// Its card fits, and the open pile can spare its top card.
    bool CanFeed(Ref<CardLocker> locker) const;
    void FlyCardFromDeckToLocker(Ref<CardLocker> cardLocker) const;

    /// The fed card of an undo step, still unseen, where it was swallowed.
    Ref<Card> AddCardObjToCardLocker(const CardInfo& info) const;
    /// Puts the obstacle back. A bloom or a cloud card has done its work by then, and stays away.
    void AddCardLockerForUndo(const CardInfo& info) const;
    /// Flies that card back onto the open pile.
    void ReturnToPile(Ref<Card> card, const CardInfo& info, Tween::Call onLanded) const;

private:
    void Swallow(Ref<CardLocker> locker, Ref<Card> card) const;

    GameBoard& m_board;
};

Hit HitFire(Ref<CardLocker> fire);

/// Moss is a swamp under a cushion: it takes two feedings.
std::string ShowMoss(Ref<CardLocker> moss);
Hit HitMoss(Ref<CardLocker> moss);
