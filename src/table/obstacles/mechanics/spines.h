#pragma once

#include "table/obstacles/card_locker.h"

#include <optional>
#include <vector>

/// Thorn bushes take three swords each. A sword goes for the bush that is nearest to falling, and books its strike as
/// it sets off.
class Spines {
public:
    explicit Spines(GameBoard& board) : m_board(board) {}
    void Reset() { m_spines.reset(); }

    void MoveSwordToSpines(Ref<CardLocker> sword);

private:
    struct Bush {
        Ref<CardLocker> spines;
        int strikesLeft = 0;
    };

    void InitSpines();
    /// None when every bush has its swords.
    Ref<CardLocker> GetSpinesToSword(Ref<CardLocker> sword);

    GameBoard& m_board;
    std::optional<std::vector<Bush>> m_spines;  // counted when the first sword sets off
};

Hit HitSpines(Ref<CardLocker> spines);
