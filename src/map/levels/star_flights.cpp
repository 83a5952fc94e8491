/*
 * Flies won stars along a curve to a target and runs a callback when each one lands. Both public
 * starts lead to Fly, which keeps the star in m_flyingStarsObjList for the length of its flight. A
 * landing on the top bar counts down Globals.gLastPlayedLevelNewStar, and the last one decides
 * whether the level selection closes, steps aside for the level-up window or stays.
 */
#include "map/levels/star_flights.h"

#include "core/core.h"
#include "map/level_up_dialog.h"
#include "map/levels/select_level_dialog.h"
#include "map/map_board.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kAppearSeconds = 0.1f;
constexpr float kVanishSeconds = 0.2f;
constexpr float kLingerSeconds = 5;
constexpr float kBend = 0.2f;  // of the distance
constexpr float kLevelUpDelay = 1;

}  // namespace

bool StarFlights::AnyInFlight() const {
    // A star that went with its dialog never lands.
    return std::ranges::any_of(m_flyingStarsObjList, [](Ref<Node> star) { return bool(star); });
}

void StarFlights::StartFlyStarToHud(Ref<Node> star) {
    Fly(star, m_board.m_overDialogLayer, m_board.topBar().m_hudStarObject->Position(), [this] { OnLandedOnHud(); });
}

void StarFlights::StartFlyStarInDialog(Ref<Node> star, Ref<Node> dialog, Ref<Node> target,
                                       std::function<void()> onLanded) {
    // Without a target the star stays where it is and onLanded is never called.
    if (target) {
        Fly(star, dialog, target->Position(), std::move(onLanded));
    }
}

void StarFlights::Fly(Ref<Node> star, Ref<Node> parent, Vec2 target, std::function<void()> onLanded) {
    // Comes before the path is worked out, since both of its ends must be in the new parent's
    // coordinates.
    star->SetParent(parent);
    star->SetSorting("BlackBarsLayer", CommonFunctions::GetSortingOrderFromSibling(star->SiblingIndex()));
    m_flyingStarsObjList.push_back(star);

    // A flight of 500 bends by 100.
    const auto bend = static_cast<int>(kBend * Distance(star->Position(), target));
    const Bezier path = CommonFunctions::CalcBezierPath(star->LocalPosition(), parent->ToLocal(target), bend, 1);
    Tween::Scale(star, 1, kAppearSeconds);
    Tween::Alpha(star, 1, kAppearSeconds);
    Tween::MoveLocal(star, path, kFlightSeconds).OnComplete([this, star, parent, onLanded = std::move(onLanded)] {
        // The star must leave the list before onLanded runs, or OnLandedOnHud would still count it
        // as in flight.
        std::erase(m_flyingStarsObjList, star);
        Tween::Alpha(star, 0, kVanishSeconds);
        const Ref<Node> sparks = Instantiate("particles/sparkle_burst", parent);
        sparks->SetPosition(star->Position());
        // The star has faded after 0.2 s but is kept, unseen, until the sparks have had their 5 s
        // more.
        Tween::Delayed(star, kVanishSeconds + kLingerSeconds, [star, sparks] {
            star->Destroy();
            sparks->Destroy();
        });
        PlaySound("star_land");
        onLanded();
    });
}

void StarFlights::OnLandedOnHud() {
    // Three new stars count 2, 1, 0, so only the third landing can bring the level-up.
    --Globals.gLastPlayedLevelNewStar;
    // A player who has already chosen the next level gets the level-up at the table.
    const bool levelUp =
        Globals.gLastPlayedLevelNewStar <= 0 && Profile().CheckNeedShowLevelUpDig() && !m_board.m_sceneLoading;
    const bool chapterDone = !AnyInFlight() && Globals.gNeedMoveAvatarToNextTurn;

    // The selection either closes for the avatar's walk or waits under the level-up, never both.
    if (const auto selection = App().dialogs().GetDialog(DialogTypes::SELECT_LEVEL_DIALOG).As<SelectLevelDialog>()) {
        // A finished chapter goes first: the selection closes for good, and a level-up due at the
        // same time still opens below.
        if (chapterDone) {
            selection->CloseDialog();
        } else if (levelUp) {
            // Hidden but not removed, so that the selection is still there after the level-up.
            selection->HideDialog({.delay = 0, .needRemove = false, .needAlpha = true});
        }
    }
    if (levelUp) {
        LevelUpDialog::Open(m_board, kLevelUpDelay);
    }
    m_board.topBar().UpdateStarsCountProgress(true);
}
