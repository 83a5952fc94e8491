#pragma once

#include "engine/prelude.h"
#include "table/cards/card_types.h"
#include "table/cards/columns.h"
#include "table/obstacles/card_locker.h"

#include <memory>
#include <string_view>
#include <vector>

class Card;
struct CardInfo;
class Feeding;
class GameBoard;
class LockerShows;
class Spines;
class TargetChoice;
class WaterGroups;

/// The obstacles that lie on the table, and the check that sets them going.
///
/// Cards cover obstacles and obstacles cover cards, by their place among the children of the cards layer; obstacles
/// never cover each other. One leaves the list when it breaks or sets off, and its object goes later. The check runs
/// several times in one play and nests inside the actions it starts, so whoever walks the list walks a copy.
class Obstacles {
public:
    explicit Obstacles(GameBoard& board);
    ~Obstacles();
    void Reset();

    LockerShows& shows() const { return *m_shows; }
    Feeding& feeding() const { return *m_feeding; }
    WaterGroups& waterGroups() const { return *m_waterGroups; }
    TargetChoice& choice() const { return *m_choice; }
    Spines& spines() const { return *m_spines; }

    // What is on the table

    /// In the order they were made.
    const Lockers& All() const { return m_cardLockers; }
    bool Contains(Ref<CardLocker> locker) const;
    Lockers GetLockersByType(CardLockerType type) const;
    std::vector<Ref<Card>> GetCardsByType(CardTypes type) const;
    /// The first of that kind within a few units of a world position, or none.
    Ref<CardLocker> GetLockerOnPos(CardLockerType lockerType, Vec2 position) const;
    /// Empty when it lies in no column.
    Column GetLockerColumn(Ref<CardLocker> locker) const;
    /// The highest sorting order of all cards and obstacles.
    int GetMaxOrderIdOnField() const;

    // Who covers whom

    /// The obstacles' share of the uncover test. With `openKindsCover`, swamps and the like count too.
    bool CoversCard(Ref<Card> card, bool openKindsCover) const;
    /// Whether the card has an unbroken obstacle of its own.
    static bool IsCardLockByCardLocker(Ref<Card> card);
    /// The reshuffle's form: obstacles that merely lie over the card hold it too, unless they are of an ignored kind.
    bool IsCardLockByCardLocker(Ref<Card> card, const std::vector<CardLockerType>& ignored) const;
    /// Whether the first obstacle that touches the card is drawn above it.
    bool CheckOverlapsCard(Ref<Card> card) const;
    /// No card lies on it.
    bool IsFreed(Ref<CardLocker> locker) const;
    /// It is freed, and not acting.
    bool IsCardLockerUpper(Ref<CardLocker> locker) const;
    bool IsAllLockersUpper() const;

    // Coming and going

    /// Makes the obstacle of a layout's slot, after the card beneath it if it needs one. None when it has no template.
    Ref<CardLocker> AddCardLocker(const CardInfo& slot);
    /// Makes one at the top of the cards layer, not yet placed or shown.
    Ref<CardLocker> Create(CardLockerType type, std::string_view imageStr, int renderQueue);
    /// Lays a new obstacle on a card, still unseen.
    Ref<CardLocker> PutOnCard(Ref<Card> card, std::string_view nameLocker);
    /// The same, shown; nothing happens to a card that has left the table.
    void TransformCardInCardLocker(Ref<Card> card, std::string_view nameLocker);

    /// Takes it out of the list and its column. Its object stays, for the caller to end.
    void TakeOffTable(Ref<CardLocker> locker);
    /// Takes it off and, once it has played out, opens the cards beneath it and destroys it. Its own card stays closed
    /// for half a second less than `cantBeUpperTime`.
    void RemoveCardLocker(Ref<CardLocker> locker, float cantBeUpperTime = 0);
    /// Fades out a tool that has nothing left to break, which would otherwise cover cards for good.
    void Discard(Ref<CardLocker> tool);
    /// Lifts a tool above everything on the table, and shows it.
    void AttachScoopToCardLayer(Ref<CardLocker> tool) const;

    // What the table tells them

    /// Starts the action of every obstacle that has been freed. It does nothing outside play, so the reshuffle runs it
    /// again when it ends.
    void CheckNeedBreakLock();
    /// Breaks what was bound to the kind of a card that has left the table.
    void CheckNeedUnlockCloseCards(Ref<Card> card) const;
    /// Fades them out at the level's end.
    void HideLockers();
    void StopLockersSpecialSounds() const;

    // For the mechanics

    /// The level is being played: it has been dealt, isn't being reshuffled, and hasn't ended.
    bool IsInPlay() const;
    /// The usual uncover pass, unless the cards are in no state for one.
    void OpenUncoveredCards() const;
    /// For when something has been added to the table.
    void RebuildColumnsSoon() const;
    /// Keeps the scene's buttons from working until every hold has been released.
    void HoldButtons();
    void ReleaseButtons();
    /// The same for taps on the table.
    void HoldTaps();
    void ReleaseTaps();

    /// While above 0, a companion's stamina flies this long, so that the ability comes after the obstacle's action.
    float m_timeFlyingStaminaFromAb = 0;

private:
    GameBoard& m_board;
    Lockers m_cardLockers;
    int m_buttonHolds = 0;
    int m_tapHolds = 0;

    std::unique_ptr<LockerShows> m_shows;
    std::unique_ptr<Feeding> m_feeding;
    std::unique_ptr<WaterGroups> m_waterGroups;
    std::unique_ptr<TargetChoice> m_choice;
    std::unique_ptr<Spines> m_spines;
};
