/*
 * Carries a companion's use from the press to its end, and keeps buttons, cooldowns, stamina and
 * input locks in step. An accepted press sets `m_actionAb` and sends sparks to the button; on
 * arrival `CreateAbObject` spawns the ability object, whose animation event comes back through
 * `StartAbilitiAction` to run the action. The wizard has no object and starts right after the
 * flight. `EndAbility` releases the locks, so an accepted use has to reach it, or later presses
 * stay refused.
 */
#include "table/companions/companions.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/abilities/archer.h"
#include "table/companions/abilities/beduin.h"
#include "table/companions/companion_button.h"
#include "table/companions/newcomer_show.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/play/undo.h"
#include "table/table_hud.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kNoTargetText = 147;
constexpr float kCurtainTime = 1;
constexpr float kStaminaFlightTime = 1;
constexpr int kStaminaFlightBend = -500;
/// The sparks that the stamina leaves behind are given this long to die down.
constexpr float kStaminaAfterglow = 5;
constexpr float kAbilityFadeTime = 0.5f;
constexpr int kAbilityOrder = 150;

}  // namespace

Companions::Companions(GameBoard& board)
    : m_board(board), m_archer(std::make_unique<Archer>(board)), m_beduin(std::make_unique<Beduin>(board)),
      m_newcomer(std::make_unique<NewcomerShow>(board)) {}

Companions::~Companions() = default;

void Companions::Load(const Properties& properties) {
    Ref<Node> panel;
    properties.Read("companions", panel);
    m_buttons = panel->GetInTree<CompanionButton>();
}

void Companions::InitButtons() {
    // The cooldowns must be in place before `UpdateButtons` reads them below.
    m_cooldowns.InitCoolDown();
    for (const Ref<CompanionButton> button : m_buttons) {
        CommonFunctions::WireButton(button->GetButton(), [this, name = button->Name()] { ButtonPress(name); });
    }
    CheckNeedShowNewAb();
    UpdateButtons(0);
}

void Companions::Reset() {
    m_companionAbObj = {};
    // Forgets what the last use cost, so that `RefundStamina` can't pay it back after the reset.
    m_countSpentStaminaForAb = 0;
    m_newcomer->Reset();
    CheckNeedShowNewAb();
    UpdateButtons(0.2f);
}

// The buttons

Ref<CompanionButton> Companions::ButtonOf(NameAb name) const {
    const auto button = std::ranges::find(m_buttons, name, [](Ref<CompanionButton> each) { return each->Name(); });
    return myassert(button != m_buttons.end(), "A companion has no button") ? *button : Ref<CompanionButton>();
}

Ref<Node> Companions::GetAbButton(std::string_view character) const {
    const std::optional<NameAb> name = CompanionByCharacter(character);
    return myassert(name.has_value(), character) ? ButtonOf(*name)->node() : Ref<Node>();
}

void Companions::CheckNeedShowNewAb() {
    for (const Ref<CompanionButton> button : m_buttons) {
        button->SetAbButtonActive(HasJoined(button->Name()));
        button->SetSpriteAbButtonByLevelUp();
    }
}

void Companions::UpdateStateAb() {
    UpdateButtons(kCurtainTime);
}

void Companions::UpdateButtons(float curtainTime) {
    for (const Ref<CompanionButton> button : m_buttons) {
        const NameAb name = button->Name();
        const bool hasJoined = HasJoined(name);
        // The wizard with no steps to undo gets the plain curtain, without a number, and his cover
        // doesn't sparkle.
        const bool hasNothingToDo = name == NameAb::VIZARD && !m_board.undo().HasSteps();
        const int cooldown = hasJoined ? m_cooldowns.Of(name) : 0;
        button->SetAbCooldownLabelVisible(cooldown, hasJoined && hasNothingToDo, curtainTime);
        button->UpdateCover(hasJoined && !hasNothingToDo && cooldown == 0);
    }
}

void Companions::SetAbButtonCooldownLabel(NameAb name) {
    m_cooldowns.Start(name);
    UpdateStateAb();
}

void Companions::ReduceAbCooldown() {
    m_cooldowns.CountPlayedCard();
    UpdateStateAb();
}

void Companions::ClearCooldowns() {
    m_cooldowns.Clear();
    UpdateStateAb();
}

// The press

void Companions::ButtonPress(NameAb name) {
    if (!m_board.TakesButtonPresses()) {
        return;
    }
    // While `m_onUseAbAction` is set, presses are swallowed, except one on the archer while she
    // aims, which calls her off.
    if (m_board.locks().m_onUseAbAction) {
        if (name == NameAb::ELVE && m_board.locks().m_inArcherActionState) {
            WithdrawArcher();
        }
    } else if (name == NameAb::VIZARD) {
        WizardButtonClick();
    } else if (ClickOnAbButton(name)) {
        ShowAbCharacterAction(name);
    }
}

/// Calls off an aim that `TutorialClickOnAb` began.
void Companions::WithdrawArcher() {
    const std::string_view character = KindOf(NameAb::ELVE).character;
    // The count goes into the profile first, because the button's label reads it from there.
    Profile().SetAbCount(character, 1);
    ButtonOf(NameAb::ELVE)->SetAbCountOnButton(character);
    m_archer->CancelAim();
    m_newcomer->HideArcher();
}

void Companions::WizardButtonClick() {
    const InputLocks& locks = m_board.locks();
    // Unlike the others, the wizard gives no message when he is resting or has nothing to undo;
    // the press is just ignored.
    const bool isTooSoon = Globals.gTimeToLockUndo > 0 || m_cooldowns.Of(NameAb::VIZARD) > 0;
    if (!locks.m_actionAb && !locks.m_onUndoAction && !isTooSoon && m_board.undo().HasSteps()) {
        ShowAbCharacterAction(NameAb::VIZARD);
    }
}

bool Companions::ClickOnAbButton(NameAb name) {
    if (m_board.cards().IsEmpty() || m_newcomer->IsWithdrawing()) {
        return false;
    }
    if (m_cooldowns.Of(name) > 0) {
        StartTutorial("cool_down");
        return false;
    }
    return true;
}

// The checks run from the broadest to the narrowest: table state, an ability already under way, a
// missing target for the archer, then stamina. Stamina is only checked here; the charge comes when
// the ability itself starts.
void Companions::ShowAbCharacterAction(NameAb name) {
    PlaySound(kButtonClickSound);
    InputLocks& locks = m_board.locks();
    if (m_board.GetState() == GameState::WIN_GOLEM || locks.m_unlockLocerkAction || locks.m_flyingFireBall) {
        return;
    }
    if (locks.m_actionAb) {
        // A second press on the archer while she aims calls the aim off. In her tutorial it does
        // nothing.
        if (name == NameAb::ELVE && locks.m_inArcherActionState && !m_isAbTutorialShow) {
            m_archer->CancelAim();
        }
    } else if (name == NameAb::ELVE && !m_archer->HasTarget()) {
        StartMessage(kNoTargetText);
    } else if (!IsFree(name) && !CheckEnoughStanina(name)) {
        m_board.StartStoreDialog("StoreStaminaDialog");
    } else {
        locks.m_actionAb = true;
        // Only ever raises the undo lock, so that another companion's press can't clear one
        // already set.
        locks.m_onUndoAction |= name == NameAb::VIZARD;
        locks.m_beduinAction = name == NameAb::BEDUIN;
        CreateParticlesActionAb(name);
    }
}

void Companions::TutorialClickOnAb(std::string_view abName) {
    const std::optional<NameAb> name = CompanionByCharacter(abName);
    if (!myassert(name.has_value(), abName)) {
        return;
    }
    ShowAbCharacterAction(*name);
    // After a refused press nothing would ever clear it.
    m_board.locks().m_onUseAbAction = m_board.locks().m_staminaMoveToAb;
    SetAbButtonCooldownLabel(*name);
}

// Stamina

bool Companions::IsFree(NameAb name) const {
    return m_isAbTutorialShow && name != NameAb::VIZARD;
}

bool Companions::CheckEnoughStanina(NameAb name) const {
    return Profile().IsHaveStamina(AbilityCost(name));
}

// The dwarf, guard, triton and wizard call this as their ability starts, so a use dropped earlier
// by `DropUseOutsidePlay` has cost them nothing. A free use clears the tutorial flag, which makes
// the next one cost stamina again.
void Companions::ChangeStaminaAfterUsedAb(NameAb name) {
    if (IsFree(name)) {
        m_countSpentStaminaForAb = 0;
        m_isAbTutorialShow = false;
    } else {
        m_countSpentStaminaForAb = AbilityCost(name);
        Profile().ChangeStaminaCount(static_cast<float>(-m_countSpentStaminaForAb), true, true);
    }
}

void Companions::RefundStamina() {
    // The amount is zeroed as it is read, so a second call pays nothing back.
    if (const int spent = std::exchange(m_countSpentStaminaForAb, 0); spent > 0) {
        Profile().ChangeStaminaCount(static_cast<float>(spent), true, true);
    }
}

// From the press to the ability

void Companions::CreateParticlesActionAb(NameAb name) {
    // Stays set for the whole flight. It is set within the press itself, which lets
    // `TutorialClickOnAb` tell straight afterwards whether the press was accepted.
    m_board.locks().m_staminaMoveToAb = true;
    PlaySound("stamina_fly");
    const Ref<Node> particle = m_board.Spawn("particles/start_action_ab", m_board.m_overInterfaceLayer);
    particle->SetPosition(m_board.topBar().m_buyManaButton->node()->Position());

    const Bezier path = CommonFunctions::CalcBezierPath(particle->Position(), ButtonOf(name)->node()->Position(),
                                                        kStaminaFlightBend, 1);
    // A positive time from the obstacles replaces the usual one second.
    const float obstaclesNeed = m_board.obstacles().m_timeFlyingStaminaFromAb;
    Tween::Move(particle, path, obstaclesNeed > 0 ? obstaclesNeed : kStaminaFlightTime)
        .Ease(Ease::InCubic)
        .OnComplete([this, particle, name] {
            CommonFunctions::StopAllParticleSystems(particle, 0, false);
            DestroyLater(particle, kStaminaAfterglow);
            m_board.locks().m_staminaMoveToAb = false;
            CreateAbObject(name);
        });
}

void Companions::CreateAbObject(NameAb name) {
    // The game may have left play during the flight, so the state is checked again before anything
    // is spawned.
    if (DropUseOutsidePlay()) {
        return;
    }
    ButtonOf(name)->Flash();
    if (name == NameAb::VIZARD) {
        StartWizardAction(m_board);
        return;
    }

    const Ref<Node> object = m_board.Spawn(Format("effects/{0}_ab", KindOf(name).key), m_board.hud().GameHud());
    m_companionAbObj = object;
    object->SetPosition(ButtonOf(name)->node()->Position());
    object->SetSorting("HudLayer", kAbilityOrder);
    object->SetAlpha(0);
    const Tween fade = Tween::Alpha(object, 1, kAbilityFadeTime);
    // The archer enters her state at once but draws the bow only when the fade is over. The others
    // wait for the fade and then play the clip.
    if (name == NameAb::ELVE) {
        m_archer->StartArcherState();
        fade.OnComplete([this] { m_archer->DrawBow(); });
    } else {
        // Captures the object itself, since `EndAbility` empties `m_companionAbObj`.
        fade.OnComplete([object] { PlayAbilityClip(object); });
    }
}

/// The object stays for twice its clip's length, so that its sparks can settle.
void Companions::PlayAbilityClip(Ref<Node> abilityObject) {
    const Ref<Animator> animator = abilityObject->Get<Animator>();
    animator->SetTrigger("action");
    const float length = CommonFunctions::GetAnimLength(animator, "action");
    // A clip of 1.5 s keeps the object for 3 s.
    DestroyLater(abilityObject, 2 * length);
}

void Companions::StartAbilitiAction(NameAb name) {
    const CompanionKind& kind = KindOf(name);
    // The archer has been paid by now, so her arrow flies whatever has happened since.
    if (!kind.action || (name != NameAb::ELVE && DropUseOutsidePlay())) {
        return;
    }
    // Using the ability counts as having seen its tutorial, so `CheckNeedStartAbTutorial` won't
    // bring it up later.
    SetAbTutorialDone(name);
    kind.action(m_board);
    // Lifts this lock on its own after 0.3 s. The guard's sword still flies then, and `m_actionAb`
    // holds off other abilities until his `EndAbility`.
    m_board.Later(0.3f, [this] { m_board.locks().m_onUseAbAction = false; });
}

// Returns true when the use was dropped, and the caller must then stop.
bool Companions::DropUseOutsidePlay() {
    if (m_board.GetState() == GameState::PLAY) {
        return false;
    }
    // `EndAbility` leaves this lock alone, because the wizard calls it before his undo has even
    // begun. A dropped use therefore has to clear it here.
    m_board.locks().m_onUndoAction = false;
    EndAbility();
    return true;
}

void Companions::EndAbility() {
    InputLocks& locks = m_board.locks();
    locks.m_actionAb = false;
    locks.m_onUseAbAction = false;
    locks.m_beduinAction = false;
    // Lets go of the reference only; the object lives on until the timer set in `PlayAbilityClip`.
    m_companionAbObj = {};
}

// Tutorials

void Companions::CheckNeedStartAbTutorial() {
    // The tutorial presses the button for the player, and that press must not be refused.
    if (m_isAbTutorialShow || IsTutorialOpen() || m_board.IsBusy() || m_board.cards().IsEmpty()) {
        return;
    }
    for (const CompanionKind& kind : CompanionKinds()) {
        // An empty `stuckTutorialLevel` equals no level, so the wizard and the dwarf are never due
        // here. The other levels differ, so one call opens at most one tutorial. Moves are
        // searched for only once a companion is due.
        const bool isDue = kind.stuckTutorialLevel == Profile().GetLevelUp() && !IsAbTutorialDone(kind.name);
        if (isDue && m_board.hints().GetAvailableMoves().empty()) {
            StartAbTutorial(kind.name);
        }
    }
}

void Companions::StartAbTutorial(NameAb name) {
    // Makes the coming use free through `IsFree`, and keeps `CheckNeedStartAbTutorial` from
    // opening another tutorial until that use is settled.
    m_isAbTutorialShow = true;
    StartTutorial(KindOf(name).character);
    // Marked on opening, not on use, so the same tutorial isn't due again.
    SetAbTutorialDone(name);
}
