/*
 * Tests fights against a golem, whose health falls when a combo is banked. Fight launches the
 * game, swaps in a small layout and a golem with chosen health, and opens the pile on an ace; the
 * tests then play runs of hearts and compare two bars, the health now and the health left if the
 * pending combo landed. In these fights each combo card is worth 20 damage, and a run of four is
 * lost on a draw while one of five is banked. The parameterized test at the end plays the game's
 * own layouts instead.
 */
#include "table/boss/boss.h"

#include "harness/auto_player.h"
#include "harness/levels.h"
#include "harness/reader.h"
#include "map/golem/golem.h"
#include "map/map_board.h"
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/scoring/combo.h"

#include <algorithm>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ladder gives ten plays in a row without emptying a column; tests about columns pass their own
// layouts to Fight.
class BossTest : public CompanionTest {
protected:
    /// A wild card in the row keeps any other off the table.
    static ProfileBuilder Hunter() {
        return Veteran().Stamina(100).Hearts(2).Coins(10).Flag(Flag::kWildCards, "joker");
    }

    /// A stone golem, and a run from the 2 to the jack that starts on the open ace.
    void Fight(int health, const ProfileBuilder& profile = Hunter(), const Layout& layout = Ladder()) {
        Launch(profile);
        // Stored after the launch, which provides the device, and before the fight that reads it.
        game().device().assets.Put("data/game_board/turns_golem/hand_stone_cards.xml", LayoutXml(layout));
        GolemInfo competition = ParseGolemsInfo().at(1);
        competition.m_golemHealth = health;
        competition.m_awardCoins = 150;
        competition.m_awardHearts = 2;
        EnterBossFight(game(), competition);
        // Comes last, since the pile exists only once the fight has been entered.
        SetOpenCard("ace_clubs");
    }

    /// Each card of the run lies on one that stays, so that no column empties.
    static Layout Ladder() {
        // Both calls to Apart give the same ten places, so each heart lands on a closed king. The
        // kings come first because a layout is listed from the bottom up.
        Layout layout = Apart(std::vector<std::string>(10, "king_spades_closed"));
        for (const Slot& slot : Apart(Run(2, 11))) {
            layout.push_back(slot);
        }
        return layout;
    }

    // Both ends are included: Run(2, 5) gives four names, and Run(2, 11) ends with the jack.
    // Higher ranks would get names with a bare number.
    static std::vector<std::string> Run(int first, int last) {
        std::vector<std::string> names;
        for (int rank = first; rank <= last; ++rank) {
            names.push_back(rank == 11 ? "jack_hearts" : Format("{0}_hearts", rank));
        }
        return names;
    }

    void ExpectBars(float health, float afterCombo) {
        // Gives the bars time to reach their new fill.
        game().Wait(0.5f);
        EXPECT_FLOAT_EQ(BarFill("health_bar"), health);
        EXPECT_FLOAT_EQ(BarFill("pending_health_bar"), afterCombo);
    }

    void Undo() {
        // Without this a second Undo right after the first could be refused for the wizard's
        // cooldown.
        companions().ClearCooldowns();
        game().Wait(1);
        Use(NameAb::VIZARD);
    }
};

TEST_F(BossTest, OnlyABankedComboHurts) {
    Fight(200);
    EXPECT_FALSE(game().Find("star_panel"));
    EXPECT_EQ(TimesHeard("start_board", 10), 0);

    // Four cards threaten 80 of 200, so the second bar shows 0.6. The draw drops them, and both
    // bars are full again.
    PlayCards(Run(2, 5));
    ExpectBars(1, 0.6f);
    Draw();
    ExpectBars(1, 1);

    // The draw has changed the open card, and the 6 needs a 5 to go on. The five cards from 6 to
    // 10 then take 100.
    SetOpenCard("5_clubs");
    PlayCards(Run(6, 10));
    ExpectBars(1, 0.5f);
    Draw();
    ExpectBars(0.5f, 0.5f);
    EXPECT_EQ(TimesHeard("boss/stone_boss/damage_0000", 2), 1);
    EXPECT_EQ(board().GetState(), GameState::PLAY);
}

TEST_F(BossTest, WhileTheFireBallFliesButtonsAreRefusedAndPlaysStayPending) {
    Fight(200);
    PlayCards(Run(2, 6));
    game().Wait(1);
    // The drawn 8 lets the 9 be played while the ball is in the air. TapDeck is used because Draw
    // would wait until the combo is banked.
    SetNextCard("8_clubs");
    TapDeck();
    TapCompanion(NameAb::VIZARD);
    game().Tap("options_button");
    TapCard("9_hearts");
    // Makes sure that the presses above really fell within the flight.
    ASSERT_TRUE(board().locks().m_flyingFireBall);
    EXPECT_FALSE(board().locks().m_actionAb);
    EXPECT_THAT(OpenDialogNames(), IsEmpty());

    game().Wait(1);
    // The five banked cards took 100, and the 9 played meanwhile threatens 20 more: 80 of 200 is
    // 0.4.
    ExpectBars(0.5f, 0.4f);
}

TEST_F(BossTest, UndoTakesBackAHitAndThenAPlay) {
    Fight(200);
    PlayCards(Run(2, 7));
    Draw();
    ExpectBars(0.4f, 0.4f);
    // The first undo returns the 120 points of the hit and makes the six cards pending again. The
    // second takes back the 7, so five cards threaten 100, which the last draw banks.
    Undo();
    ExpectBars(1, 0.4f);
    Undo();
    ExpectBars(1, 0.5f);
    Draw();
    EXPECT_EQ(board().boss().Health(), 100);
}

TEST_F(BossTest, ARestartHealsTheGolemAndForgetsTheCombo) {
    Fight(200);
    PlayCards(Run(2, 6));
    Draw();
    SetOpenCard("6_clubs");
    // These two cards are still pending at the restart. Had they been carried over, the five
    // played afterwards would leave less than half the health.
    PlayCards(Run(7, 8));
    game().Tap("options_button");
    WaitForDialog("OptionsDialog");
    game().Tap("restart");
    game().Wait(1);
    WaitForPlay();
    ExpectBars(1, 1);
    EXPECT_TRUE(game().Find("stone_golem"));

    SetOpenCard("ace_clubs");
    PlayCards(Run(2, 6));
    Draw();
    ExpectBars(0.5f, 0.5f);
    EXPECT_EQ(board().GetState(), GameState::PLAY);
}

TEST_F(BossTest, AnEmptiedColumnComesBackOnceAndAsItWas) {
    Fight(200, Hunter().WithoutFlag("unlimited_cards_tutor"),
          {{"3_hearts_closed", {-300, 40}}, {"2_hearts", {-300, 0}}, {"9_clubs", {300, 0}}});
    // Played and taken back before the column is emptied, to show that an undone play doesn't
    // upset the refill.
    PlayCards({"2_hearts"});
    Undo();
    PlayCards(Run(2, 3));
    EXPECT_EQ(OpenScriptName(), "golem_unlimited_cards");
    ReadScript(game());
    game().Wait(1);

    // The 9 that stayed comes first, then the new column from the bottom up: a closed card at the
    // old place and an open one on it.
    const std::vector<Ref<Card>> cards = board().cards().AllCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NEAR(engine::Distance(cards[1]->node()->Position(), {-300, 40}), 0, 0.1);
    EXPECT_FALSE(cards[1]->m_opened);
    EXPECT_TRUE(cards[2]->m_opened);

    // The card that is taken back lies on the new column, and leaves it without bringing another.
    Undo();
    EXPECT_GT(CardNamed("3_hearts")->GetRenderOrder(), cards[2]->GetRenderOrder());
    PlayCards({"3_hearts"});
    // Three cards again, so playing the returned 3 dealt no further column.
    EXPECT_EQ(board().cards().Count(), 3);
    EXPECT_TRUE(board().cards().IsCardAvailable(cards[2]));
    ExpectTruePictures();
}

TEST_F(BossTest, AColumnIsNotDealtOverACardThatWasTakenBack) {
    Fight(200, Hunter(), {{"2_hearts", {-70, 0}}, {"2_clubs", {80, 0}}, {"3_hearts", {0, -40}}});
    SetOpenCard("4_clubs");
    PlayCards({"3_hearts", "2_hearts"});
    // The undo leaves the 3 open, so the other 2 fits. With 2_hearts back on the table the column
    // isn't empty, and nothing may be dealt.
    Undo();
    PlayCards({"2_clubs"});
    EXPECT_THAT(TableNames(), ElementsAre("2_hearts"));
}

TEST_F(BossTest, AColumnComesBackAfterItsLastCardHasLeftForTheWildRow) {
    Fight(200, Hunter(), {{"9_clubs_closed", {0, 40}}, {"2_hearts", {0, 0}}});
    // Made wild by hand, because the joker in Hunter's row keeps the layout from hiding one.
    const Ref<Card> wild = CardNamed("9_clubs");
    wild->SetName("9_wild");
    wild->SetOpened(true);
    wild->m_cardWild = true;

    PlayCards({"2_hearts"});
    game().Wait(2);
    EXPECT_THAT(RowNames(), testing::Contains("9_wild"));
    // The column's last card left by flying to the row, not by being played, and its two cards are
    // dealt anew all the same.
    EXPECT_EQ(board().cards().Count(), 2);
    EXPECT_EQ(board().cards().GetUpperCards().size(), 1u);
    EXPECT_EQ(board().GetState(), GameState::PLAY);
}

TEST_F(BossTest, AGolemBeatenLatePaysOnceAndItsDialogLeadsOnlyToTheMap) {
    Fight(200);
    // Ten cards make 200 damage, exactly the golem's health.
    PlayCards(Run(2, 11));
    // Leaves almost no time, so that it runs out while the last blow is on its way.
    App().m_golem->Info()->m_activeGolemTime = 0.1;
    Draw();
    EXPECT_EQ(board().GetState(), GameState::WIN_GOLEM);
    WaitForDialog("WinCompetitionsDialog");
    EXPECT_EQ(Label("reward_count"), "150 coins");

    // A tap beside the dialog must not close it.
    game().Tap(Vec2{-850, 0});
    game().Wait(1.5f);
    ASSERT_THAT(OpenDialogNames(), ElementsAre("WinCompetitionsDialog"));
    // Kept, since the button may be gone by the second tap. That tap must not pay again: 10 coins
    // and one reward of 150 make 160.
    const Vec2 button = game().Find("continue")->Position();
    game().Tap(button);
    game().Tap(button);
    ASSERT_TRUE(game().WaitUntil([] { return bool(MapBoard::Current()); }));
    EXPECT_EQ(SavedAttribute("coins"), "160");
    EXPECT_EQ(SavedAttribute("hearts"), "5");
    EXPECT_EQ(SavedFlag("active_golem"), "");
}

TEST_F(BossTest, AnEmptyDeckLosesTheFightOnlyAfterItsLastComboHasLanded) {
    Fight(200);
    DrawUntil(1);
    SetOpenCard("ace_clubs");
    PlayCards(Run(2, 6));
    // Takes the last card and sends off 100 damage, which the golem survives. No dialog may open
    // before it lands.
    TapDeck();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    WaitForDialog("TutorialDialog");
    EXPECT_EQ(OpenScriptName(), "defeat_golem");

    game().Tap("button_ok");
    ASSERT_TRUE(game().WaitUntil([] { return bool(MapBoard::Current()); }));
    WaitForScene();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    EXPECT_TRUE(game().CanTap("golem_icon"));
    EXPECT_EQ(SavedAttribute("coins"), "10");
}

TEST_F(BossTest, AFightThatBorrowsAnIntroducingLevelsNumberIntroducesNothing) {
    // Without this flag the profile doesn't count the introductions as seen.
    Fight(200, Hunter().WithoutFlag("last_tutor_turn"));
    LoadLevel(game(), 164, 1);
    WaitForPlay();
    ASSERT_TRUE(board().level().m_isBossFight);
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
}

// The parameter is an index into kBossKinds.
class BossLayoutTest : public BossTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(BossLayoutTest, AHastyPlayerFightsItToTheEnd) {
    Launch(Veteran().WithoutFlag("was_tutor_golem").WithoutFlag("unlimited_cards_tutor"));
    const std::vector<GolemInfo> competitions = ParseGolemsInfo();
    const auto competition = std::ranges::find(competitions, kBossKinds[GetParam()].name, &GolemInfo::m_boss);
    ASSERT_NE(competition, competitions.end());
    EnterBossFight(game(), *competition);
    EXPECT_EQ(OpenScriptName(), "golem_tutor");
    EXPECT_GE(board().columns().All().size(), 5u);
    const int cards = board().cards().Count();

    const AutoPlayer::Result result = AutoPlayer(game(), {.hasty = true}).PlayLevel();
    ASSERT_TRUE(result.finished);
    // The record of the golem stays just as long as it has health left.
    EXPECT_EQ(App().m_golem->HasRecord(), result.golemHealth > 0);
    // Dealt columns replace emptied ones, so the table can't outgrow its start.
    EXPECT_LE(board().cards().Count(), cards);
    for (const Ref<Card> card : board().cards().AllCards()) {
        // A covered card must still be face down, unless it is wild.
        const bool isCovered = !board().cards().IsCardAvailable(card, {.needSkipLockTimeCard = true});
        EXPECT_FALSE(card->m_opened && isCovered && !card->m_cardWild) << card->Name() << " was opened too early";
    }
}

INSTANTIATE_TEST_SUITE_P(Golems, BossLayoutTest, testing::Range<std::size_t>(0, kBossKinds.size()),
                         [](const auto& test) { return std::string(kBossKinds[test.param].name); });

}  // namespace
