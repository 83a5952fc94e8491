/*
 * Plays like an impatient player: PressOnce closes dialogs, presses and releases where
 * PlaceToPress says, and calls CheckStep after each stage. CompanionToPress leaves its choice in
 * m_pressed, which PressOnce copies to m_acting once the release shows that the press was taken.
 * The choices come from m_dice, so an added or moved draw changes what a seed plays from there on.
 */
#include "support/mashing_test.h"

#include "core/common/lots.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/hints.h"
#include "table/wild/wild_row.h"

/// Short of stamina, the companion gets exactly its price: charging it twice would then show.
Vec2 MashingTest::CompanionToPress() {
    const NameAb name = m_dice.Next(3) == 0 ? NameAb::VIZARD : CompanionKinds()[m_dice.Next(kCompanionCount)].name;
    const float missing = static_cast<float>(AbilityCost(name)) - Profile().m_stamina;
    // With 4 stamina and a price of 10, 6 is added. Nothing is added while stamina is on its way
    // to a companion.
    if (missing > 0 && !board().locks().m_staminaMoveToAb) {
        Profile().ChangeStaminaCount(missing, true, true);
    }
    m_pressed = name;
    return companions().ButtonOf(name)->node()->Position();
}

Vec2 MashingTest::PlaceToPress() {
    const int choice = m_dice.Next(10);
    const std::vector<Ref<Card>> moves = board().hints().GetAvailableMoves();
    if (choice < 2 || board().cards().IsEmpty()) {
        return CompanionToPress();
    }
    // A choice that can't be met falls through to the later ones: a 2 with an empty wild row goes
    // on to the deck, and with fewer than two cards there to a move.
    if (choice < 3 && !board().wildRow().IsEmpty()) {
        return RowSlot(m_dice.Next(board().wildRow().Count()));
    }
    if (choice < 5 && board().deck().Count() > 1) {
        return board().deckRow().DeckObj()->Position();
    }
    if (choice == 9 && !board().obstacles().All().empty()) {
        return AnyOf(board().obstacles().All(), m_dice)->Position();
    }
    return AnyOf(choice < 8 && !moves.empty() ? moves : board().cards().AllCards(), m_dice)->node()->Position();
}

void MashingTest::CloseDialogs() {
    for (const Ref<Dialog> dialog : App().dialogs().Dialogs()) {
        // A player has no way to close the strip that asks for a tool's target.
        if (dialog->m_isFullShown && !dialog->m_needRemove && dialog->Type() != DialogTypes::SALT_INFO_DIALOG) {
            dialog->HideDialog();
        }
    }
}

void MashingTest::PressOnce() {
    CloseDialogs();
    const Vec2 place = PlaceToPress();
    game().Press(place);
    CheckStep();
    // Read between press and release, so that a lock which was already up isn't taken for this
    // press's success.
    const bool wasSent = board().locks().m_staminaMoveToAb;
    game().Release();
    CheckStep();
    if (!wasSent && board().locks().m_staminaMoveToAb) {
        m_acting = m_pressed;
    }
    game().Wait(m_dice.Range(0.0f, 0.3f));
    CheckStep();
}

void MashingTest::LetTableRest() {
    // The archer state counts as rest even while m_actionAb is up.
    const auto isWaiting = [this] {
        return !board().locks().m_actionAb || board().locks().m_inArcherActionState || board().HasLevelEnded();
    };
    ASSERT_TRUE(game().WaitUntil(isWaiting, 10)) << "the level is locked";
    game().Wait(2.5f);
    CheckStep();
}
