#pragma once

#include "harness/levels.h"
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/mechanics.h"
#include "table/obstacles/obstacles.h"
#include "table/play/open_pile.h"

#include <algorithm>
#include <cmath>

/// The base of tests of the obstacles. Places are given as a layout file gives them: x to the right, y downwards.
class ObstacleTest : public CompanionTest {
public:
    using CompanionTest::board;
    using CompanionTest::game;
    using CompanionTest::OpenDialogNames;
    using CompanionTest::ShownCard;
    using CompanionTest::TimesHeard;
    using CompanionTest::WaitForDialog;

    static ProfileBuilder Player() { return Veteran().PlayerLevel(17).Stamina(100).Flag(Flag::kWildCards, "joker"); }
    static Vec2 OnTable(float x, float y) { return {x - kLayoutCenter.x, kLayoutCenter.y - y}; }

    void Enter(const Mechanic& mechanic) {
        Launch(Player(), {.testAssets = true});
        Globals.gForceLvlXml = mechanic.LayoutPath();
        EnterLevel(game(), mechanic.turn, 2);
        Rest();
    }

    void Enter(std::string_view name) { Enter(*std::ranges::find(kMechanics, name, &Mechanic::name)); }

    void Enter(int turn, Layout layout) {
        for (Slot& slot : layout) {
            slot.position = OnTable(slot.position.x, slot.position.y);
        }
        Deal(layout, Player(), turn);
        Rest();
    }

    // What lies on the table

    Lockers All(CardLockerType type) { return board().obstacles().GetLockersByType(type); }
    int Count(CardLockerType type) { return static_cast<int>(All(type).size()); }
    int CardCount() { return board().cards().Count(); }
    static float XOf(Ref<CardLocker> locker) { return std::round(locker->node()->LocalPosition().x + kLayoutCenter.x); }

    std::vector<int> Healths(CardLockerType type) {
        std::vector<int> healths;
        for (const Ref<CardLocker> locker : All(type)) {
            healths.push_back(locker->m_health);
        }
        return healths;
    }

    Ref<Card> CardAt(float x, float y) {
        const std::vector<Ref<Card>>& cards = board().cards().AllCards();
        const auto found = std::ranges::find_if(
            cards, [=](Ref<Card> card) { return Distance(card->node()->LocalPosition(), OnTable(x, y)) < 2; });
        return found == cards.end() ? Ref<Card>() : *found;
    }

    /// The card is face up, and nothing lies on it.
    bool IsFree(float x, float y) {
        const Ref<Card> card = CardAt(x, y);
        return card && card->m_opened && std::ranges::count(board().cards().GetUpperCards(), card) > 0;
    }

    // The player's moves. A card is given a rank that fits before it is tapped.

    void TapAt(float x, float y) { game().Tap(board().m_cardsLayer->ToWorld(OnTable(x, y))); }

    void TapFitting(float x, float y) {
        const Ref<Card> card = CardAt(x, y);
        ASSERT_TRUE(card) << "no card at " << x << " " << y;
        const std::string_view rank = NextRank(RankOf(board().pile().NameToFit()));
        card->SetName(CardName(rank.empty() ? "7" : rank, "clubs"));
        card->SetOpened(card->m_opened);
        TapAt(x, y);
    }

    void Play(float x, float y) {
        TapFitting(x, y);
        ASSERT_FALSE(CardAt(x, y)) << "the card at " << x << " " << y << " was not played";
        Rest();
    }

    /// Plays the pile at `x` from its card at `topY` on, as far as it goes in the layouts' usual step.
    void Dig(float x, float topY) {
        for (float y = topY; CardAt(x, y) && !HasFailure(); y -= 65) {
            Play(x, y);
        }
    }

    void Feed(float x, float y) {
        TapFitting(x, y);
        Rest();
        ASSERT_TRUE(CardAt(x, y)) << "the card itself was played";
    }

    void Undo() {
        ASSERT_TRUE(game().WaitUntil([] { return Globals.gTimeToLockUndo == 0; }));
        Use(NameAb::VIZARD);
    }

    /// Until the obstacles have finished, and the cards have turned.
    void Rest() {
        ASSERT_TRUE(game().WaitUntil([this] { return !Tween::AnyOf(board().attempt()); }));
        game().Wait(1.2f);
    }
};
