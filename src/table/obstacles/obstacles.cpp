/*
 * Keeps the list of obstacles on the table and answers who covers whom, for cards and obstacles
 * alike. A layout's slot or a card gets its obstacle through `Create`, which puts it in the list;
 * `RemoveCardLocker` takes it out at once and opens the cards beneath it later.
 * `CheckNeedBreakLock` looks for obstacles that no card covers any more and starts the action of
 * their kind. The mechanics made in the constructor share the same board, and they lock buttons
 * and taps through counted holds, each of which needs its release.
 */
#include "table/obstacles/obstacles.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_info.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/mechanics/card_effects.h"
#include "table/obstacles/mechanics/feeding.h"
#include "table/obstacles/mechanics/spines.h"
#include "table/obstacles/mechanics/target_choice.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/scoring/level_end.h"
#include "table/testers/testers.h"

#include <algorithm>
#include <cmath>

namespace {

/// A broken obstacle's object stays this long, for its particles to settle.
constexpr float kDestroyDelay = 5;
/// A card starts to turn this long before its obstacle has quite gone.
constexpr float kEarlyOpening = 0.5f;
constexpr float kFadeTime = 0.3f;
// Each obstacle starts to fade a little after the one before it: with ten of them, the last starts
// at 0.45 seconds and is gone at 0.75.
constexpr float kHideStagger = 0.05f;
// Measured on each axis by itself, so an offset of (4, 4) still counts as the same place, while
// (5, 0) doesn't.
constexpr float kSamePlace = 5;

// Compares places among siblings, not sorting orders, so the answer means something only for two
// children of the same layer.
bool LiesAbove(Ref<Node> upper, Ref<Node> lower) {
    return upper->SiblingIndex() >= lower->SiblingIndex();
}

// A disabled obstacle covers nothing, even while its object is still on the table and fading.
bool Covers(Ref<CardLocker> locker, Ref<Card> card) {
    return !locker->m_disable && locker->IsIntersectedByCard(card) && LiesAbove(locker->node(), card->node());
}

}  // namespace

Obstacles::Obstacles(GameBoard& board)
    : m_board(board), m_shows(std::make_unique<LockerShows>(board)), m_feeding(std::make_unique<Feeding>(board)),
      m_waterGroups(std::make_unique<WaterGroups>(board)), m_choice(std::make_unique<TargetChoice>(board)),
      m_spines(std::make_unique<Spines>(board)) {}

// Defined here, where the mechanics are complete types; the header only declares them, and
// `unique_ptr` can't delete an incomplete type.
Obstacles::~Obstacles() = default;

void Obstacles::Reset() {
    m_cardLockers.clear();
    m_buttonHolds = 0;
    m_tapHolds = 0;
    m_timeFlyingStaminaFromAb = 0;
    m_shows->Reset();
    m_waterGroups->Reset();
    m_choice->Reset();
    m_spines->Reset();
}

// What is on the table

bool Obstacles::Contains(Ref<CardLocker> locker) const {
    return std::ranges::count(m_cardLockers, locker) > 0;
}

// Returns a copy, so the caller may break or remove obstacles while walking it.
Lockers Obstacles::GetLockersByType(CardLockerType type) const {
    Lockers lockers = m_cardLockers;
    std::erase_if(lockers, [type](Ref<CardLocker> locker) { return locker->Type() != type; });
    return lockers;
}

std::vector<Ref<Card>> Obstacles::GetCardsByType(CardTypes type) const {
    std::vector<Ref<Card>> cards = m_board.cards().AllCards();
    std::erase_if(cards, [type](Ref<Card> card) { return card->Type() != type; });
    return cards;
}

Ref<CardLocker> Obstacles::GetLockerOnPos(CardLockerType lockerType, Vec2 position) const {
    for (const Ref<CardLocker> locker : GetLockersByType(lockerType)) {
        const Vec2 offset = locker->Position() - position;
        if (std::abs(offset.x) < kSamePlace && std::abs(offset.y) < kSamePlace) {
            return locker;
        }
    }
    return {};
}

Column Obstacles::GetLockerColumn(Ref<CardLocker> locker) const {
    const int index = m_board.columns().IndexOf(locker->node());
    return index < 0 ? Column() : m_board.columns().All()[index];
}

int Obstacles::GetMaxOrderIdOnField() const {
    // Starting at 0, the result is 0 for an empty table and never negative.
    int order = 0;
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        order = std::max(order, card->GetRenderOrder());
    }
    for (const Ref<CardLocker> locker : m_cardLockers) {
        order = std::max(order, locker->GetRenderOrder());
    }
    return order;
}

// Who covers whom

bool Obstacles::CoversCard(Ref<Card> card, bool openKindsCover) const {
    return std::ranges::any_of(m_cardLockers, [&](Ref<CardLocker> locker) {
        // Without `openKindsCover`, an obstacle that keeps its own card face up is left out,
        // whatever it lies on.
        return (openKindsCover || !locker->NeedOpenCardWhenLock()) && Covers(locker, card);
    });
}

bool Obstacles::IsCardLockByCardLocker(Ref<Card> card) {
    return card->m_cardLocker && !card->m_cardLocker->m_disable;
}

bool Obstacles::IsCardLockByCardLocker(Ref<Card> card, const std::vector<CardLockerType>& ignored) const {
    const auto isIgnored = [&](Ref<CardLocker> locker) { return std::ranges::count(ignored, locker->Type()) > 0; };
    // The card's own obstacle is asked about first: if its kind is ignored, the answer is no
    // before any overlap is looked at.
    if (card->m_cardLocker && isIgnored(card->m_cardLocker)) {
        return false;
    }
    if (IsCardLockByCardLocker(card)) {
        return true;
    }
    for (const Ref<CardLocker> locker : m_cardLockers) {
        if (locker->m_disable || !LiesAbove(locker->node(), card->node())) {
            continue;
        }
        if (isIgnored(locker) || locker->IsIntersectedByCard(card)) {
            return !isIgnored(locker);
        }
    }
    return false;
}

bool Obstacles::CheckOverlapsCard(Ref<Card> card) const {
    const auto touching = std::ranges::find_if(m_cardLockers, [card](Ref<CardLocker> locker) {
        return !locker->m_disable && locker->IsIntersectedByCard(card);
    });
    // Goes by sorting order, unlike `Covers`, which goes by the place among siblings.
    return touching != m_cardLockers.end() && (*touching)->GetRenderOrder() > card->GetRenderOrder();
}

bool Obstacles::IsFreed(Ref<CardLocker> locker) const {
    // Cards that are being reshuffled count as moving, but they only turn on the spot.
    const bool cardsStayPut = m_board.locks().m_beduinAction;
    return std::ranges::none_of(m_board.cards().AllCards(), [&](Ref<Card> card) {
        // A card in flight no longer holds down the obstacle it came from, so that obstacle can be
        // freed before the card has landed.
        return (cardsStayPut || !card->m_onFly) && locker->IsIntersectedByCard(card) &&
               LiesAbove(card->node(), locker->node());
    });
}

bool Obstacles::IsCardLockerUpper(Ref<CardLocker> locker) const {
    // These two kinds count as uncovered even in the middle of their action; the others have to be
    // idle.
    const bool countsWhileActing =
        locker->Type() == CardLockerType::CARD_BUBBLE || locker->Type() == CardLockerType::FLAMINGO;
    return (countsWhileActing || !locker->m_onBreakeLockAction) && IsFreed(locker);
}

bool Obstacles::IsAllLockersUpper() const {
    // True for a table without obstacles.
    return std::ranges::all_of(m_cardLockers, [this](Ref<CardLocker> locker) { return IsCardLockerUpper(locker); });
}

// Coming and going

Ref<CardLocker> Obstacles::AddCardLocker(const CardInfo& slot) {
    const CardLockerType type = CommonFunctions::GetCardLockerTypeByName(slot.m_cardName);
    Ref<Card> card;
    // The card has to be made before the obstacle: `Create` adds to the top of the layer, and so
    // the obstacle ends up above its card.
    if (IsNeedLockedCard(type)) {
        card = m_board.cards().AddCard(slot.m_cardName, slot.m_centerPos, slot.m_angle, slot.m_renderQueue);
    }
    const Ref<CardLocker> locker = Create(type, slot.m_cardName, slot.m_renderQueue);
    if (!locker) {
        return {};
    }
    const Ref<Node> node = locker->node();
    node->SetLocalPosition(slot.m_centerPos);
    // The slot's scale multiplies the template's own: a template at 0.8 in a slot at 1.5 comes out
    // at 1.2.
    node->SetScale(node->Scale() * slot.m_scale);
    node->SetAngle(type == CardLockerType::FISH ? 0 : slot.m_angle);
    if (card) {
        locker->LockCard(card);
        // The obstacle's kind decides whether the card it holds lies face up or face down.
        card->SetOpened(locker->NeedOpenCardWhenLock());
    }
    return locker;
}

Ref<CardLocker> Obstacles::Create(CardLockerType type, std::string_view imageStr, int renderQueue) {
    const std::string path = LoadLockerTemplate(imageStr);
    // A name without a template gives none quietly, while a template that holds no obstacle also
    // trips the assertion.
    if (path.empty()) {
        return {};
    }
    const Ref<CardLocker> locker = Instantiate<CardLocker>(path, m_board.m_cardsLayer);
    if (!myassert(bool(locker), path + " is no obstacle")) {
        return {};
    }
    locker->Init(type, imageStr, renderQueue, &m_board);
    return m_cardLockers.emplace_back(locker);
}

Ref<CardLocker> Obstacles::PutOnCard(Ref<Card> card, std::string_view nameLocker) {
    const Ref<CardLocker> locker =
        Create(CommonFunctions::GetCardLockerTypeByName(nameLocker), nameLocker, card->m_renderQueue);
    // `Create` has put the obstacle on top of everything, so it is moved down to just above its
    // card. With the card at 7 it goes to 8, and whatever covered the card now covers the obstacle
    // too.
    locker->node()->SetSiblingIndex(card->node()->SiblingIndex() + 1);
    locker->node()->SetPosition(card->node()->Position());
    locker->node()->SetAngle(card->node()->Angle());
    locker->SetRenderOrder(card->GetRenderOrder() + 2);
    locker->LockCard(card);
    RebuildColumnsSoon();
    return locker;
}

void Obstacles::TransformCardInCardLocker(Ref<Card> card, std::string_view nameLocker) {
    // Callers may come late, after the card has been played or the level has ended, so both are
    // checked before anything is made.
    if (m_board.cards().Contains(card) && !m_board.levelEnd().HasStarted()) {
        PutOnCard(card, nameLocker)->Show();
    }
}

void Obstacles::RebuildColumnsSoon() const {
    m_board.Later(0.1f, [this] { m_board.columns().BuildCardColumns(); });
}

void Obstacles::TakeOffTable(Ref<CardLocker> locker) {
    std::erase(m_cardLockers, locker);
    m_board.columns().RemoveLocker(locker->node());
}

void Obstacles::RemoveCardLocker(Ref<CardLocker> locker, float cantBeUpperTime) {
    // Only an obstacle still in the list sets the time on its card. A `cantBeUpperTime` of 2 keeps
    // the card closed for 1.5 seconds, and 0.3 gives 0, not a negative time.
    if (Contains(locker) && locker->LockedCard()) {
        locker->LockedCard()->m_cantBeUpperTime = std::max(0.0f, cantBeUpperTime - kEarlyOpening);
    }
    // Off the list at once, it stops covering cards in every test that walks the list, though its
    // object stays for the animation.
    TakeOffTable(locker);
    Tween::Delayed(locker, locker->TimeToRemove(), [this, locker] {
        locker->DisableBoxCollider();
        locker->DestroyAfter(kDestroyDelay);
        // The cards beneath are opened only when the obstacle has played out, not when it leaves
        // the list.
        OpenUncoveredCards();
    }).While(m_board.attempt());
}

void Obstacles::Discard(Ref<CardLocker> tool) {
    // Disabled before the fade, so the cover tests pass over it from this moment.
    tool->m_disable = true;
    Tween::Alpha(tool->node(), 0, kFadeTime);
    RemoveCardLocker(tool);
}

void Obstacles::AttachScoopToCardLayer(Ref<CardLocker> tool) const {
    m_board.testers().SetTesterDelayTime();
    // Both orders are raised: the cover tests go by the place among siblings, and drawing goes by
    // the sorting order, which has to exceed the highest on the table.
    tool->node()->SetAsLastSibling();
    tool->SetRenderOrder(GetMaxOrderIdOnField() + 1);
    tool->Show();
}

// What the table tells them

void Obstacles::CheckNeedBreakLock() {
    const auto isIdle = [this](Ref<CardLocker> locker) { return Contains(locker) && !locker->m_onBreakeLockAction; };
    // Chosen from a copy, and all before the first action starts. An obstacle that is uncovered
    // only by one of these actions has to wait for another check.
    Lockers freed = m_cardLockers;
    std::erase_if(freed, [&](Ref<CardLocker> locker) {
        return !IsNeedCheckBreakLock(locker->Type()) || !isIdle(locker) || !IsFreed(locker);
    });
    // An action may start, break or remove those after it, and may even end the level.
    for (const Ref<CardLocker> locker : freed) {
        // Asked again before each one, since a nested check may already have started this obstacle
        // or an earlier action may have removed it.
        if (IsInPlay() && isIdle(locker)) {
            locker->Kind().freed(locker);
        }
    }
}

void Obstacles::CheckNeedUnlockCloseCards(Ref<Card> card) const {
    // Only these three kinds of card have obstacles bound to them across the whole board; for
    // other cards nothing happens.
    switch (card->Type()) {
    case CardTypes::ICE:
        CheckNeedBreakSnowByTurn(m_board);
        break;
    case CardTypes::WATER:
        CheckNeedBreakWaterfall(m_board);
        break;
    case CardTypes::CARD_ENERGY:
        CheckNeedBreakCardEnergyClose(m_board);
        break;
    default:
        break;
    }
}

void Obstacles::HideLockers() {
    // An open choice is called off first, so that no tool is left waiting for a press while the
    // table fades.
    m_choice->Reset();
    m_shows->StopLoopedSound();
    StopLockersSpecialSounds();
    float delay = 0;
    for (const Ref<CardLocker> locker : m_cardLockers) {
        CommonFunctions::StopAllParticleSystems(locker->node(), 1, false);
        Tween::Alpha(locker->node(), 0, kFadeTime).Delay(delay);
        delay += kHideStagger;
    }
}

void Obstacles::StopLockersSpecialSounds() const {
    for (const Ref<CardLocker> locker : m_cardLockers) {
        locker->StopSpecialSound();
    }
}

// For the mechanics

bool Obstacles::IsInPlay() const {
    switch (m_board.GetState()) {
    case GameState::PLAY:
    // The states in which a tool waits for its target count as play, so the other obstacles can
    // still be freed meanwhile.
    case GameState::SALT_SCOOP:
    case GameState::LIZZARD_SNAIL:
    case GameState::TEST_LEVEL:
    case GameState::FINAL_TEST:
        return !m_board.locks().m_beduinAction && !m_board.levelEnd().HasStarted();
    default:
        return false;
    }
}

void Obstacles::OpenUncoveredCards() const {
    // The reshuffle ends with a pass of its own.
    if (!m_board.locks().m_beduinAction && !m_board.levelEnd().HasStarted()) {
        m_board.cards().OpenUpperCards(kOpenAfterMove);
    }
}

void Obstacles::HoldButtons() {
    // A count, because holds may overlap: after two holds, the first release leaves 1 and the
    // buttons stay locked, and the second gives 0 and frees them.
    m_board.locks().m_unlockLocerkAction = ++m_buttonHolds > 0;
}

void Obstacles::ReleaseButtons() {
    m_board.locks().m_unlockLocerkAction = --m_buttonHolds > 0;
}

void Obstacles::HoldTaps() {
    // Taps have a count and a flag of their own, so holding them leaves the buttons as they are.
    m_board.locks().m_onBreakRockAction = ++m_tapHolds > 0;
}

void Obstacles::ReleaseTaps() {
    m_board.locks().m_onBreakRockAction = --m_tapHolds > 0;
}
