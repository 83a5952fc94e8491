/*
 * Ties a dialog's advert to its reward, and a reward's countdown to the feature that runs it.
 * `WoseTime` is the link: `AdvertRewardOf` names one, and `ShownTimeOf` and `ChangeTimeOf` use it
 * to pick the golem, the adventure or the roulette, which must exist by then.
 */
#include "economy/adverts/advert_reward.h"

#include "core/app/game_app.h"
#include "economy/roulette/roulette.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"

#include <utility>

std::optional<RewardForAdvertisingInfo> AdvertRewardOf(DialogTypes dialog) {
    using enum TypeRewardForAdvertising;
    switch (dialog) {
    case DialogTypes::SELECT_LEVEL_DIALOG:
        // Coins have no countdown, hence `DEFAULT`, for which the functions below give 0 or do
        // nothing.
        return {{COINS, 3, WoseTime::DEFAULT}};
    case DialogTypes::GOLEM_DIALOG:
        return {{TIME, 1, WoseTime::GOLEM}};
    case DialogTypes::ADVENURE_DIALOG:
        return {{TIME, 1, WoseTime::ADWENTURE}};
    case DialogTypes::ROULETTE_DIALOG:
        return {{TIME, -2, WoseTime::ROULETE}};
    default:
        return std::nullopt;
    }
}

double ShownTimeOf(WoseTime countdown) {
    switch (countdown) {
    case WoseTime::GOLEM:
        return App().m_golem->GetTimeActivGolem();
    case WoseTime::ADWENTURE:
        return App().m_adventure->GetTimeActivAdventure();
    case WoseTime::ROULETE:
        return App().m_roulette->GetTimeRoulette();
    default:
        return 0;
    }
}

void ChangeTimeOf(WoseTime countdown, double seconds, std::function<void()> onCounted) {
    switch (countdown) {
    case WoseTime::GOLEM:
        App().m_golem->ChangeTimeActivGolem(seconds, true, std::move(onCounted));
        break;
    case WoseTime::ADWENTURE:
        App().m_adventure->ChangeTimeActivAdventure(seconds, true, std::move(onCounted));
        break;
    case WoseTime::ROULETE:
        App().m_roulette->ChangeTimeRoulette(seconds, true, std::move(onCounted));
        break;
    // Nothing is counted here and `onCounted` is not called, so a caller must not wait for it.
    case WoseTime::DEFAULT:
        break;
    }
}
