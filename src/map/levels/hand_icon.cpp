/*
 * Sets up and runs the button of one level, for ordinary chapters and for the golem's competition
 * alike. Create places the icon and ties it to its dialog; Init then reads the profile to decide
 * whether the level is open, and Globals.gLastPlayedLevelInfo to decide what to animate. The level
 * just played reveals its stars and sends copies of them flying, and the level after it may open
 * its lock. Taps pass through the map board, which decides whether the dialog takes them and
 * whether a level can start.
 */
#include "map/levels/hand_icon.h"

#include "core/core.h"
#include "map/chapters/chapters.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/turn_icon.h"
#include "map/effects.h"
#include "map/golem/golem.h"
#include "map/golem/select_golem_level_dialog.h"
#include "map/last_level.h"
#include "map/levels/star_flights.h"
#include "map/levels/star_reveals.h"
#include "map/map_board.h"

#include <cstddef>
#include <iterator>

REGISTER_COMPONENT(HandIcon);

using namespace CommonFunctions;

namespace {

/// From the dialog's centre.
Vec2 PlaceOnArc(int index, int count) {
    // One row each for 3, 4 and 5 icons: index 1 of 3 stands at {0, 138}. Any other count, or an
    // index past the end, gives the dialog's centre.
    static const std::vector<std::vector<Vec2>> kArcs = {
        {{-200, 28}, {0, 138}, {200, 28}},
        {{-216, -28}, {-114, 114}, {114, 114}, {216, -28}},
        {{-244, -90}, {-164, 68}, {0, 138}, {164, 68}, {244, -90}},
    };
    for (const std::vector<Vec2>& arc : kArcs) {
        if (std::ssize(arc) == count && index < count) {
            return arc[static_cast<std::size_t>(index)];
        }
    }
    return {};
}

/// That field of the golem level before the last one in which it has `value`.
int OfGolemLevelBefore(int GolemLevelInfo::*field, int value) {
    int found = -1;
    if (const std::optional<GolemInfo>& info = App().m_golem->Info()) {
        const std::vector<GolemLevelInfo>& levels = info->m_randomTurnAndHand;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].*field == value) {
                // Later matches overwrite earlier ones. For turns 3, 7, 3 and the value 3, the
                // first match gives 3 itself and the last gives 7, which is returned.
                found = levels[i == 0 ? 0 : i - 1].*field;
            }
        }
    }
    return found;
}

}  // namespace

Ref<HandIcon> HandIcon::Create(Ref<Dialog> dialog, int index, int count) {
    const Ref<HandIcon> icon = Instantiate<HandIcon>("interface/hand_icon", dialog->node());
    // Set before Init, which needs the dialog's type for revealing stars and the dialog itself for
    // golem stars.
    icon->m_dialog = dialog;
    icon->node()->SetName(Format("hand_{0}", index + 1));
    icon->node()->SetLocalPosition(PlaceOnArc(index, count));
    return icon;
}

void HandIcon::Load(const Properties& properties) {
    properties.Read("picture", m_iconObj);
    properties.Read("golem-sprite", m_golemSprite);
    properties.Read("lock", m_lockObj);
    properties.Read("label", m_labelHandId);
    properties.Read("star-places", m_starsPosList);
    properties.Read("empty-stars", m_emptyStarsObjList);
}

void HandIcon::Init(int turnId, int handId, bool isHandGolem, int numberHand) {
    m_turnId = turnId;
    m_handId = handId;
    m_isHandGolem = isHandGolem;
    m_numberHand = numberHand;

    m_labelHandId->SetText(ToString(m_isHandGolem ? m_numberHand : m_handId));
    if (m_isHandGolem) {
        m_iconObj->SetSprite(m_golemSprite);
    }

    const int result = ResultOf({m_turnId, m_handId});
    const std::optional<Level> previous = PreviousLevel();
    // A level with a result stays open whatever the one before it has. Results of 3, 1, 0, 0 open
    // the first three levels and lock the fourth.
    m_available = result > 0 || !previous || ResultOf(*previous) > 0;
    SetStars(result);
    m_lockObj->node()->SetActive(!m_available);
    for (const Ref<Node>& place : m_emptyStarsObjList) {
        place->SetActive(m_available);
    }

    // Comes after the lock and the star slots have been set to their resting state, which the
    // unlock animation then overrides.
    if (IsNeedUnlockAction()) {
        StartUnlockAction();
    } else if (!m_isHandGolem && IsAllHandCompleteInTurn(m_turnId)) {
        CheckAvatarMove();
    }
}

std::optional<HandIcon::Level> HandIcon::PreviousLevel() const {
    if (m_isHandGolem) {
        if (m_numberHand <= 1) {
            return std::nullopt;
        }
        // Places count from 1 and the list from 0, so place 3 looks at index 1. A golem icon past
        // the first place needs the golem's info to be there, since value() throws without it.
        const GolemLevelInfo before = App().m_golem->Info().value().m_randomTurnAndHand.at(m_numberHand - 2);
        return Level{before.m_turn, before.m_hand};
    }
    if (m_handId > 1) {
        return Level{m_turnId, m_handId - 1};
    }
    if (m_turnId > 1) {
        // The first level of chapter 4 follows the last level of chapter 3.
        return Level{m_turnId - 1, GetHandCountInTurn(m_turnId - 1)};
    }
    return std::nullopt;
}

int HandIcon::ResultOf(Level level) const {
    return Profile().GetLevelResult(level.turnId, level.handId, m_isHandGolem);
}

bool HandIcon::WasJustPlayed(Level level) const {
    const auto& played = Globals.gLastPlayedLevelInfo;
    // The same turn and hand can occur both in a chapter and in the golem's competition, so the
    // mode has to match too.
    return played && played->m_turnId == level.turnId && played->m_handId == level.handId &&
           (m_isHandGolem ? played->m_isGolemHand : IsOrdinaryLevel(*played));
}

int HandIcon::GetPreviousTurn(int curentTurn) {
    return OfGolemLevelBefore(&GolemLevelInfo::m_turn, curentTurn);
}

int HandIcon::GetPreviousHand(int curentHand) {
    return OfGolemLevelBefore(&GolemLevelInfo::m_hand, curentHand);
}

bool HandIcon::IfNeedBlockOnStartGame() const {
    return GetLastAvailableTurn() <= 1 && GetLastAvailableHandInTurn(1) != m_handId;
}

void HandIcon::SetStars(int levelResult) {
    auto& played = Globals.gLastPlayedLevelInfo;
    const bool justPlayed = WasJustPlayed({m_turnId, m_handId});
    int revealed = 0;
    // Stops at the number of star places, even if the result is higher.
    for (int index = 0; index < levelResult && index < std::ssize(m_starsPosList); ++index) {
        const Ref<Node> star = Instantiate(m_isHandGolem ? "interface/starHandIconGolem" : "interface/starHandIcon",
                                           m_starsPosList[static_cast<std::size_t>(index)]);
        // Old stars are simply there. With a result of 3, m_prevStarsCount 1 and m_countAddedStars
        // 0, the first star stands still and the other two are revealed as 0 and 1, each with a
        // flying copy.
        if (!justPlayed || (index < played->m_prevStarsCount && played->m_countAddedStars == 0)) {
            continue;
        }
        // Stars that the table already counted for a level-up appear, but stay on the icon.
        const Tween growth = RevealNewStar(star, revealed++, m_dialog->Type());
        if (played->m_countAddedStars > 0) {
            // Counts down in the shared record: with m_countAddedStars 1 and no earlier stars, the
            // first of three stays on the icon and the other two fly.
            --played->m_countAddedStars;
        } else {
            growth.OnStart([this] { SendStarFlying(); });
        }
    }
}

void HandIcon::SendStarFlying() {
    // A copy flies, so that the star on the icon stays where it is.
    const Ref<Node> copy = CreateFlyingStar(m_isHandGolem ? "interface/starFromGolem" : "interface/star", node());
    if (m_isHandGolem) {
        m_dialog.As<SelectGolemLevelDialog>()->StartFlyStarGolem(copy);
    } else {
        MapBoard::Current()->starFlights().StartFlyStarToHud(copy);
    }
}

bool HandIcon::IsNeedUnlockAction() const {
    const std::optional<Level> previous = PreviousLevel();
    // Only the level right after the one just played can qualify, and only while it has no result
    // of its own.
    if (!previous || !WasJustPlayed(*previous) || ResultOf({m_turnId, m_handId}) > 0) {
        return false;
    }
    // A chapter's first level is opened on the map, by the chapter's own lock.
    const PlayedLevelInfo& played = *Globals.gLastPlayedLevelInfo;
    // Equal numbers mean that all the stars of the previous level are new. A result of 3 with
    // m_newStarsCount 2 had a star before, so this lock was open already.
    const bool passedFirstTime = played.m_starsCount > 0 && ResultOf(*previous) == played.m_newStarsCount;
    return passedFirstTime && (m_isHandGolem || m_handId > 1);
}

void HandIcon::StartUnlockAction() {
    const Ref<Node> lock = m_lockObj->node();
    // Init has just hidden the lock of this open level, so it must be shown again for its
    // animation. The delayed call holds the lock's node and not the icon.
    lock->SetActive(true);
    m_lockObj->SetTrigger("unlock");
    After(GetAnimLength(m_lockObj, "lock_unlock"), [lock] { lock->SetActive(false); });
    RevealStarSlots(m_emptyStarsObjList);
}

void HandIcon::CheckAvatarMove() const {
    const Ref<MapBoard> map = MapBoard::Current();
    // With 6 as the last available chapter, chapters 5 and 6 qualify, provided that a further
    // chapter exists before Globals.gLastTurnOnUpdate and the avatar hasn't passed this one. The
    // flag is written either way, so an earlier true doesn't survive; StarFlights reads it when a
    // star lands.
    Globals.gNeedMoveAvatarToNextTurn = m_turnId >= GetLastAvailableTurn() - 1 &&
                                        m_turnId < Globals.gLastTurnOnUpdate &&
                                        m_turnId >= map->avatar().GetAvatarTurnId();
    if (Globals.gNeedMoveAvatarToNextTurn) {
        map->chapters().GetTurnIcon(m_turnId + 1)->SetUnavailableVisual();
    }
}

// A press gives only sound and movement; the level starts on release.
void HandIcon::OnPointerDown() {
    if (!MapBoard::Current()->TakesTapsIn(m_dialog)) {
        return;
    }
    PlaySound(kButtonClickSound);
    if (m_available) {
        Dip(m_iconObj->node());
    }
}

void HandIcon::OnPointerUp(bool inside) {
    // Sliding off the icon before letting go cancels the tap. The board is asked again, because
    // its answer may have changed since the press.
    if (!inside || !MapBoard::Current()->TakesTapsIn(m_dialog) || (m_isHandGolem && App().m_golem->IsTimeOut())) {
        return;
    }
    if (m_available) {
        StartLevel();
    } else {
        m_lockObj->SetTrigger("locked");
    }
}

void HandIcon::StartLevel() {
    SetDefaultCursor();
    // Both globals are set before TryStartLevel, which is handed nothing but the dialog.
    Globals.gClickedTurnId = m_turnId;
    Globals.gClickedHandId = m_handId;
    if (MapBoard::Current()->TryStartLevel(m_dialog)) {
        // Set only when the level really starts, so a refused tap leaves the golem's state as it
        // was.
        App().m_golem->m_golemHandStarted = m_isHandGolem;
    }
}
