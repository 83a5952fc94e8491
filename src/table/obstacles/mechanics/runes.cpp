/*
 * Deals the runes into colours, lights each as it is uncovered, and spends a whole colour
 * together. CheckNeedUnlockRune compares m_colorRune over the table and hands a fully uncovered
 * group to StartUnlockRune, which reserves a single card for it. All runes of the group fly to
 * that card, but only the first has it played.
 */
#include "table/obstacles/mechanics/runes.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"
#include "table/play/play.h"
#include "table/scoring/level_end.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Turns kRuneTurns{164, 169};
constexpr float kCardLockTime = 3;

std::string GetRuneByColor(ColorRune color) {
    return LockerTemplatePath(color == ColorRune::YELLOW ? "magical_rune_yellow" : "magical_rune_blue");
}

void CreateRune(Ref<CardLocker> rune, ColorRune color) {
    Instantiate(GetRuneByColor(color), rune->Root())->SetAsFirstSibling();
    rune->InitRune(color);
}

void ActivateRune(Ref<CardLocker> rune) {
    // The exchange makes the clip play once, though this is called for the freed rune and again
    // for its whole group.
    if (!std::exchange(rune->m_wasActivateRune, true)) {
        rune->Play("activate");
    }
}

Ref<Card> GetAvailableCardFromRune(const GameBoard& board) {
    std::vector<Ref<Card>> cards = board.cards().GetUpperCards();
    // m_fromRune reserves a card, so that two colours completed close together don't pick the same
    // one.
    std::erase_if(cards, [](Ref<Card> card) { return card->m_fromRune || card->m_onFly; });
    if (cards.empty()) {
        return {};
    }
    const Ref<Card> card = TakeRandom(cards, 1, engine::EngineRandom()).front();
    card->m_fromRune = true;
    card->m_needSckipTime = kCardLockTime;
    return card;
}

void PlayCardSoon(GameBoard& board, Ref<Card> card) {
    PlaySound("crystall_drop_down");
    board.Later(0.4f, [&board, card] {
        // The card may have left the table, or the level begun to end, within the 0.4 seconds.
        if (board.cards().Contains(card) && !board.levelEnd().HasStarted()) {
            board.play().FlyCardAction(card);
        }
    });
}

void FlyOntoCard(Ref<CardLocker> rune, Ref<Card> card, bool playsIt) {
    GameBoard& board = rune->Board();
    // Held once per rune and released once per landing, so the calls have to balance.
    board.obstacles().HoldButtons();
    rune->m_onBreakeLockAction = true;
    RaiseAboveTable(rune, 1);
    FlyTo(rune, card->node()->Position(), 1).Ease(Ease::OutCubic).OnComplete([=, &board] {
        board.obstacles().ReleaseButtons();
        rune->MakeUnlockAction();
        if (playsIt) {
            PlayCardSoon(board, card);
        }
    });
}

void StartUnlockRune(GameBoard& board, const Lockers& runes) {
    for (const Ref<CardLocker> rune : runes) {
        ActivateRune(rune);
        rune->DisableBoxCollider();
    }
    const Ref<Card> card = GetAvailableCardFromRune(board);
    for (const Ref<CardLocker> rune : runes) {
        if (card) {
            FlyOntoCard(rune, card, rune == runes.front());
        } else {
            // With no card to take, the runes are still used up where they lie.
            rune->MakeUnlockAction();
        }
    }
    board.obstacles().OpenUncoveredCards();
}

}  // namespace

void SetColorRune(const GameBoard& board) {
    const Lockers runes = board.obstacles().GetLockersByType(CardLockerType::MAGICAL_RUNE);
    if (!kRuneTurns.Hold(board) ||
        !myassert(runes.size() >= 2 && runes.size() <= 6, "A level needs two to six runes")) {
        return;
    }
    const bool blueFirst = engine::EngineRandom().Next(2) == 0;
    // Three runes make one group of 3; five make groups of 2 and 3.
    const std::size_t firstGroup = runes.size() < 4 ? runes.size() : runes.size() / 2;
    for (std::size_t index = 0; index < runes.size(); ++index) {
        // When blueFirst is false the comparison flips, and the first group turns yellow.
        CreateRune(runes[index], (index < firstGroup) == blueFirst ? ColorRune::BLUE : ColorRune::YELLOW);
    }
}

std::string ShowRune(Ref<CardLocker> rune) {
    // A rune that starts uncovered is marked as lit here, which stops ActivateRune from playing
    // the clip again.
    rune->m_wasActivateRune = rune->Board().obstacles().IsCardLockerUpper(rune);
    return rune->m_wasActivateRune ? "activate" : "show";
}

void CheckNeedUnlockRune(Ref<CardLocker> rune) {
    const Obstacles& obstacles = rune->Board().obstacles();
    ActivateRune(rune);
    Lockers group = obstacles.GetLockersByType(CardLockerType::MAGICAL_RUNE);
    std::erase_if(group, [rune](Ref<CardLocker> other) { return other->m_colorRune != rune->m_colorRune; });
    if (std::ranges::all_of(group, [&](Ref<CardLocker> each) { return obstacles.IsCardLockerUpper(each); })) {
        StartUnlockRune(rune->Board(), group);
    }
}
