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

#include <algorithm>

namespace {

bool FollowStory(Harness& game, const CharactersDialog& story) {
    if (!story.Speech() || !story.Speech()->IsPhraseRevealed()) {
        return false;
    }
    game.Tap(Vec2{});
    return true;
}

/// Of several obstacles, the one that can be fed now.
Ref<Node> BestTarget(const GameBoard& board, const std::vector<Ref<Node>>& targets) {
    const auto fed = std::ranges::find_if(targets, [&board](Ref<Node> target) {
        const Ref<CardLocker> locker = target->Get<CardLocker>();
        return locker && board.cards().IsCardAvailable(locker->LockedCard()) &&
               board.pile().IsCardCanFlyToDeck(locker->LockedCard());
    });
    return fed == targets.end() ? targets.front() : *fed;
}

bool FollowTutorial(Harness& game, const TutorialDialog& tutorial) {
    if (!tutorial.IsReadable()) {
        return false;
    }
    if (const Ref<Node> ok = tutorial.node()->Search("button_ok"); ok->IsActive()) {
        game.Tap(ok);
        return true;
    }
    const GameBoard& board = *GameBoard::Current();
    const std::vector<Ref<Node>> targets = TutorialPressTargets(board, tutorial.CurrentStep()->m_indicatedObj);
    if (!targets.empty()) {
        game.Tap(BestTarget(board, targets)->Position());
    }
    return !targets.empty();
}

/// The name of the topmost story or tutorial script; null when none is open.
nlohmann::ordered_json DescribeScript(Harness& /*game*/) {
    nlohmann::ordered_json name;
    if (!Globals.gGameApp) {
        return name;
    }
    for (const Ref<Dialog>& dialog : App().dialogs().Dialogs()) {
        if (const auto story = dialog.As<CharactersDialog>()) {
            name = story->StoryName();
        } else if (const auto tutorial = dialog.As<TutorialDialog>(); tutorial && !tutorial->m_infoDlg) {
            name = tutorial->m_tutorialXML;
        }
    }
    return name;
}

const bool kRegistered = RegisterState("script", &DescribeScript);

}  // namespace

bool FollowStoryOrTutorial(Harness& game, Ref<Dialog> dialog) {
    if (const auto story = dialog.As<CharactersDialog>()) {
        return FollowStory(game, *story);
    }
    const auto tutorial = dialog.As<TutorialDialog>();
    return tutorial && FollowTutorial(game, *tutorial);
}
