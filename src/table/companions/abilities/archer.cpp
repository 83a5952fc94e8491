/*
 * Lets the player aim at an uncovered card and shoots it off the table. Starting raises the aiming
 * flag, marks the targets and charges the stamina; after that, either a cancel refunds it, or a
 * click turns the bow and sets off its shot animation. The arrow then flies from card to card
 * until its hits are used up or no free card is left. Both ways out meet in PutBowAway, which
 * destroys the bow and ends the ability.
 */
#include "table/companions/abilities/archer.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/scoring/combo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kRestingAngle = 45;
constexpr float kTurnTime = 0.2f;
constexpr float kArrowSpeed = 1300;
constexpr float kCancelTime = 1;
constexpr float kAfterShotTime = 0.5f;
constexpr UpperCardsOptions kInSight{.needSwampCard = true, .needSkipOnOpen = true};

float AngleOf(Vec2 direction) {
    // Counted from the x axis: (1, 1) gives 45, the resting angle, and (0, 1) gives 90.
    return engine::Degrees(std::atan2(direction.y, direction.x));
}

float GetSpeedArrow(float distaniton) {
    // A flight of 650 takes half a second.
    return distaniton / kArrowSpeed;
}

}  // namespace

// The aim

bool Archer::HasTarget() const {
    // Obstacles are left out of this search because the test below judges them: a card with its
    // own obstacle counts only if that one is disabled, and another card only if no obstacle
    // overlaps it.
    const UpperCardsOptions underAnyObstacle{.needLockedCards = true, .needSwampCard = true, .needSkipOnOpen = true};
    return std::ranges::any_of(m_board.cards().GetUpperCards(underAnyObstacle), [this](Ref<Card> card) {
        return card->m_cardLocker ? card->m_cardLocker->m_disable : !m_board.obstacles().CheckOverlapsCard(card);
    });
}

void Archer::StartArcherState() {
    m_board.companions().AbilityObject()->SetAngle(kRestingAngle);
    m_board.locks().m_inArcherActionState = true;
    SetFocusAvalibleCardForArcher(true);
    m_board.companions().ChangeStaminaAfterUsedAb(NameAb::ELVE);
}

void Archer::DrawBow() const {
    // A quick player has picked a card before the bow is fully there.
    if (m_board.locks().m_inArcherActionState) {
        m_board.companions().AbilityObject()->Get<Animator>()->SetTrigger("charge");
    }
}

void Archer::FollowTargets() {
    // Marks are made anew only when the targets differ from those marked, not on every call.
    if (m_board.locks().m_inArcherActionState && Targets() != m_marked) {
        SetFocusAvalibleCardForArcher(true);
    }
}

std::vector<Ref<Card>> Archer::Targets() const {
    std::vector<Ref<Card>> cards = m_board.cards().GetUpperCards(kInSight);
    std::erase_if(cards, [this](Ref<Card> card) {
        return Obstacles::IsCardLockByCardLocker(card) || m_board.obstacles().CheckOverlapsCard(card);
    });
    return cards;
}

/// Greys the uncovered cards that an obstacle shields from the arrow, and marks the others.
void Archer::SetFocusAvalibleCardForArcher(bool state) {
    RemoveMarks();
    for (const Ref<Card> card : m_board.cards().GetUpperCards(kInSight)) {
        // With `state` off, the uncovered cards get their normal colour back and no marks are
        // made.
        if (!state) {
            card->SetAvailableColor();
        } else if (Obstacles::IsCardLockByCardLocker(card)) {
            card->SetUnavailableColor();
        }
    }
    m_marked = state ? Targets() : std::vector<Ref<Card>>();
    for (const Ref<Card> card : m_marked) {
        card->SetAvailableColor();
        m_marks.push_back(m_board.Spawn("effects/target_mark", card->node()));
    }
}

void Archer::RemoveMarks() {
    for (const Ref<Node> mark : std::exchange(m_marks, {})) {
        // A mark hangs on its card's node, so it may already be gone along with the card.
        if (mark) {
            mark->Destroy();
        }
    }
}

void Archer::EndAim() {
    m_board.locks().m_inArcherActionState = false;
    RemoveMarks();
}

void Archer::CancelAim() {
    EndAim();
    m_board.companions().RefundStamina();
    PutBowAway(kCancelTime);
}

// The shot

void Archer::ArcherStateClickOnCard(Ref<Card> nearestCard) {
    EndAim();
    // The card and its place wait here for CreateArrow, since the bow has to turn first and then
    // play its shot.
    m_nearestCardtoArcher = nearestCard;
    m_aimedAt = nearestCard->node()->Position();
    const Ref<Node> bow = m_board.companions().AbilityObject();
    Tween::Rotate(bow, AngleOf(m_aimedAt - bow->Position()), kTurnTime).OnComplete([this, bow] { TakeShot(bow); });
}

/// A shot is one step of the combo, however many cards it hits.
void Archer::TakeShot(Ref<Node> bow) {
    const Ref<Animator> animator = bow->Get<Animator>();
    animator->SetTrigger("take_shot");
    m_board.Later(CommonFunctions::GetAnimLength(animator, "take_shot"), [this] {
        // The level may have ended while the animation ran.
        if (!m_board.HasLevelEnded()) {
            m_board.combo().CalcScoresCount();
        }
    });
}

void Archer::CreateArrow() {
    const Ref<Node> arrow = m_board.Spawn("effects/arrow", m_board.m_overInterfaceLayer);
    arrow->SetPosition(m_board.companions().AbilityObject()->Position());
    MoveArrowToCards(arrow, std::exchange(m_nearestCardtoArcher, {}), m_aimedAt, AbilityLevel(NameAb::ELVE));
}

void Archer::MoveArrowToCards(Ref<Node> arrow, Ref<Card> target, Vec2 place, int arrowHeals) {
    // Measured from where the arrow is now, so each further leg starts at the card just hit.
    const Vec2 way = place - arrow->Position();
    arrow->SetAngle(AngleOf(way));
    Tween::Move(arrow, place, GetSpeedArrow(way.Length())).OnComplete([this, arrow, target, arrowHeals] {
        // The target may be gone by now. The arrow has still flown to the stored place and can go
        // on from there.
        if (target) {
            MakeShotAction(m_board, target);
        }
        // `arrowHeals` counts the hits left, this one included. Starting at 3, the arrow flies on
        // with 2 and then 1, three cards in all; starting at 1, it stops after its first.
        if (const Ref<Card> next = arrowHeals > 1 ? NextCardFromArrow() : Ref<Card>()) {
            MoveArrowToCards(arrow, next, next->node()->Position(), arrowHeals - 1);
        } else {
            DestroyArrow(arrow);
        }
    });
}

Ref<Card> Archer::NextCardFromArrow() const {
    // Moving cards count as cover here, so the arrow doesn't pick a card that another one is still
    // passing over.
    std::vector<Ref<Card>> free =
        m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnFly = true, .needSkipOnOpen = true});
    std::erase_if(free, [](Ref<Card> card) { return card->m_cardLocker || card->m_onFly; });
    return free.empty() ? Ref<Card>() : CommonFunctions::PickRandom(free, 1).front();
}

void Archer::DestroyArrow(Ref<Node> arrow) {
    arrow->Destroy();
    m_board.hints().Clear();
    PutBowAway(kAfterShotTime, [this] { m_board.companions().SetAbButtonCooldownLabel(NameAb::ELVE); });
}

void Archer::PutBowAway(float seconds, Tween::Call afterwards) {
    const Ref<Node> bow = m_board.companions().AbilityObject();
    // Stops a fade-in or turn that is still under way, so that it can't work against the fade-out.
    Tween::CancelAllOf(bow);
    Tween::Alpha(bow, 0, seconds).OnComplete([this, bow, afterwards = std::move(afterwards)] {
        bow->Destroy();
        SetFocusAvalibleCardForArcher(false);
        m_board.companions().EndAbility();
        if (afterwards) {
            afterwards();
        }
    });
}
