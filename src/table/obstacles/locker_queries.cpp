/*
 * Answers questions of place and choice about cards and obstacles: centres, chains of overlap, the
 * weakest, the nearest, a heading. Both chain searches rest on AddCardsTouching, which compares
 * colliders and sibling order and appends what is new to the caller's list. The search from an
 * obstacle takes the cards that touch it and then runs the search from a card for each of them.
 * Empty input leads to the origin, an empty list, a sum of 0 or a null reference, so callers must
 * be ready for those.
 */
#include "table/obstacles/locker_queries.h"

#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <cmath>

namespace {

using enum CardLockerType;

struct FireballAim {
    int handNumber = 0;
    CardLockerType type = DEFAULT;
    bool atCenter = false;  // of all of them, and not at the first
};

// Looked up by the exact number, so a number between two entries has no aim. A type may stand
// under several numbers, as SNOW does under 92 and 367.
constexpr FireballAim kFireballAims[] = {
    {22, HOLDER},         {42, SWAMP},        {67, HAMMER},      {92, SNOW, true},
    {117, WATER, true},   {142, FIRE},        {167, SAND},       {192, SPINES},
    {217, WATERFALL},     {242, LAVA, true},  {267, SALT, true}, {292, FROZEN, true},
    {317, FLOWER, true},  {342, MOSS, true},  {367, SNOW, true}, {417, BLOOMING_FLOWER, true},
    {467, CRYSTAL, true}, {517, CORAL, true},
};

// Positive `rise` means that `other` has the higher sibling index. From 5 to 8 it is 3, which
// skipUpSiblingCards rejects; from 5 to 2 it is -3, which skipDownSiblingCards rejects. Equal
// indexes pass with either option.
bool IsOnAllowedSide(Ref<Node> other, Ref<Node> from, const OverlapOptions& options) {
    const int rise = other->SiblingIndex() - from->SiblingIndex();
    return !(options.skipDownSiblingCards && rise < 0) && !(options.skipUpSiblingCards && rise > 0);
}

// Keeps the order in which cards were found. The check also ends the chain search: without it, two
// cards that touch would go on adding each other.
void AddOnce(std::vector<Ref<Card>>& cards, Ref<Card> card) {
    if (std::ranges::count(cards, card) == 0) {
        cards.push_back(card);
    }
}

void AddCardsTouching(const GameBoard& board, Ref<BoxCollider> collider, const OverlapOptions& options,
                      std::vector<Ref<Card>>& found) {
    const std::string_view lockerName = options.forceApplayCardOnlyWithLockerName;
    for (const Ref<Card> card : board.cards().AllCards()) {
        // Once a name is wanted, a card without an obstacle fails too. As the test is made at
        // every link, a chain can't run on through a card that lacks the wanted obstacle.
        const bool hasWantedLocker =
            lockerName.empty() || (card->m_cardLocker && card->m_cardLocker->node()->Name() == lockerName);
        if (hasWantedLocker && collider->Touches(card->Collider()) &&
            IsOnAllowedSide(card->node(), collider->node(), options)) {
            AddOnce(found, card);
        }
    }
}

}  // namespace

Vec2 CenterOf(const std::vector<Ref<Node>>& objects) {
    if (objects.empty()) {
        return {};
    }
    // Starts from the first position and not from an empty rectangle, which would pull the origin
    // into the bounds. Objects at x 0, 10 and 100 give 50, the middle of the extremes and not the
    // average.
    engine::Rect bounds{objects.front()->Position(), objects.front()->Position()};
    for (const Ref<Node> object : objects) {
        const Vec2 at = object->Position();
        bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
        bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
    }
    return bounds.Center();
}

Vec2 GetLockersCenterPos(const Lockers& lockers) {
    std::vector<Ref<Node>> objects;
    for (const Ref<CardLocker> locker : lockers) {
        objects.push_back(locker->node());
    }
    return CenterOf(objects);
}

Vec2 GetPosToMoveFireball(const GameBoard& board, int handNumber) {
    const auto* aim = std::ranges::find(kFireballAims, handNumber, &FireballAim::handNumber);
    if (aim == std::end(kFireballAims)) {
        return {};
    }
    const Lockers lockers = board.obstacles().GetLockersByType(aim->type);
    // An empty list takes the centre branch as well, which yields the origin, so front() is only
    // reached when there is an obstacle.
    return aim->atCenter || lockers.empty() ? GetLockersCenterPos(lockers) : lockers.front()->Position();
}

std::vector<Ref<Card>> GetCardsListOverlappedCurrentCard(const GameBoard& board, Ref<Card> card,
                                                         const OverlapOptions& options) {
    // `found` is both the result and the queue of cards still to be looked at. The starting card
    // goes in first so that its neighbours don't add it again, and it is taken out at the end.
    std::vector<Ref<Card>> found{card};
    // Goes by index because the body appends to `found`, which may move its storage and break
    // iterators. `member` is a copy for the same reason.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const Ref<Card> member = found[next];
        for (const Ref<CardLocker> locker : board.obstacles().All()) {
            // Only an obstacle that isn't locking a card can link a chain. The side is checked at
            // both steps, from card to obstacle and from obstacle to the next card, so with
            // skipDownSiblingCards the sibling index never falls along the way.
            if (options.applayLockers && !locker->LockedCard() && locker->IsIntersectedByCard(member) &&
                IsOnAllowedSide(locker->node(), member->node(), options)) {
                AddCardsTouching(board, locker->Collider(), options, found);
            }
        }
        AddCardsTouching(board, member->Collider(), options, found);
    }
    found.erase(found.begin());
    return found;
}

std::vector<Ref<Card>> GetCardsListOverlappedLocker(Ref<CardLocker> locker) {
    // Only upward links count. For an obstacle at sibling index 4, a touching card at 6 and a card
    // at 9 that touches that one are both found, but a card at 2 isn't.
    const OverlapOptions upwards{.skipDownSiblingCards = true, .applayLockers = true};
    std::vector<Ref<Card>> touching;
    AddCardsTouching(locker->Board(), locker->Collider(), upwards, touching);

    std::vector<Ref<Card>> found;
    for (const Ref<Card> card : touching) {
        AddOnce(found, card);
        // Each search starts afresh, so cards of one pile find the same cards above them; AddOnce
        // drops the repeats.
        for (const Ref<Card> above : GetCardsListOverlappedCurrentCard(locker->Board(), card, upwards)) {
            AddOnce(found, above);
        }
    }
    return found;
}

Lockers LockersIn(const std::vector<Ref<Node>>& column) {
    Lockers lockers;
    for (const Ref<Node> member : column) {
        // A column mixes cards and obstacles, and an entry may be null; both the cards and the
        // null entries are passed over.
        if (member && member->Get<CardLocker>()) {
            lockers.push_back(member->Get<CardLocker>());
        }
    }
    return lockers;
}

Lockers LockersIn(const std::vector<Ref<Node>>& column, CardLockerType type) {
    Lockers lockers = LockersIn(column);
    std::erase_if(lockers, [type](Ref<CardLocker> locker) { return locker->Type() != type; });
    return lockers;
}

int TotalHealth(const Lockers& lockers) {
    int total = 0;
    for (const Ref<CardLocker> locker : lockers) {
        total += locker->m_health;
    }
    return total;
}

Ref<CardLocker> WeakestLiving(const Lockers& lockers) {
    Ref<CardLocker> weakest;
    for (const Ref<CardLocker> locker : lockers) {
        // The strict comparison keeps the first among equals: healths 2, 0, 1, 1 give the third
        // obstacle. Those at 0 are left out, however low that is.
        if (locker->m_health > 0 && (!weakest || locker->m_health < weakest->m_health)) {
            weakest = locker;
        }
    }
    return weakest;
}

Ref<CardLocker> NearestTo(Vec2 position, const Lockers& lockers) {
    const auto nearest = std::ranges::min_element(
        lockers, {}, [position](Ref<CardLocker> locker) { return engine::Distance(position, locker->Position()); });
    // min_element returns end() for an empty list, which must not be dereferenced.
    return nearest == lockers.end() ? Ref<CardLocker>() : *nearest;
}

std::vector<Ref<Card>> CardsWithinReach(const GameBoard& board) {
    std::vector<Ref<Card>> cards = board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true});
    std::erase_if(cards, [](Ref<Card> card) { return card->m_onFly; });
    return cards;
}

// The arguments are swapped and x is negated so that 0 means straight up. From the origin, a point
// to the left gives atan2(1, 0), so 90 degrees; one to the right gives -90, and one straight below
// 180.
float HeadingTo(Vec2 from, Vec2 to) {
    return engine::Degrees(std::atan2(from.x - to.x, to.y - from.y));
}
