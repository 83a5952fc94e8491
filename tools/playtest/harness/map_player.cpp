/*
 * Drives the world map by simulated input and waiting, so that a caller can start a level from the
 * map and get back. Everything hinges on `Settle`, which runs frames and dismisses interruptions
 * until the map is at rest. `OpenChapter` settles, scrolls and taps if needed, `StartLevelAt`
 * presses a button and waits for the table, and `FinishLevel` hands over to `AutoPlayer` before it
 * returns. State is read afresh from the game's globals, as the boards change with the scenes.
 */
#include "harness/map_player.h"

#include "core/core.h"
#include "harness/dialogs.h"
#include "harness/harness.h"
#include "map/chapters/chapters.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/turn_icon.h"
#include "map/levels/select_level_dialog.h"
#include "map/levels/star_flights.h"
#include "map/map_board.h"
#include "table/game_board.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPatienceSeconds = 60;
constexpr float kLongestDrag = 800;
constexpr float kNearEnough = 300;
/// Longer than a tap, so that no chapter under the finger opens.
constexpr float kRestSeconds = 0.2f;

bool IsTellingNews(const MapBoard& map) {
    return Globals.gLastPlayedLevelNewStar > 0 || map.starFlights().AnyInFlight() || !map.avatar().HasMovedAvatar() ||
           map.chapters().LastAvailableIcon()->IsAnimationUnlockPlays();
}

// Dialogs at which `Settle` stops and leaves the decision to its caller. Other dialogs get
// dismissed on the way.
bool IsChoice(Ref<Dialog> dialog) {
    return dialog->Type() == DialogTypes::SELECT_LEVEL_DIALOG || dialog->Type() == DialogTypes::GOLEM_DIALOG ||
           dialog->Type() == DialogTypes::ADVENURE_DIALOG || dialog->Type() == DialogTypes::UNLOCK_THIS_LEVEL;
}

// The app is checked first, since during a launch there may be none to ask for a board or a fade.
bool IsSettled() {
    const Ref<MapBoard> map = Globals.gGameApp ? MapBoard::Current() : Ref<MapBoard>();
    if (!map || map->m_sceneLoading || App().fade().Alpha() > 0 || IsTellingNews(*map)) {
        return false;
    }
    // An open choice counts only when it is the sole dialog and ready. Without a dialog, nothing
    // may be pending that would still open one or move the avatar.
    if (const Ref<Dialog> dialog = TopDialog()) {
        return App().dialogs().GetDialogsCount() == 1 && IsChoice(dialog) && IsReady(dialog);
    }
    return !map->m_hudOnFade && !Globals.gNeedMoveAvatarToNextTurn && !Globals.gNeedShowRateDlg &&
           !Profile().CheckNeedShowLevelUpDig();
}

}  // namespace

AutoPlayer::Result MapPlayer::PlayLevel(int turnId, int handId, AutoPlayer::Options options) {
    StartLevel(turnId, handId);
    return FinishLevel(options);
}

AutoPlayer::Result MapPlayer::FinishLevel(AutoPlayer::Options options) {
    const AutoPlayer::Result result = AutoPlayer(m_game, options).PlayLevel();
    if (!result.finished) {
        // The ids come from the globals because the level may have been started by other means
        // than `StartLevel`.
        throw HarnessError(
            Format("level {0} of turn {1} did not come to its end", Globals.gClickedHandId, Globals.gClickedTurnId));
    }
    ReturnToMap();
    return result;
}

void MapPlayer::Settle() {
    const double deadline = Time::Now() + kPatienceSeconds;
    while (!IsSettled()) {
        if (Time::Now() > deadline) {
            throw HarnessError("the map did not come to rest" +
                               (TopDialog() ? ": " + TopDialog()->node()->Name() : ""));
        }
        // This runs on every frame, which does no harm: `Dismiss` waits for the dialog to be
        // ready. The deadline covers the whole wait and isn't extended by a dismissal.
        if (Globals.gGameApp && MapBoard::Current() && TopDialog() && !IsChoice(TopDialog())) {
            Dismiss();
        }
        m_game.Frame();
    }
}

void MapPlayer::WaitForHeart() {
    if (!Profile().IsHaveHearts()) {
        m_game.Away(Globals.gTimeToRegenerateHeart);
    }
    if (!Profile().IsHaveHearts()) {
        throw HarnessError("no heart came back");
    }
}

void MapPlayer::Dismiss() {
    const Ref<Dialog> dialog = TopDialog();
    // A dialog that offers no way out gets a tap on its own position instead.
    if (IsReady(dialog) && !TapWayOut(m_game, dialog)) {
        m_game.Tap(dialog->node()->Position());
    }
}

void MapPlayer::CloseDialogs() {
    // Closing a selection can send the avatar on, which opens the next one or a star lock's offer.
    constexpr int kMostInARow = 5;
    Settle();
    // Five dialogs may be closed in a row; a sixth one throws.
    for (int closed = 0; TopDialog(); ++closed) {
        if (closed == kMostInARow) {
            throw HarnessError(TopDialog()->node()->Name() + " does not close");
        }
        Dismiss();
        Settle();
    }
}

void MapPlayer::ScrollTo(int turnId) {
    CloseDialogs();
    const auto offset = [turnId] { return MapBoard::Current()->chapters().PositionOf(turnId).x; };
    while (std::abs(offset()) > kNearEnough) {
        const float before = offset();
        // The drag is centred on the screen and goes against the offset. At an offset of 1000 the
        // pull is -800, from x = 400 to x = -400. If the map follows one to one, that leaves 200,
        // which is within `kNearEnough`.
        const float pull = std::clamp(-before, -kLongestDrag, kLongestDrag);
        m_game.Press({-pull / 2, 0});
        m_game.Move({pull / 2, 0});
        m_game.Wait(kRestSeconds);
        // The glide takes the speed of the last movement, so that one is tiny.
        m_game.Move({pull / 2, 1});
        m_game.Release();
        // The map hardly moved, so it has reached its end. That is no failure: `TapChapter` then
        // taps the chapter off centre.
        if (std::abs(offset() - before) < 1) {
            return;
        }
    }
}

void MapPlayer::TapChapter(int turnId) {
    ScrollTo(turnId);
    m_game.Tap(MapBoard::Current()->chapters().PositionOf(turnId));
}

void MapPlayer::OpenChapter(int turnId) {
    const auto isOpen = [turnId] {
        const Ref<SelectLevelDialog> selection = TopDialog().As<SelectLevelDialog>();
        return selection && selection->TurnId() == turnId;
    };
    Settle();
    // A selection that is already open for this turn is kept. One for another turn is closed by
    // `ScrollTo` on the way to the tap.
    if (!isOpen()) {
        TapChapter(turnId);
        Settle();
    }
    if (!isOpen()) {
        throw HarnessError(Format("turn {0} did not open", turnId));
    }
}

void MapPlayer::StartLevel(int turnId, int handId) {
    OpenChapter(turnId);
    StartLevelAt(Format("SelectLevelDialog/hand_{0}", handId));
}

void MapPlayer::StartLevelAt(std::string_view button) {
    m_game.Tap(button);
    // The scene must be loading as soon as the tap is done, so a button that leads elsewhere fails
    // at once instead of after a long wait.
    if (!CurrentBoard()->m_sceneLoading || !m_game.WaitUntil([] { return bool(GameBoard::Current()); })) {
        throw HarnessError(Format("\"{0}\" started no level", button));
    }
}

void MapPlayer::ReturnToMap() {
    // Once the scene is loading, the way back is under way and the dialog needs no tap.
    if (const Ref<Dialog> dialog = TopDialog(); dialog && !CurrentBoard()->m_sceneLoading) {
        TapWayOut(m_game, dialog);
    }
    Settle();
}
