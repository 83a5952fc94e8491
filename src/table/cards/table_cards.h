#pragma once

#include "engine/prelude.h"
#include "table/cards/card_info.h"

#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// How the uncover test looks at a card.
struct UncoverOptions {
    bool needSkipOnFly = false;              // moving cards cover it too
    bool needSkipOnOpen = false;             // a card that is turning face up fails
    bool needSkipCheckOpenWhenLock = false;  // obstacles that leave their card face up cover it too
    bool needLockedCards = false;            // obstacles never cover it
    bool needSkipLockTimeCard = false;       // its lock time doesn't matter
};

struct UpperCardsOptions {
    bool needLockedCards = false;
    bool needSwampCard = false;  // cards that lie face up under an obstacle count as uncovered
    bool needSkipOnFly = false;
    bool needSkipOnOpen = false;
};

struct OpenCardsOptions {
    bool needSkipOnFly = false;
    bool needDelay = false;  // the cards turn one after another
    bool checkWildCard = false;
    bool needSkipLockTimeCard = false;
};

/// The uncover pass as it runs after something has left the table.
inline constexpr OpenCardsOptions kOpenAfterMove{
    .needDelay = true, .checkWildCard = true, .needSkipLockTimeCard = true};

/// The cards that lie on the table: how they get there from the layout, which of them are uncovered, and their turning
/// face up.
///
/// The list runs from the bottom up, so a card can only be covered by a later one. A card leaves it when it is played
/// or knocked off.
class TableCards {
public:
    explicit TableCards(GameBoard& board) : m_board(board) {}
    /// Destroys everything on the table. The layout and the count of unique indices stay.
    void Reset();

    /// Reads the level's layout. False, after an assertion, when there is none to play.
    bool ParseLevelXml();
    /// Takes the layout's named cards out of the shared deck, so that no random card repeats them.
    void RemoveCardsFromDeckOnStart() const;
    void GenerateGameBoardCards();
    void SetCardsAndLockersOrderInLayerFromSybling() const;

    /// A new card on top of the table, with the next unique index. `imageStr` is an image name of a layout.
    Ref<Card> AddCard(std::string_view imageStr, Vec2 centerPos, float angle, int renderQueue, bool needAddCard = true);
    /// Takes a card that had left back into the list, as the topmost.
    void PutBack(Ref<Card> card) { m_cards.push_back(card); }
    /// Takes the card out of the list and its column. Its object stays. A card that leaves face down leaves unseen.
    void RemoveCard(Ref<Card> card);

    /// Walk a copy if the list may change meanwhile.
    const std::vector<Ref<Card>>& AllCards() const { return m_cards; }
    int Count() const { return static_cast<int>(m_cards.size()); }
    bool IsEmpty() const { return m_cards.empty(); }
    bool Contains(Ref<Card> card) const;
    /// None when that card is not on the table.
    Ref<Card> GetCardByIdx(int idx) const;
    bool IsAllCardsOpened() const;
    bool IsAnyCardFlying() const;

    /// The uncover test.
    bool IsCardAvailable(Ref<Card> card, UncoverOptions options = {}) const;
    /// The cards that pass it, in table order.
    std::vector<Ref<Card>> GetUpperCards(UpperCardsOptions options = {}) const;

    /// The uncover pass: marks the uncovered cards, turns those face up that aren't, and gives the ones it turned.
    std::vector<Ref<Card>> OpenUpperCards(OpenCardsOptions options);
    /// Asks for a pass as soon as every card that is being added has arrived.
    void OpenUpperCardsWhenCreated() { m_needOpenUperCards = true; }
    void UpdateWaitingUncoverPass();

    /// Greys the covered cards and brightens the others.
    void SetCardsColor() const;
    /// Greys the face-up cards that have been covered again.
    void SetOpenCardColor() const;
    /// Fades the cards in, one after another.
    void ShowCards() const;
    void ApplayCardNameToImages() const;

private:
    std::string LevelXmlName() const;
    void AddSlot(const CardInfo& slot);
    bool IsCoveredByCard(Ref<Card> card, bool movingCardsCover) const;

    GameBoard& m_board;
    std::vector<CardInfo> m_cardsInfo;
    std::vector<Ref<Card>> m_cards;
    int m_unicalCardIdx = 0;
    bool m_needOpenUperCards = false;
};
