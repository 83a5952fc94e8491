/*
 * Remembers how each column lay at the start of a boss fight, so that a played-off column can be
 * dealt again in the same shape. BuildInfoByColumnsForBoss must run before the other two methods,
 * and its list shares its indices with the table's columns. AddNewColumn deals from that record,
 * and PutBack searches it to find where an undone card belongs.
 */
#include "table/boss/boss_columns.h"

#include "story/tutorial_dialog.h"
#include "table/cards/card.h"
#include "table/cards/card_flight.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"

#include <algorithm>

namespace {

/// Places that are nearer than this are the same one.
constexpr float kSamePlace = 1;

bool SortByIdx(Ref<Node> left, Ref<Node> right) {
    return left->Get<Card>()->m_unicCardIdx < right->Get<Card>()->m_unicCardIdx;
}

}  // namespace

void BossColumns::BuildInfoByColumnsForBoss() {
    m_cardsInfoByColumns.clear();
    for (Column column : m_board.columns().All()) {
        std::ranges::sort(column, SortByIdx);
        std::vector<CardInfoForBoss>& infos = m_cardsInfoByColumns.emplace_back();
        for (const Ref<Node> member : column) {
            const Ref<Card> card = member->Get<Card>();
            // A card turns face up only partway through its opening clip, so one that is still
            // turning has to be counted as open too.
            infos.push_back({.m_centerPos = member->LocalPosition(),
                             .m_angle = member->Angle(),
                             .m_renderQueue = card->m_renderQueue,
                             .m_sortingOrder = card->GetRenderOrder(),
                             .m_opened = card->m_opened || card->IsOpening()});
        }
    }
}

void BossColumns::AddNewColumn(int columnIdx) {
    // While another tutorial is open the flag is left unset, so a later deal can still show this
    // one.
    if (!IsTutorialOpen()) {
        StartTutorialOnce("golem_unlimited_cards", "unlimited_cards_tutor");
    }
    const std::vector<CardInfoForBoss>& infos = m_cardsInfoByColumns.at(columnIdx);
    const int count = static_cast<int>(infos.size());
    for (int idx = 0; idx < count; ++idx) {
        // The card joins its column at once, while it is still flying in.
        m_board.columns().Join(columnIdx, DealCard(infos[idx], idx, count)->node());
    }
}

Ref<Card> BossColumns::DealCard(const CardInfoForBoss& info, int idx, int columnSize) {
    const Ref<Card> card = m_board.cards().AddCard(info.m_opened ? "random_card_opened" : "random_card",
                                                   info.m_centerPos, info.m_angle, info.m_renderQueue);
    card->node()->SetParent(m_board.m_overCardsLayer);
    card->SetLayer(kOverCardsLayer, info.m_sortingOrder);
    card->EnableShadow();
    PutOffScreen(card);
    // The record is captured by value, so the landing doesn't depend on the list it came from. In
    // a column of 5, the first card gets a stillFlying of 5 and the last gets 1.
    DealIn(card, idx, [this, card, info, stillFlying = columnSize - idx] {
        card->node()->SetParent(m_board.m_cardsLayer);
        card->SetLayer(kCardsLayer, info.m_sortingOrder);
        card->m_upperCard = info.m_opened;
        // Until the cards above it have landed too, it only seems to be uncovered.
        card->m_needSckipTime = kDealStagger * static_cast<float>(stillFlying);
        if (!info.m_opened) {
            // Twice the skip time: the first of 5 cards waits 10 staggers. When this runs out, the
            // card itself has the uncovered cards opened.
            card->m_cantBeUpperTime = 2 * card->m_needSckipTime;
            card->SetUnavailableColor();
        }
    });
    return card;
}

void BossColumns::PutBack(Ref<Card> card) {
    const auto isItsPlace = [card](const CardInfoForBoss& info) {
        // Compares the card's start position, not where its node is now, and allows for small
        // differences between floats.
        return engine::Distance(info.m_centerPos, card->m_startPos) < kSamePlace;
    };
    for (int columnIdx = 0; columnIdx < std::ssize(m_cardsInfoByColumns); ++columnIdx) {
        // The first column with a match takes the card; without a match it joins none.
        if (std::ranges::any_of(m_cardsInfoByColumns[columnIdx], isItsPlace)) {
            m_board.columns().Join(columnIdx, card->node());
            return;
        }
    }
}
