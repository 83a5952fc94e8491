#pragma once

#include "engine/prelude.h"

#include <optional>
#include <string>
#include <vector>

class Card;
class GameBoard;
class Harness;

/// A sensible player, who finishes the level that is on the table by taps alone.
///
/// It knows only what a person would: the faces that are up, and which cards lie on which. It plays for the longest run
/// it can see, draws when it has no move, and ends the hand when the deck is gone. It feeds obstacles, digs
/// towards tools, and lets them finish before it draws. It buys nothing.
class AutoPlayer {
public:
    struct Options {
        bool hasty = false;  // taps every other frame, without waiting for cards to turn or land
        bool topUp = false;  // is given more cards whenever the deck runs out
        double timeoutSeconds = 900;
    };

    struct Result {
        bool finished = false;  // the level came to its end in time
        bool cleared = false;
        int stars = 0;
        int cardsLeft = 0;
        int draws = 0;
        int feedings = 0;
        int choices = 0;                   // of a tool's target
        std::optional<int> golemHealth{};  // what a boss had left; it is beaten at 0 or less
    };

    AutoPlayer(Harness& game, Options options) : m_game(game), m_options(options) {}
    explicit AutoPlayer(Harness& game) : AutoPlayer(game, {}) {}

    /// Plays until the level's closing dialog is up, and leaves that open. A lost boss fight has none: it ends
    /// as the scene starts to change.
    Result PlayLevel();
    /// Does one thing, or lets a frame go by.
    void Step();

private:
    bool IsLevelOver() const;
    bool IsTableMoving() const;
    bool AreObstaclesActing() const;

    // What it may do, in the order it tries. Each tells whether it acted.
    bool ChooseTarget();
    bool Shoot();
    bool AnswerDialog();
    bool PlayCard();
    bool DrawCard();
    bool TopUp();
    bool EndHand();

    /// The uncovered cards whose faces it can see.
    std::vector<Ref<Card>> CardsInSight() const;
    Ref<Card> ChooseCard() const;
    int Worth(Ref<Card> card) const;
    void Tap(Vec2 point);

    Harness& m_game;
    Options m_options;
    Ref<GameBoard> m_board;
    int m_draws = 0;
    int m_feedings = 0;
    int m_choices = 0;
    int m_topUps = 0;
};
