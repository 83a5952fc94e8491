#pragma once

#include "curve.h"
#include "dice.h"
#include "rules/table.h"

#include <optional>
#include <vector>

namespace levelgen {

/// Works obstacles into a figure of plain cards, in mirrored pairs wherever the figure has them.
///
/// Locks go in first: keys are only put where they can be reached past the locks that are there. A step that finds no
/// place spoils the attempt, and the later steps then do nothing.
class Placer {
public:
    using Images = std::vector<std::string_view>;

    /// Which cards a step may choose from.
    struct Where {
        int leastBurden = 0;  // how many pieces must go before it is free
        int mostBurden = 7;
        bool apart = false;  // not in a column that holds a lock
        bool high = false;   // in the upper half of the table
    };

    Placer(std::vector<CardInfo> cards, const Plan& plan, Dice& dice);

    /// A number that grows as the mechanic deepens.
    int Amount(int least, int most);
    bool IsShowcase() const;
    int KeysNeeded() const;
    Level level() const { return m_plan.level; }
    Dice& dice() { return m_dice; }

    /// Turns single cards into that kind.
    void Dress(int count, std::string_view image, Where where);
    /// Turns a patch of cards that touch, and its mirror image, into that kind.
    void Spread(int count, std::string_view image);
    /// Stands obstacles on top of the figure, in place of uncovered cards.
    void Stand(int count, std::string_view image);
    /// Puts obstacles in place of covered cards, where they peep out as those did.
    void Bury(int count, std::string_view image, Where where);
    /// Lays tools at the very bottom, under cards that cover no other, `peep` off their centres.
    void Hide(int count, std::string_view image, Where where, float peep = 50);
    /// Lays obstacles between cards and those that they cover.
    void Wedge(int count, std::string_view image);

    std::optional<std::vector<CardInfo>> Result() const;

private:
    Set Choices(Where where) const;
    Set Covering() const;
    Set WithTwins(Set pieces) const;
    Set Choose(int count, Set choices);
    Vec2 PeepingPlace(int card, float peep) const;
    void Rename(Set pieces, std::string_view image);

    Table m_table;
    const Plan& m_plan;
    Dice& m_dice;
    bool m_spoilt = false;
};

/// The figure with the obstacles of the plan's turn; none when they found no place. It still has to be validated.
std::optional<std::vector<CardInfo>> PlaceObstacles(std::vector<CardInfo> cards, const Plan& plan, Dice& dice);

}  // namespace levelgen
