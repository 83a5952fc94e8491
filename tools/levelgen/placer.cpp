/*
 * Swaps plain cards of a figure for obstacles, or adds obstacles to it, one step at a time. Each
 * step narrows the plain cards to a set of candidates, picks from them at random with a liking for
 * mirrored pairs, edits a copy of the slots and builds a new Table from it, so that cover and
 * burden are right for the next step. Sets hold piece indices of the current table and are
 * therefore asked for afresh after a rebuild. A step that fails sets m_spoilt, which is never
 * cleared; Choose then returns nothing and Result gives no layout.
 */
#include "placer.h"

#include "rules/showcases.h"
#include "table/cards/level_layout.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

// Serves both for matching a piece with its mirror image and for deciding that a piece lies on the
// axis.
constexpr float kTwinTolerance = 6;
// The average share of its cards that must be visible in a patch laid by Spread.
constexpr float kWellSeen = 0.4f;
// The least visible share of a single card that Dress or Bury may pick.
constexpr float kGlimpsed = 0.24f;
/// How far a buried obstacle may be drawn out from under its cards.
constexpr float kMostPeep = 70;
// Caps the burden in a showcase even where a recipe allows more: a limit of 9 becomes 3.
constexpr int kMostShowcaseBurden = 3;
/// A tool in the place of a card that leans further than this stands upright.
constexpr float kMostToolLean = 35;

// Half the unturned size is kept clear of each edge of the table, so a place near the border is
// pulled inwards. The result is rounded to whole units.
CardInfo Obstacle(std::string_view image, Vec2 at, int renderQueue, float angle = 0) {
    const Vec2 reach = PieceKindOf(image)->size / 2;
    return {
        .m_centerPos = {std::round(std::clamp(at.x, kTableArea.min.x + reach.x, kTableArea.max.x - reach.x)),
                        std::round(std::clamp(at.y, kTableArea.min.y + reach.y, kTableArea.max.y - reach.y))},
        .m_scale = {1, 1},
        .m_cardName = std::string(image),
        .m_renderQueue = renderQueue,
        .m_angle = angle,
    };
}

std::vector<int> ListOf(Set set) {
    std::vector<int> list;
    for (const int piece : Members(set)) {
        list.push_back(piece);
    }
    return list;
}

}  // namespace

// The plan and the dice are kept by reference and must outlive the placer.
Placer::Placer(std::vector<CardInfo> cards, const Plan& plan, Dice& dice)
    : m_table(std::move(cards)), m_plan(plan), m_dice(dice) {}

int Placer::Amount(int least, int most) {
    if (IsShowcase()) {
        return least;
    }
    // With least 1, most 4, a plan share of 0.5 and a roll of 0.1, lround(0.6 * 3) = 2 is added to
    // 1, which gives 3. The clamp catches shares below 0 or above 1. A showcase returns before any
    // dice are rolled.
    const float share = m_plan.obstacles + m_dice.Real(-0.2f, 0.3f);
    return std::clamp(least + static_cast<int>(std::lround(share * (most - least))), least, most);
}

bool Placer::IsShowcase() const {
    return levelgen::IsShowcase(m_plan.level);
}

// Counted from the table as it stands now, so the locks must already be in place when a recipe
// asks.
int Placer::KeysNeeded() const {
    return levelgen::KeysNeeded(m_table, MechanicOf(m_plan.level.turnId));
}

std::optional<std::vector<CardInfo>> Placer::Result() const {
    return m_spoilt ? std::nullopt : std::optional(m_table.Slots());
}

// Choosing cards

Set Placer::Choices(Where where) const {
    const int mostBurden = IsShowcase() ? std::min(where.mostBurden, kMostShowcaseBurden) : where.mostBurden;
    Set choices = m_table.Named(kPlainCard) & m_table.ReachablePast(m_table.Locks());
    choices &= m_table.Where([&](const Piece& piece) {
        return SizeOf(piece.burden) >= where.leastBurden && SizeOf(piece.burden) <= mostBurden &&
               (!where.high || piece.box.center.y > kTableArea.Center().y);
    });
    // Whole columns are struck out, not just the cards that touch a lock.
    if (where.apart) {
        for (const Set column : m_table.ColumnsWith(m_table.Locks())) {
            choices &= ~column;
        }
    }
    return choices;
}

/// The pieces that lie on a card.
Set Placer::Covering() const {
    Set covering = 0;
    for (const int card : Members(m_table.Cards())) {
        covering |= m_table[card].over;
    }
    return covering;
}

Set Placer::WithTwins(Set pieces) const {
    for (const int piece : Members(pieces)) {
        // A piece at (-120, 40) is paired with one of its own kind less than 6 units from (120,
        // 40). A piece on the axis finds itself and stays single.
        const Vec2 mirrored{-m_table[piece].box.center.x, m_table[piece].box.center.y};
        pieces |= m_table.Where([&](const Piece& other) {
            return other.kind == m_table[piece].kind && Distance(other.box.center, mirrored) < kTwinTolerance;
        });
    }
    return pieces;
}

/// Pairs first, with a card on the axis for an odd count; then whatever is left.
Set Placer::Choose(int count, Set choices) {
    std::vector<int> order = ListOf(choices);
    m_dice.Shuffle(order);
    Set chosen = 0;
    // Adds a group whole or not at all, so the count is never exceeded.
    const auto take = [&](Set more) { chosen |= SizeOf(chosen | more) <= count ? more : 0; };
    for (const int piece : order) {
        if (const Set twins = WithTwins(Only(piece)); SizeOf(twins) == 2 && (twins & choices) == twins) {
            // An axis card is taken only while an odd number is still open. For a count of 3, that
            // leaves room for one pair, whichever of the two comes first.
            take(twins);
        } else if (std::abs(m_table[piece].box.center.x) < kTwinTolerance && (count - SizeOf(chosen)) % 2 == 1) {
            take(Only(piece));
        }
    }
    // Gives up symmetry to reach the count; cards already chosen change nothing here.
    for (const int piece : order) {
        take(Only(piece));
    }
    // The limit on pieces is tested as if each chosen card added one, though some steps merely
    // replace cards.
    m_spoilt = m_spoilt || SizeOf(chosen) < count || m_table.Pieces().size() + count > kMostPieces;
    return m_spoilt ? 0 : chosen;
}

// The steps

void Placer::Rename(Set pieces, std::string_view image) {
    std::vector<CardInfo> slots = m_table.Slots();
    for (const int piece : Members(pieces)) {
        slots[piece].m_cardName = image;
        slots[piece].m_scale = IsLocker(image) ? Vec2{1, 1} : Vec2{};
    }
    m_table = Table(std::move(slots));
}

void Placer::Dress(int count, std::string_view image, Where where) {
    Set choices = Choices(where);
    for (const int card : Members(choices)) {
        // Drops cards that are hardly visible before choosing, so too few that can be seen spoil
        // the attempt.
        choices &= m_table.VisibleShare(card) < kGlimpsed ? ~Only(card) : choices;
    }
    Rename(Choose(count, choices), image);
}

void Placer::Spread(int count, std::string_view image) {
    // Cards that touch an existing lock are left out, which keeps a second patch apart from the
    // first.
    const Set plain = m_table.Named(kPlainCard) &
                      ~m_table.Where([&](const Piece& piece) { return piece.touching & m_table.Locks(); });
    // With a count of 1 a pair never fits, so a card on the axis is preferred as the seed, and
    // otherwise any card with its twin.
    Set patch = WithTwins(Choose(1, plain));
    while (patch != 0 && SizeOf(patch) < count) {
        const Set beside = plain & ~patch & m_table.Where([&](const Piece& piece) { return piece.touching & patch; });
        // What lies under the patch is out of play anyway, so the patch grows downwards first.
        const Set below = beside & m_table.Where([&](const Piece& piece) { return piece.over & patch; });
        if (beside == 0) {
            break;
        }
        // Growing by twins may pass the count by one.
        patch |= WithTwins(Only(m_dice.AnyOf(below != 0 ? below : beside))) & plain;
    }
    float seen = 0;
    for (const int card : Members(patch)) {
        seen += m_table.VisibleShare(card);
    }
    // Two thirds of the count will do: for 9 cards, 6 pass and 5 fail. Six cards must also show
    // 2.4 cards' worth of surface together.
    m_spoilt = m_spoilt || SizeOf(patch) * 3 < count * 2 || seen < kWellSeen * SizeOf(patch);
    Rename(patch, image);
}

void Placer::Stand(int count, std::string_view image) {
    const Set chosen = Choose(count, Choices({.mostBurden = 0}) & Covering());
    std::vector<CardInfo> slots = m_table.Slots();
    // Relies on the last slot having the highest render queue, and on there being at least one
    // slot.
    const int top = slots.back().m_renderQueue + 1;
    for (const int card : Members(chosen)) {
        slots[card] = Obstacle(image, slots[card].m_centerPos, top);
    }
    m_table = Table(std::move(slots));
    // The obstacle's size may differ from the card's, so it is checked again that each one lies on
    // a card.
    m_spoilt = m_spoilt || (m_table.Named(image) & ~Covering()) != 0;
}

void Placer::Bury(int count, std::string_view image, Where where) {
    where.leastBurden = std::max(where.leastBurden, 1);
    Set choices = Choices(where);
    for (const int card : Members(choices)) {
        choices &= m_table.VisibleShare(card) < kGlimpsed ? ~Only(card) : choices;
    }
    // One distance for the whole batch, so that twins are drawn out equally far.
    const float peep = m_dice.Real(0, kMostPeep);
    std::vector<CardInfo> slots = m_table.Slots();
    for (const int card : Members(Choose(count, choices))) {
        // Refers into m_table, which is why the table is replaced only after the loop.
        const CardInfo& slot = m_table[card].slot;
        slots[card] = Obstacle(image, PeepingPlace(card, peep), slot.m_renderQueue,
                               std::abs(slot.m_angle) <= kMostToolLean ? slot.m_angle : 0);
    }
    m_table = Table(std::move(slots));
}

/// Off the card's centre, away from what lies on it, or else from all that touches it.
Vec2 Placer::PeepingPlace(int card, float peep) const {
    const Vec2 center = m_table[card].box.center;
    // Starting with a small upward push gives a direction even when the neighbours cancel out or
    // there are none.
    Vec2 away{0, 1};
    for (const int other : Members(m_table[card].over != 0 ? m_table[card].over : m_table[card].touching)) {
        away += center - m_table[other].box.center;
    }
    // A single cover 30 to the left and 41 above gives away = (30, -40) with length 50; a peep of
    // 70 then moves the place by (42, -56). The floor of 1 avoids dividing by zero.
    return center + away * (peep / std::max(away.Length(), 1.f));
}

void Placer::Hide(int count, std::string_view image, Where where, float peep) {
    const Set hiding = m_table.Where([](const Piece& piece) { return piece.kind->isHidden; });
    // Cards that touch a hidden piece are passed over, so that tools of separate calls don't share
    // a card.
    const Set taken = m_table.Where([hiding](const Piece& piece) { return piece.touching & hiding; });
    std::vector<CardInfo> slots = m_table.Slots();
    for (const int card : Members(Choose(count, Choices(where) & ~Covering() & ~taken))) {
        slots.push_back(Obstacle(image, PeepingPlace(card, peep), 0));
    }
    m_table = Table(std::move(slots));
}

void Placer::Wedge(int count, std::string_view image) {
    const float lift = m_dice.Real(-75, 75);
    const float lean = m_dice.Real(-12, 12);
    std::vector<CardInfo> slots = m_table.Slots();
    for (const int card : Members(Choose(count, Choices({.mostBurden = 2}) & Covering()))) {
        const CardInfo& slot = m_table[card].slot;
        // Twins lean opposite ways and a card on the axis gets an upright piece: a lean of 8
        // becomes -8 at x = -200, 0 at x = 0 and 8 at x = 200.
        const float side = std::clamp(slot.m_centerPos.x / kTwinTolerance, -1.f, 1.f);
        // One queue lower puts the piece beneath its card. Adding 0 turns a negative zero into a
        // plain one.
        slots.push_back(
            Obstacle(image, slot.m_centerPos + Vec2{0, lift}, slot.m_renderQueue - 1, std::round(lean * side) + 0.f));
    }
    m_table = Table(std::move(slots));
    // The lift may have carried the piece off the cards below, which spoils the attempt.
    m_spoilt = m_spoilt || (m_table.Named(image) & ~Covering()) != 0;
}

}  // namespace levelgen
