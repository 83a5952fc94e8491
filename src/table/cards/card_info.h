#pragma once

#include "engine/prelude.h"
#include "table/obstacles/card_locker_type.h"

#include <string>
#include <vector>

/// One slot of a layout, or one step of the undo history.
struct CardInfo {
    Vec2 m_centerPos{};  // a slot's place on the table; a step's place in the world
    Vec2 m_scale{};      // only obstacles use it
    std::string m_cardName{};
    int m_renderQueue = -1;
    float m_angle = 0;

    // Only in undo steps:
    int m_sortingOrder = 0;
    int m_cardIdx = 0;
    bool m_fromDeck = false;
    bool m_fromWildRow = false;
    std::vector<int> m_openedCardsIdx{};  // the cards that the step turned face up
    int m_comboCountVisual = 0;           // the combo before the step
    bool m_bankedCombo = false;           // the step was a draw that banked that combo
    int m_curentHealsGolem = 0;           // in a boss fight, the golem's health before the step

    // Only in the step of a feeding, whose place is the obstacle's:
    bool m_needCardLocker = false;
    CardLockerType m_lockerType = CardLockerType::DEFAULT;
    int m_lockedCardIdx = 0;
    bool m_needOpenDeckCard = false;  // it emptied the open pile, so a deck card was turned
};
