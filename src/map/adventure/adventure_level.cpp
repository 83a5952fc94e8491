/*
 * Sets up one level button of the trail and starts its level on a tap. `Init` settles first
 * whether the level is open, as the star slots depend on it. It then compares the adventure
 * results in the profile with the record of the last played level, to tell new stars from old
 * ones. Each new star sends a copy through the dialog to the chest.
 */
#include "map/adventure/adventure_level.h"

#include "core/core.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_dialog.h"
#include "map/levels/star_reveals.h"
#include "map/map_board.h"
#include "story/tutorial_dialog.h"

REGISTER_COMPONENT(AdventureLevel);

namespace {

constexpr int kNotYetTextId = 700;

bool WasJustPlayed(AdventureInfoLevel level) {
    const auto& played = Globals.gLastPlayedLevelInfo;
    // Turn and hand alone don't settle it, because the same level can also be played outside the
    // adventure.
    return played && played->m_isAdventureStarted && played->m_turnId == level.m_turn &&
           played->m_handId == level.m_hand;
}

}  // namespace

void AdventureLevel::Load(const Properties& properties) {
    properties.Read("picture", m_icoLevel);
    properties.Read("shut-sprite", m_levelSprite);
    properties.Read("open-sprite", m_levelCurentSprite);
    properties.Read("label", m_numberLevelLabel);
    properties.Read("stars", m_stars);
}

void AdventureLevel::Init(Ref<AdventureDialog> dialog, int numberLevel, AdventureInfoLevel levelInfo) {
    InitStop(dialog, m_icoLevel->node());
    m_levelInfo = levelInfo;

    // The level must belong to the running adventure, or there is no value here. The dialog
    // ensures this by passing levels straight from the record.
    const AdventureInfoLevel previous = App().m_adventure->GetPreviousLevel(levelInfo).value();
    CheckAvalibleLevels(previous);
    m_numberLevelLabel->SetText(ToString(numberLevel));
    InitEmptyStar(previous);
    InitStars();
}

void AdventureLevel::CheckAvalibleLevels(AdventureInfoLevel previous) {
    const bool isFirst = previous == m_levelInfo;
    // The first level is recognised by being its own predecessor. A level's own result counts too,
    // so one that has been passed stays open whatever the level before it says.
    m_avalible = isFirst || Adventure::ResultOf(m_levelInfo) > 0 || Adventure::ResultOf(previous) > 0;
    m_icoLevel->SetSprite(m_avalible ? m_levelCurentSprite : m_levelSprite);
}

void AdventureLevel::InitEmptyStar(AdventureInfoLevel previous) {
    m_stars->SetActive(m_avalible);
    if (IsNeedUnlockAction(previous)) {
        RevealStarSlots(m_stars->Children());
    }
}

/// The level before this one has just been passed for the first time.
bool AdventureLevel::IsNeedUnlockAction(AdventureInfoLevel previous) const {
    const auto& played = Globals.gLastPlayedLevelInfo;
    // Only on a first pass are all stars of the level before new: 2 new ones match a result of 2.
    // Going from 1 star to 3 gives 2 new ones against a result of 3, and the slots don't pop in
    // again.
    return WasJustPlayed(previous) && Adventure::ResultOf(m_levelInfo) == 0 && played->m_starsCount > 0 &&
           Adventure::ResultOf(previous) == played->m_newStarsCount;
}

void AdventureLevel::InitStars() {
    const int stars = Adventure::ResultOf(m_levelInfo);
    // For any other level both numbers are equal, so no star counts as new. If the level just
    // played went from 1 star to 3, index 0 is simply there, while 1 and 2 are revealed as the
    // first and second new star.
    const int oldStars = WasJustPlayed(m_levelInfo) ? Globals.gLastPlayedLevelInfo->m_prevStarsCount : stars;
    for (int index = 0; index < stars; ++index) {
        const Ref<Node> star = Instantiate("dialogs/adventure/starCollected", m_stars->Child(index));
        if (index >= oldStars) {
            RevealNewStar(star, index - oldStars, m_dialog->Type()).OnStart([this, star] {
                StartFlyStartParticle(star);
            });
        }
    }
}

void AdventureLevel::StartFlyStartParticle(Ref<Node> starObj) {
    const Ref<Node> copy = CreateFlyingStar("dialogs/adventure/starFly", node());
    copy->SetPosition(starObj->Position());
    m_dialog->StartFlyStarAdventure(copy);
}

void AdventureLevel::OnTapped() {
    if (!m_avalible) {
        StartMessage(kNotYetTextId);
        return;
    }
    CommonFunctions::SetDefaultCursor();
    // `TryStartLevel` is given only the dialog, so the chosen level has to be in these globals
    // before the call.
    Globals.gClickedTurnId = m_levelInfo.m_turn;
    Globals.gClickedHandId = m_levelInfo.m_hand;
    // Taking the result of the call keeps the flag false when the level doesn't start.
    App().m_adventure->m_adventureLevelStarted = MapBoard::Current()->TryStartLevel(m_dialog);
}
