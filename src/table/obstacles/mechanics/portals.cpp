/*
 * Colours the portals in twos, and joins a pair once both are uncovered. SetColorCardPortal stores
 * the colour in m_colorPortal, by which CheckNeedCombinePortal later finds the partner. The two
 * then fly to their midpoint, and the landing of the second one picks and removes the cards.
 */
#include "table/obstacles/mechanics/portals.h"

#include "core/common/fades.h"
#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/scoring/level_end.h"

#include <algorithm>

namespace {

constexpr Turns kPortalTurns{128, 133};
constexpr int kSwallowedCards = 2;
constexpr float kMoveTime = 1;

Color TintOf(ColorPortals color) {
    // Indexed by the enum's value, so the entries have to stand in the order of ColorPortals.
    constexpr Color kTints[] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    return kTints[static_cast<int>(color)];
}

void Paint(Ref<CardLocker> portal, ColorPortals color) {
    portal->m_colorPortal = color;
    for (const std::string_view part : {"portal_back", "card_portal_2"}) {
        portal->Root()->Get<Image>(part)->SetColor(TintOf(color));
    }
}

std::vector<Ref<Card>> GetNearCards(Vec2 position, std::vector<Ref<Card>> cards, std::size_t countCard) {
    std::ranges::stable_sort(
        cards, {}, [position](Ref<Card> card) { return engine::Distance(position, card->node()->Position()); });
    // The minimum keeps resize from padding a short list with null cards.
    cards.resize(std::min(cards.size(), countCard));
    return cards;
}

void Sink(Ref<Node> card) {
    Tween::Scale(card, card->Scale() * 0.7f, 2);
    Tween::Rotate(card, 180, 1);
    FadeAway(card, 1);
}

void MoveCardsToPortal(GameBoard& board, const std::vector<Ref<Card>>& cards, Vec2 endPosition) {
    for (const Ref<Card> card : cards) {
        board.cards().RemoveCard(card);
        LiftOffTable(board, card);
        Tween::Move(card->node(), endPosition, kMoveTime).OnComplete([card] { Sink(card->node()); });
    }
    // Called once all the cards are removed, so that locks and cover are judged without any of
    // them.
    board.obstacles().CheckNeedBreakLock();
    board.obstacles().OpenUncoveredCards();
    board.hints().Clear();
    board.levelEnd().CheckWinState(false, kMoveTime);
}

Tween DrawTowards(Ref<CardLocker> portal, Vec2 middle) {
    portal->m_onBreakeLockAction = true;
    SetOff(portal);
    // Waits as long as the flight takes, so the clip starts as the portal arrives.
    portal->After(kMoveTime, [portal] { portal->DestroyAfter(portal->Play("unlock")); });
    return FlyTo(portal, middle, kMoveTime);
}

void StartActionCombinePortal(Ref<CardLocker> first, Ref<CardLocker> second) {
    GameBoard& board = first->Board();
    const Vec2 middle = (first->Position() + second->Position()) / 2;
    PlaySound("card_portal");
    DrawTowards(first, middle).Ease(Ease::InCubic);
    // Only one of the two flights carries the callback, or cards would be swallowed twice.
    DrawTowards(second, middle).OnComplete([&board, middle] {
        // The cards are chosen on arrival, since others may have been played or uncovered during
        // the flight. A level that has begun to end keeps its cards.
        if (!board.levelEnd().HasStarted()) {
            MoveCardsToPortal(board, GetNearCards(middle, CardsWithinReach(board), kSwallowedCards), middle);
        }
    });
    board.obstacles().OpenUncoveredCards();
}

}  // namespace

void SetColorCardPortal(GameBoard& board) {
    if (!kPortalTurns.Hold(board)) {
        return;
    }
    Random& random = engine::EngineRandom();
    Lockers portals = board.obstacles().GetLockersByType(CardLockerType::CARD_PORTAL);
    std::vector<ColorPortals> colors{ColorPortals::GREEN, ColorPortals::RED, ColorPortals::BLUE};
    // TakeRandom removes what it picks, so no colour or portal is dealt twice. Four portals get
    // two colours; five also get two, and the fifth is left over for the loop below.
    for (const ColorPortals color : TakeRandom(colors, static_cast<int>(portals.size() / 2), random)) {
        for (const Ref<CardLocker> portal : TakeRandom(portals, 2, random)) {
            Paint(portal, color);
        }
    }
    myassert(portals.empty(), "A level needs two, four or six portals");
    for (const Ref<CardLocker> unpaired : portals) {
        board.obstacles().Discard(unpaired);
    }
}

void CheckNeedCombinePortal(Ref<CardLocker> portal) {
    const Obstacles& obstacles = portal->Board().obstacles();
    Lockers pair = obstacles.GetLockersByType(CardLockerType::CARD_PORTAL);
    std::erase_if(pair, [&](Ref<CardLocker> other) {
        return other->m_colorPortal != portal->m_colorPortal || !obstacles.IsCardLockerUpper(other);
    });
    // The freed portal counts itself here, so a size of 1 means that it has no open partner yet.
    if (pair.size() == 2) {
        StartActionCombinePortal(pair[0], pair[1]);
    }
}
