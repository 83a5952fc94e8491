/*
 * Raises objects above the dimming and brings them back. One with sorting of its own only changes
 * its layer; any other moves to the board's dialog layer. The records tell PutBack how to undo
 * this, and it empties them, so calling it again does nothing.
 */
#include "story/lifted_objects.h"

#include "core/core.h"
#include "table/cards/card.h"

void LiftedObjects::Lift(const std::vector<Ref<Node>>& objects) {
    // All are recorded first, because moving one shifts the indices of its siblings.
    for (const Ref<Node>& obj : objects) {
        m_records.push_back({obj, obj->Parent(), obj->SiblingIndex(),
                             obj->HasOwnSorting() ? std::optional(obj->SortingLayer()) : std::nullopt});
    }
    for (const Ref<Node>& obj : objects) {
        if (obj->HasOwnSorting()) {
            obj->SetSortingLayer("DialogLayer");
        } else {
            obj->SetParent(CurrentBoard()->m_dialogLayer);
        }
    }
}

void LiftedObjects::PutBack() {
    for (const OverFadeObjInfo& record : m_records) {
        if (!record.m_obj) {
            continue;
        }
        if (record.m_layerName) {
            const Ref<Card> card = record.m_obj->Get<Card>();
            record.m_obj->SetSortingLayer(card && card->m_onFly ? kOverCardsLayer : *record.m_layerName);
        } else {
            record.m_obj->SetParent(record.m_parent);
            // The index counts among the parent's children, so the parent has to be restored
            // first.
            record.m_obj->SetSiblingIndex(record.m_sortingOrder);
        }
    }
    m_records.clear();
}
