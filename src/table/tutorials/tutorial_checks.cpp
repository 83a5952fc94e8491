/*
 * Decides, at set moments of play, whether a tutorial should open, and starts it. Each check reads
 * the board and the profile's flags, and leaves the table itself alone. The obstacle lessons keep
 * the number of the last taught turn, while the others mostly rely on a flag of their own that is
 * handed to `StartTutorialOnce`.
 */
#include "table/tutorials/tutorial_checks.h"

#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/energy_bottles.h"
#include "table/play/open_pile.h"
#include "table/tutorials/indicated_objects.h"
#include "table/tutorials/obstacle_lessons.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kLastTutorTurn = "last_tutor_turn";
constexpr int kDwarfPlayerLevel = 4;
constexpr float kClearOfBottle = 200;

bool IsAnyDialogOpen() {
    return App().dialogs().GetDialogsCount() > 0;
}

}  // namespace

void CheckNeedStartLockerTutorialDlg(const GameBoard& board) {
    const LevelId& level = board.level();
    const std::string_view script = ObstacleLessonOf(level.m_turnId);
    if (script.empty() || level.m_handId != 1 || level.m_isBossFight || IsAnyDialogOpen()) {
        return;
    }
    // Lessons only move forward. With 7 stored, turn 5 is skipped and turn 9 may teach, unless its
    // first hand already has a result above 0.
    if (Profile().GetIntFlagByName(kLastTutorTurn) >= level.m_turnId ||
        Profile().GetLevelResult(level.m_turnId, 1) > 0) {
        return;
    }
    // The branch drops in before the player's eyes; the others are given a second to appear.
    StartTutorial(script, script == "locker_branch" ? 0.1f : 1);
    Profile().SetFlagByName(kLastTutorTurn, ToString(level.m_turnId));
}

void CheckNeedStartTutorialDialog(const GameBoard& board) {
    if (IsAnyDialogOpen()) {
        return;
    }
    // Once the first level has been won, replaying it falls through to the dwarf's check.
    if (board.level().Is(1, 1) && !IsFirstLevelWon()) {
        StartTutorial("level_1");
    } else if (Profile().GetLevelUp() == kDwarfPlayerLevel && !IsAbTutorialDone(NameAb::DWARF)) {
        board.companions().StartAbTutorial(NameAb::DWARF);
    }
}

void CheckNeedShowTutorGolem(const GameBoard& board, float delay) {
    board.Later(delay, [] { StartTutorialOnce("golem_tutor", "was_tutor_golem"); });
}

void CheckNeedShowBuyCardsTutorDialog(const GameBoard& board) {
    if (!board.deck().IsEmpty() || Profile().IsFlagYes(Flag::kBuyCardsTutor)) {
        return;
    }
    const std::vector<Ref<Card>> uncovered = board.cards().GetUpperCards({.needSwampCard = true});
    const auto fits = [&board](Ref<Card> card) { return board.pile().IsCardCanFlyToDeck(card); };
    // `none_of` is true for an empty list, so without the first test a table with no uncovered
    // cards would open the tutorial.
    if (!uncovered.empty() && std::ranges::none_of(uncovered, fits)) {
        StartTutorialOnce("buy_cards_tutor", Flag::kBuyCardsTutor);
    }
}

void CheckNeedUndoTutorial(const GameBoard& board) {
    if (!IsAnyDialogOpen() && !board.level().Is(1, 1)) {
        StartTutorialOnce("undo", Flag::kUndoTutor);
    }
}

void CheckNeedCombinationTutor(const GameBoard& board) {
    if (board.level().Is(1, 1)) {
        StartTutorialOnce("combination", Flag::kFirstEndCombo);
    }
}

bool CheckNeedEnergyBottleTutor(const GameBoard& board) {
    const Ref<TutorialDialog> tutorial = StartTutorialOnce("energy_bottle", "energy_bottle_tutor");
    const std::vector<Vec2> places = GetIndicatedObjPosForTutor(board, "energy_bottle");
    if (tutorial && !places.empty()) {
        // The arrow stands above the bottle, which may itself lie low enough for the note to hide it.
        const float below = std::min(board.bottles().EnergyBottle()->Position().y, 0.0f) - kClearOfBottle;
        // An arrow in the upper half sends the note below the bottle; otherwise the note stands at
        // 200, above the middle.
        tutorial->m_createPosition = {0, places.front().y > 0 ? below : kClearOfBottle};
    }
    // Reports the dialog even when no place for the arrow was found and the note kept its own
    // position.
    return bool(tutorial);
}
