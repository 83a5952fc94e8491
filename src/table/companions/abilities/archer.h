#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// The archer shoots a card of the player's choice off the table. Once she is upgraded, the arrow flies on to one or
/// two more.
///
/// She is paid when she starts to aim. The aim ends with a tap on a card, or with a second press on her button, which
/// gives the stamina back.
class Archer {
public:
    explicit Archer(GameBoard& board) : m_board(board) {}

    /// Whether any card lies clear of other cards and of obstacles.
    bool HasTarget() const;
    /// Her bow, the ability object, has just been made.
    void StartArcherState();
    /// It has faded in.
    void DrawBow() const;
    /// Each frame of play: an obstacle that was still acting may take her targets, or uncover new ones.
    void FollowTargets();
    void CancelAim();
    /// The tap that picks the target, which must be uncovered.
    void ArcherStateClickOnCard(Ref<Card> nearestCard);
    /// The bow's animation lets go of the string.
    void CreateArrow();

private:
    std::vector<Ref<Card>> Targets() const;
    void SetFocusAvalibleCardForArcher(bool state);
    void RemoveMarks();
    void EndAim();
    void TakeShot(Ref<Node> bow);
    void MoveArrowToCards(Ref<Node> arrow, Ref<Card> target, Vec2 place, int arrowHeals);
    Ref<Card> NextCardFromArrow() const;
    void DestroyArrow(Ref<Node> arrow);
    /// Fades the bow out, and then ends the use.
    void PutBowAway(float seconds, Tween::Call afterwards = {});

    GameBoard& m_board;
    std::vector<Ref<Card>> m_marked;  // the cards that she can hit
    std::vector<Ref<Node>> m_marks;
    Ref<Card> m_nearestCardtoArcher;
    Vec2 m_aimedAt;  // where that card lay, in case an obstacle takes it first
};
