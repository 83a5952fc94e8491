// What a phrase does besides speaking: its marker, and the things it makes pulse or lifts above the dimming.

#include "core/core.h"
#include "map/chapters/map_avatar.h"
#include "map/map_board.h"
#include "story/character_phrase_controller.h"
#include "story/characters_dialog.h"
#include "story/phrase_objects.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/play/play.h"
#include "table/scoring/level_end.h"
#include "table/table_hud.h"

#include <utility>

namespace {

constexpr float kBlinkPeriod = 3;
constexpr float kFigureLeaveDelay = 0.5f;
constexpr float kWinDialogDelay = 1;

Ref<CharactersDialog> OpenStory() {
    return App().dialogs().GetDialog(DialogTypes::CHARACTERS_DIALOG).As<CharactersDialog>();
}

void ShowRightPartOfTopBar(const GameBoard& board) {
    const Ref<Node> part = board.hud().GameHudTop()->Find("right_part");
    part->SetActive(true);
    // Made transparent before the tween starts, so that it fades in from nothing.
    part->SetAlpha(0);
    Tween::Alpha(part, 1, 1);
}

void ShowBloomingFlowers(const GameBoard& board) {
    for (const Ref<CardLocker>& flower : board.obstacles().GetLockersByType(CardLockerType::BLOOMING_FLOWER)) {
        flower->Anim()->SetTrigger("show");
    }
}

/// Hands the press to the table, and tells whether it did what the marker waits for.
bool PassPress(const GameBoard& board, std::string_view marker) {
    if (marker == "click_on_deck" || marker == "end_combo") {
        return board.play().CheckClickOnDeck();
    }
    if (marker == "click_on_available_card") {
        return board.play().CheckClickOnCard();
    }
    // The result of the press itself is ignored here and for "complete_level": what counts is the
    // state of the table after it, so several presses may be needed.
    if (marker == "no_moves") {
        board.play().CheckClickOnCard();
        return board.hints().GetAvailableMoves().empty();
    }
    if (marker == "complete_level") {
        board.play().CheckClickOnCard();
        return board.cards().IsEmpty();
    }
    // With any other marker the table gets no press from here, and the phrase doesn't go on
    // through it.
    return false;
}

void Pulse(Ref<Node> obj) {
    CommonFunctions::BlinkTutorObj(obj, obj->Scale(), 0.1f, 0.2f);
}

}  // namespace

// Markers

void CharacterPhraseController::UnicalActionOnStartPhrase() {
    // The flag is raised on the first call whatever the marker, so a repeated call can't fire the
    // marker twice until the flag is reset.
    if (std::exchange(m_wasUnicalActionOnStart, true)) {
        return;
    }
    const std::string_view marker = Phrase().m_specialMarker;
    const Ref<GameBoard> board = GameBoard::Current();
    // This test must stay ahead of the plain "show_lockers" one, which would otherwise catch the
    // phrases that play the figure's action. It needs no board.
    if (marker == "show_dwarf_btn" || (marker == "show_lockers" && Phrase().m_needCastLockers)) {
        GoOnAfterAction();
    } else if (marker == "show_lockers" && board) {
        board->obstacles().shows().ShowLockers();
    } else if (marker == "blooming_flower" && myassert(bool(board))) {
        ShowBloomingFlowers(*board);
        // The phrase doesn't wait for the flowers: it moves on as soon as their animations are
        // triggered.
        StartNextPhrase();
    } else if (marker == "show_cards" && myassert(bool(board))) {
        board->cards().ShowCards();
    } else if (marker == "showRightPartTopHud" && myassert(bool(board))) {
        ShowRightPartOfTopBar(*board);
    }
}

void CharacterPhraseController::GoOnAfterAction() {
    if (m_characterAnimator) {
        m_characterAnimator->SetTrigger("action");
    }
    const float length = CommonFunctions::GetAnimLength(m_characterAnimator, "action");
    // Kept among the planned steps so that it can be dropped if the phrase ends sooner. Left
    // running, it would cut the next phrase short.
    m_plannedSteps.push_back(After(length, [this] { StartNextPhrase(); }));
}

void CharacterPhraseController::UnicalActionOnEndPhrase() {
    const std::string_view marker = Phrase().m_specialMarker;
    if (const Ref<CharactersDialog> story = OpenStory(); story && marker == "hide_character") {
        // The figure is the node this controller sits on; the story ignores a node that is neither
        // of its two.
        story->HideCharacter(node(), kFigureLeaveDelay);
    } else if (const Ref<GameBoard> board = GameBoard::Current(); board && marker == "win_dialog") {
        board->levelEnd().StartWinDialog(kWinDialogDelay);
    }
}

void CharacterPhraseController::UnicalActionOnClick() {
    if (const Ref<GameBoard> board = GameBoard::Current(); board && PassPress(*board, Phrase().m_specialMarker)) {
        StartNextPhrase();
    }
}

void CharacterPhraseController::UnicalActionOnEnd() {
    // Phrase() reads with at(), which throws past the end of the list, so the index is tested
    // first.
    const std::string marker = HasPhrase() ? Phrase().m_specialMarker : "";
    // A last phrase with another marker, such as "win_dialog", leaves the list not told, although
    // its bubble goes as well.
    m_allPhraseComplete = marker.empty() || marker == "character_collected";
    if (const Ref<MapBoard> map = MapBoard::Current(); map && marker == "character_collected") {
        map->avatar().StartAfterCollectCharacter();
    }
}

// Pulsing, lifting and dimming

void CharacterPhraseController::InitBlinkObj() {
    if (const Ref<GameBoard> board = GameBoard::Current()) {
        // The new list replaces the old one, so a name that matches nothing ends the pulsing of
        // the phrase before.
        m_blinkObj = BlinkObjectsNamed(*board, Phrase().m_blinkObj);
    }
}

void CharacterPhraseController::UpdateBlinkObj() {
    // Table objects can be destroyed while the phrase runs, so dead references go before the loop
    // below uses them.
    std::erase_if(m_blinkObj, [](Ref<Node> obj) { return !obj; });
    if (m_blinkObj.empty()) {
        return;
    }
    // The timer starts at 0, so the first update with something to pulse does so at once, and
    // later pulses follow about 3 seconds apart.
    m_timeToBlink -= Time::Delta();
    if (m_timeToBlink > 0) {
        return;
    }
    m_timeToBlink = kBlinkPeriod;
    for (const Ref<Node>& obj : m_blinkObj) {
        Pulse(obj);
        // A locker and the card it holds are separate nodes, so the card has to be pulsed as well.
        if (const Ref<CardLocker> locker = obj->Get<CardLocker>(); locker && locker->LockedCard()) {
            Pulse(locker->LockedCard()->node());
        }
    }
}

void CharacterPhraseController::InitOverFadeObj() {
    // The old objects go back before new ones are lifted. Otherwise an object named by two phrases
    // in a row would be recorded with the dialog layer as its home and stay up there.
    m_overFadeObjInfo.PutBack();
    if (const Ref<GameBoard> board = GameBoard::Current()) {
        m_overFadeObjInfo.Lift(LiftedObjectsNamed(*board, Phrase().m_overFadeObj));
    }
}

void CharacterPhraseController::InitNeedFade() const {
    if (const Ref<CharactersDialog> story = OpenStory()) {
        story->m_needDarkAlpha = Phrase().m_needFade;
    }
}
