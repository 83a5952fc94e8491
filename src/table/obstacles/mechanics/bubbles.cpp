/*
 * Bursts bubbles and puts three new cards in the place of each. StartUnclockBubbleMaker leaves one
 * maker on the table, waits a second and then marks and tries every bubble. BurstBubble unlocks
 * those that lie open and deflates the covered ones, which need another call once they are free.
 * HitBubble runs the clip, then the cards are added and fade in, and only after that is the bubble
 * removed. m_must_burst and m_isDestroyed keep a bubble from bursting too early or twice.
 */
#include "table/obstacles/mechanics/bubbles.h"

#include "table/cards/card.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/obstacles.h"
#include "table/scoring/level_end.h"

namespace {

using enum CardLockerType;

constexpr float kFadeInTime = 1;
constexpr Vec2 kMiddle{0, 0};
constexpr Vec2 kLeft{-kCardSize.x / 2 - 20, 20};
// Mirrors kLeft, so the fan stays symmetric: with a card 100 wide the sides would lie at -70 and
// 70, both raised by 20.
constexpr Vec2 kRight{-kLeft.x, kLeft.y};
/// The ways in which the three cards may lie, from the bottom up.
constexpr Vec2 kFans[][3] = {{kMiddle, kLeft, kRight}, {kLeft, kRight, kMiddle}, {kLeft, kMiddle, kRight}};

void MakeTheOnlyMaker(Ref<CardLocker> maker) {
    Obstacles& obstacles = maker->Board().obstacles();
    maker->Show();
    for (const Ref<CardLocker> other : obstacles.GetLockersByType(CARD_BUBBLE_MAKER)) {
        if (other != maker) {
            obstacles.Discard(other);
        }
    }
}

void AddNewCard(Ref<CardLocker> bubble, Vec2 offset) {
    GameBoard& board = bubble->Board();
    // It covers whatever it touches, so it is drawn above all of it.
    const int order = board.obstacles().GetMaxOrderIdOnField() + 2;
    const Ref<Card> card =
        board.cards().AddCard("random_card", bubble->node()->LocalPosition() + offset, 0, bubble->RenderQ());
    card->SetLayer(kCardsLayer, order);
    card->m_isCreated = false;
    card->m_needSckipTime = kFadeInTime;
    // Made invisible at once, so that the card can't show at full strength before the tween writes
    // its first value.
    card->node()->SetAlpha(0);
    Tween::Value(card, 0, 1, kFadeInTime, [card](float alpha) { card->node()->SetAlpha(alpha); })
        .Ease(Ease::InCubic)
        .OnComplete([card] { card->m_isCreated = true; });
}

void AddNewCards(Ref<CardLocker> bubble) {
    GameBoard& board = bubble->Board();
    // The bubble stays too in that case, since its removal is only booked further down.
    if (board.levelEnd().HasStarted()) {
        return;
    }
    for (const Vec2 offset : kFans[engine::EngineRandom().Next(static_cast<int>(std::size(kFans)))]) {
        AddNewCard(bubble, offset);
    }
    board.cards().SetOpenCardColor();
    board.cards().OpenUpperCardsWhenCreated();
    board.obstacles().RebuildColumnsSoon();
    // Timed like the fade: with an unlock clip of 0.5 s, the cards appear from 0.5 s on and the
    // bubble goes at 1.5 s.
    board.Later(kFadeInTime, [&board, bubble] { board.obstacles().RemoveCardLocker(bubble); });
}

}  // namespace

void CheckNeedShowBubbleMake(Ref<CardLocker> maker) {
    if (LockersIn(maker->Board().obstacles().GetLockerColumn(maker), CARD_BUBBLE).empty()) {
        MakeTheOnlyMaker(maker);
    }
}

void StartUnclockBubbleMaker(Ref<CardLocker> maker) {
    // Marked at once, though the unlocking itself waits a second.
    maker->m_onBreakeLockAction = true;
    MakeTheOnlyMaker(maker);
    maker->Board().Later(1, [maker] {
        maker->MakeUnlockAction();
        for (const Ref<CardLocker> bubble : maker->Board().obstacles().GetLockersByType(CARD_BUBBLE)) {
            // Must be set before the call, because BurstBubble ignores a bubble without it.
            bubble->m_must_burst = true;
            BurstBubble(bubble);
        }
    });
}

void BurstBubble(Ref<CardLocker> bubble) {
    if (bubble->m_isDestroyed || !bubble->m_must_burst) {
        return;
    }
    // The flag outlasts this call, so a bubble deflated now unlocks when BurstBubble is called
    // again with nothing above it.
    if (bubble->Board().obstacles().IsCardLockerUpper(bubble)) {
        bubble->MakeUnlockAction();
    } else {
        bubble->m_deflated = true;
        bubble->Play("deflated");
    }
}

/// It goes on covering the cards beneath it until its own cards are there to do so.
Hit HitBubble(Ref<CardLocker> bubble) {
    const std::string trigger = bubble->m_deflated ? "unlock_deflated" : "unlock";
    // Set before the wait: the bubble stays on the table for a while, and a further BurstBubble
    // must not start it again.
    bubble->m_isDestroyed = true;
    // Waits for the length of the same clip that the hit triggers, so the cards come when that
    // clip ends, flat or full.
    bubble->Board().Later(bubble->ClipLength(trigger), [bubble] { AddNewCards(bubble); });
    return {.trigger = trigger, .kept = true};
}
