#pragma once

class BaseBoard;

/// The two favours that the map asks of an arriving player, neither more than now and then.
namespace Invitations {

/// At every tenth launch.
void CheckNeedShowMoreGamesDialog(BaseBoard& board);
/// Once each at turns 5, 10 and 15, until the player has rated the game.
void CheckNeedShowRateDialog(BaseBoard& board);

}  // namespace Invitations
