/*
 * Groups cards and obstacles by touch: a search starts at each card not yet reached and spreads
 * from member to member. Removing a card first deals with a column it leaves empty, and then,
 * outside boss fights, finds all the columns anew. In a boss fight the list stays, so that an
 * index keeps its meaning.
 */
#include "table/cards/columns.h"

#include "table/boss/boss_columns.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/obstacles/obstacles.h"
#include "table/play/energy_bottles.h"

#include <algorithm>

namespace {

struct Candidate {
    Ref<BoxCollider> collider;
    bool m_inColumn = false;
};

/// Adds the member, and then, depth first, all that touch it.
void AddNewCardsToColumn(Candidate& member, std::vector<Candidate>& candidates, Column& column) {
    // Marked before the search goes on, so that no member is added twice and the recursion ends.
    member.m_inColumn = true;
    column.push_back(member.collider->node());
    for (Candidate& other : candidates) {
        // If A touches B and B touches C, all three share a column, though A and C lie apart.
        if (!other.m_inColumn && other.collider->Touches(member.collider)) {
            AddNewCardsToColumn(other, candidates, column);
        }
    }
}

}  // namespace

std::vector<Ref<Node>> Columns::TableObjects() const {
    std::vector<Ref<Node>> objects;
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        objects.push_back(card->node());
    }
    for (const Ref<CardLocker> locker : m_board.obstacles().All()) {
        objects.push_back(locker->node());
    }
    return objects;
}

void Columns::BuildCardColumns() {
    std::vector<Candidate> candidates;
    for (const Ref<Node> object : TableObjects()) {
        if (const Ref<BoxCollider> collider = object->Get<BoxCollider>()) {
            candidates.push_back({collider});
        }
    }
    m_cardsByColumns.clear();
    for (Candidate& seed : candidates) {
        // Obstacles that no card reaches, directly or through others, stay out of every column.
        if (!seed.m_inColumn && seed.collider->node()->Get<Card>()) {
            AddNewCardsToColumn(seed, candidates, m_cardsByColumns.emplace_back());
        }
    }
}

// The card must already be gone from `AllCards`, or the rebuild would find it again.
void Columns::RemoveCard(Ref<Node> card) {
    if (const int index = IndexOf(card); index >= 0) {
        std::erase(m_cardsByColumns[index], card);
        if (m_cardsByColumns[index].empty()) {
            // Has to happen before the rebuild, which clears the list and never makes an empty
            // column. The card's node must still exist, as its position may be read.
            OnColumnEmptied(index, card);
        }
    }
    // A boss's columns keep their places for the whole fight.
    if (!m_board.level().m_isBossFight) {
        // Found anew because the card may have been the only link between two parts of its column.
        BuildCardColumns();
        m_board.obstacles().waterGroups().BuildWaterColumns();
    }
}

// Unlike the removal of a card, this neither rebuilds the columns nor reacts to an emptied one.
void Columns::RemoveLocker(Ref<Node> locker) {
    if (const int index = IndexOf(locker); index >= 0) {
        std::erase(m_cardsByColumns[index], locker);
    }
}

void Columns::OnColumnEmptied(int index, Ref<Node> lastCard) {
    if (m_board.level().m_isBossFight) {
        m_board.bossColumns().AddNewColumn(index);
    } else {
        m_board.bottles().CheckNeedSpawnResources(lastCard->Position());
    }
}

int Columns::IndexOf(Ref<Node> object) const {
    const auto found = std::ranges::find_if(
        m_cardsByColumns, [object](const Column& column) { return std::ranges::count(column, object) > 0; });
    return found == m_cardsByColumns.end() ? -1 : static_cast<int>(found - m_cardsByColumns.begin());
}
