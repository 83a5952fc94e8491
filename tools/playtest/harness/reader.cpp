/*
 * Plays an open story or tutorial through to its end by sending the taps that it waits for.
 * ReadScript picks the topmost script once and then loops: in each round either
 * FollowStoryOrTutorial acts on it, or one frame passes because there was nothing to do yet.
 * OpenScript is the common lookup behind that loop, the script's name and the "script" entry that
 * is registered here for the state line.
 */
#include "harness/reader.h"

#include "core/core.h"
#include "harness/harness.h"
#include "harness/state.h"
#include "story/character_phrase_controller.h"
#include "story/characters_dialog.h"
#include "story/tutorial_dialog.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/card_locker.h"
#include "table/play/open_pile.h"
#include "table/tutorials/tutorial_presses.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

// Bounds one whole ReadScript call, not a single page.
constexpr double kLongestScriptSeconds = 120;

// A story needs both a current speech and a fully revealed phrase. A dialog of neither kind ends
// at the null tutorial and gives false, so FollowStoryOrTutorial leaves it alone.
bool IsReadable(Ref<Dialog> dialog) {
    if (const auto story = dialog.As<CharactersDialog>()) {
        return story->Speech() && story->Speech()->IsPhraseRevealed();
    }
    const auto tutorial = dialog.As<TutorialDialog>();
    return tutorial && tutorial->IsReadable();
}

/// Of several obstacles, the one that can be fed now.
Ref<Node> BestTarget(const GameBoard& board, const std::vector<Ref<Node>>& targets) {
    const auto fed = std::ranges::find_if(targets, [&board](Ref<Node> target) {
        const Ref<CardLocker> locker = target->Get<CardLocker>();
        return locker && board.cards().IsCardAvailable(locker->LockedCard()) &&
               board.pile().IsCardCanFlyToDeck(locker->LockedCard());
    });
    // Needs at least one target, which FollowTutorial checks first. Targets without a CardLocker
    // never match above, so for them the first in the list is taken.
    return fed == targets.end() ? targets.front() : *fed;
}

bool FollowTutorial(Harness& game, const TutorialDialog& tutorial) {
    // An active OK button goes before the step's own target, and the board is then not looked up
    // at all.
    if (const Ref<Node> ok = tutorial.node()->Search("button_ok"); ok->IsActive()) {
        game.Tap(ok);
        return true;
    }
    const GameBoard& board = *GameBoard::Current();
    const std::vector<Ref<Node>> targets = TutorialPressTargets(board, tutorial.CurrentStep()->m_indicatedObj);
    if (!targets.empty()) {
        game.Tap(BestTarget(board, targets)->Position());
    }
    // With no target to press this gives false, so ReadScript lets a frame pass and asks again.
    return !targets.empty();
}

nlohmann::ordered_json DescribeScript(Harness& /*game*/) {
    // The app is tested first because OpenScript goes through App(). A null entry is left out of
    // the state.
    return Globals.gGameApp && OpenScript() ? nlohmann::ordered_json(OpenScriptName()) : nullptr;
}

const bool kRegistered = RegisterState("script", &DescribeScript);

}  // namespace

bool FollowStoryOrTutorial(Harness& game, Ref<Dialog> dialog) {
    if (!IsReadable(dialog)) {
        return false;
    }
    if (const auto tutorial = dialog.As<TutorialDialog>()) {
        return FollowTutorial(game, *tutorial);
    }
    // World points are measured from the middle of the screen, so this taps the centre.
    game.Tap(Vec2{});
    return true;
}

Ref<Dialog> OpenScript() {
    // The last dialog in the list is the topmost, hence the reverse walk. A tutorial that has an
    // m_infoDlg is passed over, and the search goes on below it.
    for (const Ref<Dialog>& dialog : App().dialogs().Dialogs() | std::views::reverse) {
        const auto tutorial = dialog.As<TutorialDialog>();
        if (dialog.As<CharactersDialog>() || (tutorial && !tutorial->m_infoDlg)) {
            return dialog;
        }
    }
    return {};
}

std::string OpenScriptName() {
    const Ref<Dialog> script = OpenScript();
    if (const auto story = script.As<CharactersDialog>()) {
        return story->StoryName();
    }
    // OpenScript gives only the two kinds, so a script that is no story must be a tutorial and the
    // cast holds.
    return script ? script.As<TutorialDialog>()->m_tutorialXML : "";
}

void ReadScript(Harness& game, const std::function<void()>& onPage) {
    const Ref<Dialog> script = OpenScript();
    if (!script) {
        throw HarnessError("no story or tutorial is open");
    }
    const double deadline = Time::Now() + kLongestScriptSeconds;
    bool wasReadable = false;
    // Follows the script found at the start until it has left the dialog list, even if another
    // opens over it meanwhile.
    while (script && std::ranges::count(App().dialogs().Dialogs(), script) > 0) {
        if (Time::Now() > deadline) {
            throw HarnessError(Format("\"{0}\" did not come to its end", OpenScriptName()));
        }
        // The exchange stores the new reading and gives the old one, so this is true only on the
        // change from unreadable to readable. Readings of no, no, yes, yes call onPage once, at
        // the third.
        if (!std::exchange(wasReadable, IsReadable(script)) && wasReadable) {
            onPage();
        }
        if (!FollowStoryOrTutorial(game, script)) {
            game.Frame();
        }
    }
}
