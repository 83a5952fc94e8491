/*
 * Drives the companions by taps and reads back what the table and the wild row hold. `Use` joins
 * the steps of an ability: tap the button, check that the action lock is set, aim if it's the
 * archer, then wait until the lock is released. The waits poll the board's locks, so an ability
 * has to be started before `WaitForAim` or `WaitForRest` means anything.
 */
#include "support/companion_test.h"

#include "story/tutorial_dialog.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/wild/wild_row.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<Ref<Card>>& cards) {
    std::vector<std::string> names;
    for (const Ref<Card> card : cards) {
        names.push_back(card->Name());
    }
    return names;
}

}  // namespace

TableTest::Layout CompanionTest::FivePiles() {
    const std::vector<std::string> closedRanks = {"2", "4", "6", "8", "10"};
    const std::vector<std::string> tops = {"queen_clubs", "queen_hearts", "king_clubs", "king_hearts", "ace_clubs"};
    Layout layout;
    for (std::size_t pile = 0; pile < tops.size(); ++pile) {
        // The piles stand at x = -480, -240, 0, 240 and 480. The four closed cards start at y =
        // 240 and step down by 40, which puts the face-up one at 80.
        Vec2 position{-480 + 240 * static_cast<float>(pile), 240};
        for (const std::string_view suit : kSuits) {
            layout.push_back({CardName(closedRanks[pile], suit) + "_closed", position});
            position.y -= 40;
        }
        layout.push_back({tops[pile], position});
    }
    return layout;
}

void CompanionTest::DealOnSeven(const Layout& layout, const ProfileBuilder& profile) {
    Deal(layout, profile);
    SetOpenCard("7_clubs");
}

// Expects a tutorial to be the topmost dialog if one is open at all. It waits for it to come to
// rest before hiding it, and then until the table is free again.
std::string CompanionTest::TakeTutorial() {
    if (App().dialogs().GetDialogsCount() == 0) {
        return "";
    }
    WaitForDialog("TutorialDialog");
    const Ref<TutorialDialog> tutorial = App().dialogs().Dialogs().back().As<TutorialDialog>();
    const std::string script = tutorial->m_tutorialXML;
    tutorial->HideDialog();
    WaitForNoDialog();
    return script;
}

void CompanionTest::TapCompanion(NameAb name) {
    game().Tap(companions().ButtonOf(name)->node()->Position());
}

void CompanionTest::Use(NameAb name) {
    TapCompanion(name);
    // Checked right after the tap, so that a refused press is reported here and not as a wait that
    // ran out.
    ASSERT_TRUE(board().locks().m_actionAb) << "the press was refused";
    if (name == NameAb::ELVE) {
        WaitForAim();
        game().Tap(board().cards().GetUpperCards().front()->node()->Position());
    }
    WaitForRest();
}

void CompanionTest::WaitForAim() {
    ASSERT_TRUE(game().WaitUntil([this] { return board().locks().m_inArcherActionState; }, 5));
}

void CompanionTest::WaitForRest() {
    ASSERT_TRUE(game().WaitUntil([this] { return !board().locks().m_actionAb; }, 10)) << "the ability never ended";
    // The lock is released before the table has settled, so some more time is given.
    game().Wait(2.2f);
}

std::vector<std::string> CompanionTest::TableNames() {
    return NamesOf(board().cards().AllCards());
}

std::vector<std::string> CompanionTest::RowNames() {
    return NamesOf(board().wildRow().Cards());
}

Vec2 CompanionTest::RowSlot(int slot) {
    // A point left of the card's centre, in its own coordinates. `at` throws if the row has no
    // such slot.
    return board().wildRow().Cards().at(slot)->node()->ToWorld({-55, 0});
}

void CompanionTest::ExpectTruePictures() {
    for (const Ref<Card> card : board().cards().AllCards()) {
        EXPECT_EQ(card->CardImage()->GetSprite().Name(), card->m_opened ? card->Name() : "card_closed_1");
    }
}
