#include "faces.h"

#include "table/cards/card_names.h"

#include <array>

namespace levelgen {

namespace {

constexpr std::string_view kClosed = "_closed";
/// Free cards are mostly left to chance, so that a level opens differently each time.
constexpr float kFreeHeadShare = 0.7f;
constexpr float kTurnAboutChance = 0.25f;
constexpr float kReadableShare = 0.45f;

/// Hands out each of the 52 faces once.
class Pack {
public:
    explicit Pack(Dice& dice) {
        for (std::vector<std::string_view>& suits : m_suitsLeft) {
            suits.assign(kSuits.begin(), kSuits.end());
            dice.Shuffle(suits);
        }
    }

    bool Has(int rank) const { return !m_suitsLeft[rank].empty(); }

    std::string Take(int rank) {
        const std::string name = CardName(kRanks[rank], m_suitsLeft[rank].back());
        m_suitsLeft[rank].pop_back();
        return name + std::string(kClosed);
    }

    /// One of the ranks that have been used least. The pack must not be empty.
    int FreshRank(Dice& dice) const {
        int best = dice.Int(0, kRankCount - 1);
        for (int tries = 0; tries < 2 || !Has(best); ++tries) {
            const int other = dice.Int(0, kRankCount - 1);
            best = m_suitsLeft[other].size() > m_suitsLeft[best].size() ? other : best;
        }
        return best;
    }

private:
    std::array<std::vector<std::string_view>, kRankCount> m_suitsLeft;
};

/// Of the cards on a card, one that the others don't wait for: it may be the last to go.
Set LastCoverers(const Table& table, int card) {
    Set last = table[card].over;
    for (const int above : Members(table[card].over)) {
        last &= ~table[above].burden;
    }
    return last;
}

int Beside(int rank, int direction) {
    return (rank + direction + kRankCount) % kRankCount;
}

/// As a player would go about it: on into what has just been uncovered, and the locks only when nothing else is left.
std::vector<int> AnOrderOfPlay(const Table& table, Dice& dice) {
    std::vector<int> order;
    const Set locks = table.Locks();
    for (Set left = table.All(), before = 0; left != 0;) {
        const Set uncovered = left & table.Where([left](const Piece& piece) { return (piece.over & left) == 0; });
        const Set free = uncovered & ~locks ? uncovered & ~locks : uncovered;
        order.push_back(dice.AnyOf(free & ~before ? free & ~before : free));
        left &= ~Only(order.back());
        before = free;
    }
    return order;
}

}  // namespace

std::vector<CardInfo> WithThreads(const Table& table, float kindness, Dice& dice) {
    struct Link {
        int rank = -1;
        int direction = 1;
    };
    std::vector<CardInfo> slots = table.Slots();
    std::vector<Link> links(slots.size());
    Pack pack(dice);
    const Set plain = table.Named(kPlainCard);
    Set ends = plain;  // the cards that no thread goes on from yet
    for (const int card : Members(table.FreeCards())) {
        ends &= dice.Chance(kindness * kFreeHeadShare) ? ends : ~Only(card);
    }

    for (int card = static_cast<int>(slots.size()) - 1; card >= 0; --card) {
        const Set heads = LastCoverers(table, card) & ends;
        if (!(plain & Only(card)) || heads == 0 || !dice.Chance(kindness)) {
            continue;
        }
        const int head = *Members(heads);
        if (links[head].rank < 0) {
            links[head].rank = pack.FreshRank(dice);
            links[head].direction = dice.Chance() ? 1 : -1;
            slots[head].m_cardName = pack.Take(links[head].rank);
        }
        const int direction = links[head].direction * (dice.Chance(kTurnAboutChance) ? -1 : 1);
        const int rank = Beside(links[head].rank, direction);
        if (pack.Has(rank)) {
            links[card] = {rank, direction};
            slots[card].m_cardName = pack.Take(rank);
            ends &= ~Only(head);
        }
    }
    return slots;
}

std::vector<CardInfo> WithOneLongRun(const Table& table, float kindness, Dice& dice) {
    std::vector<CardInfo> slots = table.Slots();
    Pack pack(dice);
    int rank = pack.FreshRank(dice);
    int direction = dice.Chance() ? 1 : -1;
    for (const int card : AnOrderOfPlay(table, dice)) {
        if (table[card].kind->image != kPlainCard || !dice.Chance(kindness)) {
            continue;
        }
        direction *= dice.Chance(kTurnAboutChance) ? -1 : 1;
        direction *= pack.Has(Beside(rank, direction)) ? 1 : -1;
        rank = pack.Has(Beside(rank, direction)) ? Beside(rank, direction) : pack.FreshRank(dice);
        slots[card].m_cardName = pack.Take(rank);
    }
    return slots;
}

std::vector<CardInfo> WithSecondLayerUp(const Table& table) {
    std::vector<CardInfo> slots = table.Slots();
    const Set free = table.FreeCards();
    for (const int card : Members(table.Named(kPlainCard) & ~free)) {
        // The rank is in the upper left corner.
        const engine::Box& box = table[card].box;
        const Vec2 rank = box.center - box.halfX * 0.55f + box.halfY * 0.65f;
        const Set hiding =
            table[card].over & table.Where([rank](const Piece& piece) { return piece.box.Contains(rank); });
        if ((table[card].over & ~free) != 0) {
            continue;
        }
        if (hiding != 0 || table.VisibleShare(card) < kReadableShare) {
            return table.Slots();
        }
        std::string& name = slots[card].m_cardName;
        name = name == kPlainCard ? std::string(kFaceUpCard) : name.substr(0, name.find(kClosed));
    }
    return slots;
}

}  // namespace levelgen
