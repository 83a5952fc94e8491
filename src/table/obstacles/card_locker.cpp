#include "table/obstacles/card_locker.h"

#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/mechanics/crystals.h"
#include "table/obstacles/mechanics/feeding.h"
#include "table/obstacles/mechanics/stones.h"
#include "table/obstacles/obstacles.h"
#include "table/testers/testers.h"

#include <cmath>

REGISTER_COMPONENT(CardLocker);

namespace {

constexpr float kShakeReach = 10;
constexpr float kShakeTime = 0.15f;

}  // namespace

void CardLocker::Load(const Properties& properties) {
    properties.Read("coral-fishes", m_coralFishes);
}

void CardLocker::Init(CardLockerType type, std::string_view nameFromXML, int renderQ, Ref<GameBoard> board) {
    m_type = type;
    m_nameFromXML = nameFromXML;
    m_renderQueue = renderQ;
    m_board = board;
    m_rootObj = node()->Find("root");
    m_anim = node()->Get<Animator>();
    m_collider = node()->Get<BoxCollider>();
    myassert(m_rootObj && m_anim && m_collider, "The obstacle's template lacks a part");

    m_health = StartingHealth(nameFromXML);
    m_forceLocker = nameFromXML == "coral_fish_force";
    if (Kind().init) {
        Kind().init(this);
    }
}

GameBoard& CardLocker::Board() const {
    return *m_board;
}

void CardLocker::LockCard(Ref<Card> card) {
    m_lockedCard = card;
    card->m_cardLocker = this;
    card->m_needInheritPosToLocker = Kind().Has(LockerTrait::kFollowsCard);
}

void CardLocker::ReleaseCard() {
    if (m_lockedCard) {
        m_lockedCard->m_cardLocker = {};
    }
    m_lockedCard = {};
}

void CardLocker::DestroyAfter(float seconds) {
    After(seconds, [this] { node()->Destroy(); });
}

bool CardLocker::IsFollowingCard() const {
    return m_lockedCard && m_lockedCard->m_needInheritPosToLocker && !m_disable;
}

/// The card's clips move its picture, and whatever lies on it goes along.
void CardLocker::LateUpdate() {
    if (IsFollowingCard()) {
        const Ref<Node> picture = m_lockedCard->CardImage()->node();
        m_rootObj->SetPosition(picture->Position());
        m_rootObj->SetAngle(picture->Angle());
    }
}

bool CardLocker::OnAnimationEvent(std::string_view call, std::string_view /*argument*/) {
    if (call != "UnlockStonesAction") {
        return false;
    }
    if (m_board) {
        UnlockStoneLockers(Board(), Position());
    }
    if (m_type == CardLockerType::CRYSTAL_HAMMER) {
        MakeCrystallHammerAction(this);
    }
    return true;
}

// Look

void CardLocker::Show() {
    if (!m_wasShown) {
        m_wasShown = true;
        Play(Kind().show ? Kind().show(this) : "show");
    }
}

void CardLocker::InitRune(ColorRune color) {
    m_colorRune = color;
    m_anim = m_rootObj->Children().front()->Get<Animator>();
}

float CardLocker::Play(std::string_view trigger) {
    m_anim->SetTrigger(trigger);
    return ClipLength(trigger);
}

float CardLocker::ClipLength(std::string_view clip) const {
    return m_anim->ClipLength(clip).value_or(0);
}

void CardLocker::SetRenderOrderBySibling() {
    SetRenderOrder(CommonFunctions::GetSortingOrderFromSibling(node()->SiblingIndex()));
}

void CardLocker::SetRenderOrder(int order) {
    node()->SetSorting(kCardsLayer, order);
}

void CardLocker::StartSpecialSound(std::string_view loop, float delay) {
    m_specialSound = PlaySound(loop, delay, true);
}

void CardLocker::StopSpecialSound() {
    if (m_specialSound) {
        m_specialSound->Stop();
    }
    m_specialSound = {};
}

// Hits

void CardLocker::MakeUnlockAction(float delay) {
    if (m_disable || m_isDestroyed) {
        return;
    }
    Board().testers().SetTesterDelayTime();
    if (delay > 0) {
        m_unlockDelay.Cancel();
        m_unlockDelay = After(delay, [this] { MakeUnlockAction(); }).While(Board().attempt());
    } else {
        TakeHit();
    }
}

/// It counts as broken while its kind's rule runs, so that whatever the rule sets going passes it over.
void CardLocker::TakeHit() {
    m_onBreakeLockAction = true;
    m_disable = true;
    const Hit hit = Kind().hit ? Kind().hit(this) : Hit{};
    const float clipLength = hit.trigger.empty() ? 0 : Play(hit.trigger);
    if (hit.kept) {
        m_disable = false;
        m_onBreakeLockAction = !hit.ready;
        return;
    }
    m_wasShown = true;
    if (Kind().Has(LockerTrait::kLetsGo)) {
        DisableBoxCollider();
    }
    m_timeToRemove = clipLength + Kind().lingers;
    Board().obstacles().RemoveCardLocker(this, clipLength);
}

// Taps

void CardLocker::MakeClickOnLocker(bool inArcherState) {
    if (inArcherState && Kind().Has(LockerTrait::kStopsArrows)) {
        StartTutorial("shot_arrow_to_locker");
    } else {
        MakeUnicalActionOnClick();
    }
}

void CardLocker::MakeUnicalActionOnClick() {
    if (!Kind().Has(LockerTrait::kFed) || m_onBreakeLockAction || !Board().cards().Contains(m_lockedCard) ||
        !Board().cards().IsCardAvailable(m_lockedCard, {.needSkipOnOpen = true})) {
        return;
    }
    Feeding& feeding = Board().obstacles().feeding();
    if (feeding.CanFeed(this)) {
        feeding.FlyCardFromDeckToLocker(this);
    } else {
        m_lockedCard->StartUnavailableAction();
        MakeUnavailableAction();
    }
}

void CardLocker::MakeUnavailableAction() {
    if (!m_shake.IsRunning()) {
        m_shake = Tween::Value(this, 0, 2 * engine::kPi, kShakeTime,
                               [this](float phase) { m_rootObj->SetLocalX(kShakeReach * std::sin(phase)); });
    }
}

bool CardLocker::IsPointIn(Vec2 screenPoint) const {
    const Vec2 offset = Screen::ToWorld(screenPoint) - node()->ToWorld(m_collider->Offset());
    const Vec2 half = m_collider->Size() * node()->WorldScale() / 2;
    return std::abs(offset.x) <= std::abs(half.x) && std::abs(offset.y) <= std::abs(half.y);
}

bool CardLocker::IsIntersectedByCard(Ref<Card> otherCard) const {
    return m_collider->Touches(otherCard->Collider());
}
