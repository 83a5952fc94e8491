/*
 * Estimates how hard a table is by playing it many times with a simulated player and averaging the
 * results. TryOut works out one Setting for the table, and each Deal reads it while keeping its
 * own ranks, pack, pile and obstacle state. A Deal makes one move, or draws if there is none, and
 * then lets Settle work through what the obstacles do before the next action. Runs of moves are
 * banked into a series, from which the stars are reckoned. Taking a piece off the table means
 * clearing it from m_left.
 */
#include "trial.h"

#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace levelgen {

namespace {

constexpr int kDraws = 15;
constexpr int kLeastCombo = 5;
constexpr int kMostMisses = 4;
// Bounds the look-ahead, which branches up to two ways at each step.
constexpr int kForesight = 8;
// Indexed by the number of cards left: a cleared table gets 0.3, five or more cards get nothing.
constexpr float kLeftCardsBonus[] = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f};

using RankCounts = std::array<int, kRankCount>;

int Above(int rank) {
    return (rank + 1) % kRankCount;
}

int Below(int rank) {
    // Adding kRankCount - 1 instead of taking 1 away keeps rank 0 from giving a negative
    // remainder.
    return (rank + kRankCount - 1) % kRankCount;
}

bool Fits(int rank, int other) {
    return rank == Above(other) || rank == Below(other);
}

// Tries both neighbours and puts each taken rank back, so `inSight` ends as it began. Cards that a
// move would uncover are not foreseen. From rank 5 with one each of 4, 6 and 7 it gives 2, by way
// of 6 and 7.
int LongestRun(int open, RankCounts& inSight, int depth) {
    int best = 0;
    for (const int rank : {Above(open), Below(open)}) {
        if (depth > 0 && inSight[rank] > 0) {
            --inSight[rank];
            best = std::max(best, 1 + LongestRun(rank, inSight, depth - 1));
            ++inSight[rank];
        }
    }
    return best;
}

/// What all deals of one table share.
struct Setting {
    // Members are set in the order of their declaration, so `locks` is ready when `keysNeeded`
    // asks for it.
    Setting(const Table& layout, const Plan& planned)
        : table(layout), plan(planned), cards(table.Cards()), keys(table.Keys()), locks(table.Locks()),
          gathered(table.Where([](const Piece& piece) { return piece.kind->role == Role::kGathered; })),
          groups(LockGroups(table, MechanicOf(plan.level.turnId))),
          keysNeeded(locks ? KeysNeeded(table, MechanicOf(plan.level.turnId)) : 0) {
        std::set<std::string> named;
        for (int i = 0; i < kRankCount * static_cast<int>(kSuits.size()); ++i) {
            firstPack.push_back(i % kRankCount);
        }
        for (const Piece& piece : table.Pieces()) {
            const std::string face = CardFaceOf(piece.slot.m_cardName).name;
            const auto rank = std::ranges::find(kRanks, RankOf(face));
            // -1 marks a piece without a fixed rank, for which each deal picks one.
            fixedRanks.push_back(rank == kRanks.end() ? -1 : static_cast<int>(rank - kRanks.begin()));
            // The game deals from a pack that lacks the cards that the layout names, each once.
            if (fixedRanks.back() >= 0 && IsCardName(face) && named.insert(face).second) {
                firstPack.erase(std::ranges::find(firstPack, fixedRanks.back()));
            }
        }
    }

    const Table& table;
    const Plan& plan;
    Set cards;
    Set keys;
    Set locks;
    Set gathered;
    std::vector<Set> groups;
    int keysNeeded;
    std::vector<int> fixedRanks;
    std::vector<int> firstPack;
};

// One playthrough, good for a single Play. It refers to the setting, table and dice, which must
// outlive it.
class Deal {
public:
    Deal(const Setting& setting, Dice& dice)
        : m_setting(setting), m_table(setting.table), m_dice(dice), m_left(m_table.All()), m_keys(setting.keys),
          m_locked(setting.locks), m_packLeft(static_cast<int>(setting.firstPack.size())),
          m_drawsToTrueCard(setting.plan.level.handId == 3 ? 3 : 1) {
        std::ranges::copy(setting.firstPack, m_pack.begin());
        for (const int piece : Members(m_left)) {
            m_ranks[piece] = setting.fixedRanks[piece] >= 0 ? setting.fixedRanks[piece] : RandomRank();
            m_feeds[piece] = m_table[piece].kind->feeds;
        }
        // Drops random keys down to the number needed; without locks that is 0 and all go. This
        // comes before the first pile card is chosen, since a key still in m_left may cover a
        // card.
        while (SizeOf(m_keys) > setting.keysNeeded) {
            const Set spare = Only(m_dice.AnyOf(m_keys));
            m_keys &= ~spare;
            m_left &= ~spare;
        }
        m_pile.push_back(TrueRank());
    }

    /// Gives the stars.
    int Play() {
        // Draws only when Move fails. Unless the table is cleared, the loop ends with no draws
        // left.
        while (!IsCleared() && (Move() || Draw())) {
            Settle();
        }
        // The last run has no draw after it to bank it.
        Bank();
        const float cards = SizeOf(m_setting.cards);
        const float first = std::floor(cards * m_setting.plan.firstStarShare);
        const float second = std::floor(cards * m_setting.plan.secondStarShare);
        const std::size_t left = SizeOf(m_left & m_setting.cards);
        // The series is worth 1 at the first threshold and 2 at the second. With thresholds of 20
        // and 30, a series of 25 gives 1.5; clearing with 4 draws left adds 0.4 and 0.3, and the
        // 2.2 earns two stars, with a third for clearing.
        const float value = (m_series <= first ? m_series / first : 1 + (m_series - first) / (second - first)) +
                            0.1f * m_drawsLeft + (left < std::size(kLeftCardsBonus) ? kLeftCardsBonus[left] : 0);
        return (value >= 1) + (value >= 2) + IsCleared();
    }

    bool IsCleared() const { return (m_left & m_setting.cards) == 0; }

private:
    /// From packs of 52, as the game deals.
    int RandomRank() {
        if (m_packLeft == 0) {
            // A refill is a full pack, including the ranks that the first one lacked.
            m_packLeft = static_cast<int>(m_pack.size());
            for (int i = 0; i < m_packLeft; ++i) {
                m_pack[i] = i % kRankCount;
            }
        }
        // Swaps the picked rank to the end of what is left, so it cannot come again before a
        // refill.
        std::swap(m_pack[m_dice.Int(0, m_packLeft - 1)], m_pack[m_packLeft - 1]);
        return m_pack[--m_packLeft];
    }

    Set Uncovered(Set among) const {
        Set uncovered = 0;
        for (const int piece : Members(among & m_left)) {
            uncovered |= (m_table[piece].over & m_left) == 0 ? Only(piece) : 0;
        }
        return uncovered;
    }

    Set InSight() const { return Uncovered(m_setting.cards & ~m_locked); }

    /// Like the game's, it may fit a card that is still held. It comes out of the pack, while the pack has one.
    int TrueRank() {
        const Set uncovered = Uncovered(m_setting.cards);
        if (!uncovered) {
            return RandomRank();
        }
        // The rank is one above that of an uncovered card, never one below.
        const int rank = Above(m_ranks[m_dice.AnyOf(uncovered)]);
        const auto left = m_pack.begin() + m_packLeft;
        if (const auto card = std::find(m_pack.begin(), left, rank); card != left) {
            std::iter_swap(card, left - 1);
            --m_packLeft;
        }
        return rank;
    }

    bool Move() {
        const Set inSight = InSight();
        RankCounts counts{};
        for (const int card : Members(inSight)) {
            ++counts[m_ranks[card]];
        }
        int best = -1;
        std::pair bestScore{-1, 0};
        for (const int card : Members(inSight)) {
            if (!Fits(m_ranks[card], m_pile.back())) {
                continue;
            }
            if (m_feeds[card] > 0) {
                return Feed(card);
            }
            // The card leaves the counts while its run is tried, so that it cannot follow itself.
            --counts[m_ranks[card]];
            // The longer run wins, then the card touching more remaining pieces, then the one
            // found first.
            const std::pair score{LongestRun(m_ranks[card], counts, kForesight),
                                  SizeOf(m_table[card].touching & m_left)};
            ++counts[m_ranks[card]];
            if (score > bestScore) {
                best = card;
                bestScore = score;
            }
        }
        if (best >= 0) {
            m_pile.push_back(m_ranks[best]);
            m_left &= ~Only(best);
            ++m_combo;
        }
        return best >= 0;
    }

    bool Feed(int card) {
        if (m_pile.size() == 1 && !Draw()) {
            return false;
        }
        m_pile.erase(m_pile.end() - (m_pile.size() == 2 && m_combo == 0 ? 2 : 1));
        // The card stays on the table. At zero it can be played like others, and Settle counts it
        // as used if it is a key.
        if (--m_feeds[card] == 0) {
            m_fed |= Only(card);
        }
        return true;
    }

    bool Draw() {
        if (m_drawsLeft == 0) {
            return false;
        }
        --m_drawsLeft;
        Bank();
        int rank = m_nextRank >= 0 ? m_nextRank : RandomRank();
        // The same rank never comes twice running, so even a true card chosen ahead is dropped if
        // it matches the top.
        while (rank == m_pile.back()) {
            rank = RandomRank();
        }
        m_pile.push_back(rank);

        // Counts draws in a row that fit nothing in sight. The fifth makes the next card a true
        // one.
        ++m_misses;
        for (const int card : Members(InSight())) {
            m_misses = Fits(m_ranks[card], rank) ? 0 : m_misses;
        }
        // A true card is chosen a draw ahead, and what it was to fit may be gone by then.
        m_nextRank = -1;
        // A count of 3 at the start makes the fourth draw a true card; later ones are set up every
        // 5 or 6 draws.
        if (--m_drawsToTrueCard == 0) {
            m_drawsToTrueCard = m_dice.Int(5, 6);
            m_nextRank = TrueRank();
        }
        if (m_misses > kMostMisses) {
            m_misses = 0;
            m_nextRank = TrueRank();
        }
        return true;
    }

    void Bank() {
        // A run of 4 is lost; a run of 5 adds 5.
        m_series += m_combo >= kLeastCombo ? m_combo : 0;
        m_combo = 0;
    }

    /// Lets the obstacles act until none has anything left to do.
    void Settle() {
        // What leaves may uncover other obstacles or use up a key, so passes repeat until m_left
        // stands still.
        for (Set before = 0; before != m_left;) {
            before = m_left;
            const int used = SizeOf(m_keys & (~m_left | m_fed));
            // Groups open in step with the keys, rounded down: with 2 groups and 6 keys needed, 2
            // used keys open none, 3 the first and 6 both. Without locks the division by zero is
            // avoided.
            const std::size_t released = m_setting.locks ? m_setting.groups.size() * used / m_setting.keysNeeded : 0;
            for (std::size_t group = 0; group < released; ++group) {
                m_locked &= ~m_setting.groups[group];
            }
            Set leaving = Uncovered(~m_setting.cards & ~m_locked);
            // Gathered pieces leave together: while one is still covered or locked, the others
            // wait.
            if (m_left & m_setting.gathered & ~leaving) {
                leaving &= ~m_setting.gathered;
            }
            m_left &= ~leaving;
            for (const int piece : Members(leaving)) {
                TakeCards(m_table[piece].kind->takes);
            }
        }
    }

    void TakeCards(int count) {
        Set inSight = InSight();
        // Picks from what was in sight at the start, so no card is hit twice. A positive count
        // removes cards; a negative one gives each a further feeding to wait for.
        for (int i = 0; i < std::abs(count) && inSight != 0; ++i) {
            const int card = m_dice.AnyOf(inSight);
            inSight &= ~Only(card);
            if (count > 0) {
                m_left &= ~Only(card);
            } else {
                ++m_feeds[card];
            }
        }
    }

    const Setting& m_setting;
    const Table& m_table;
    Dice& m_dice;
    std::array<int, kMostPieces> m_ranks{};
    std::array<int, kMostPieces> m_feeds{};
    std::vector<int> m_pile;
    Set m_left;
    Set m_keys;
    Set m_locked;
    std::array<int, kRankCount * kSuits.size()> m_pack{};
    // Only this many ranks at the front of m_pack are still to be dealt.
    int m_packLeft;
    Set m_fed = 0;
    int m_drawsLeft = kDraws;
    int m_drawsToTrueCard;
    // -1 while no true card is waiting for the next draw.
    int m_nextRank = -1;
    int m_misses = 0;
    int m_combo = 0;
    int m_series = 0;
};

}  // namespace

// `deals` must be above 0, as the sums are divided by it. Clearing earns a star by itself, so a
// cleared deal also counts as passed.
Odds TryOut(const Table& table, const Plan& plan, int deals, Dice& dice) {
    const Setting setting(table, plan);
    Odds sum;
    for (int i = 0; i < deals; ++i) {
        Deal deal(setting, dice);
        const int stars = deal.Play();
        sum.pass += stars > 0;
        sum.clear += deal.IsCleared();
        sum.stars += stars;
    }
    return {sum.pass / deals, sum.clear / deals, sum.stars / deals};
}

}  // namespace levelgen
