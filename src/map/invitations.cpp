/*
 * Decides when to open two invitations, one by the number of launches and the other by the
 * player's last available turn. They share a mark for this run: a rating request sets it and so
 * holds back the other dialog, but doesn't test it itself.
 */
#include "map/invitations.h"

#include "core/core.h"

namespace Invitations {
namespace {

constexpr int kLaunchesBetweenMoreGames = 10;
constexpr int kTurnsBetweenRateRequests = 5;
constexpr int kLastRateTurn = 15;
constexpr std::string_view kLastRateTurnFlag = "lastTurnShowRateGame";

}  // namespace

void CheckNeedShowMoreGamesDialog(BaseBoard& board) {
    const int launches = Profile().GetIntFlagByName(Flag::kCountLoadingGame);
    // True at 10, 20, 30 launches; 0 needs its own test, as it divides evenly too.
    if (launches > 0 && launches % kLaunchesBetweenMoreGames == 0 && !Globals.gWasOpenedMoreGamesDlg) {
        board.StartDialog("MoreGamesDialog");
        Globals.gWasOpenedMoreGamesDlg = true;
    }
}

void CheckNeedShowRateDialog(BaseBoard& board) {
    User& user = Profile();
    if (user.IsFlagYes(Flag::kRateGame) || user.CheckNeedShowLevelUpDig()) {
        return;
    }
    const int turnId = CommonFunctions::GetLastAvailableTurn();
    // Turns 5, 10 and 15 qualify, 20 no longer does.
    const bool isMilestone = turnId % kTurnsBetweenRateRequests == 0 && turnId <= kLastRateTurn;
    if (isMilestone && turnId != user.GetIntFlagByName(kLastRateTurnFlag)) {
        // Remembers the turn, so that staying on it brings no second request.
        user.SetIntFlag(kLastRateTurnFlag, turnId);
        board.StartDialog("RateDialog");
        Globals.gWasOpenedMoreGamesDlg = true;  // one favour a run is enough
    }
}

}  // namespace Invitations
