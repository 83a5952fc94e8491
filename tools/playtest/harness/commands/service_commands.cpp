/// Commands that give the local shop and advert networks a bad day. What they set lasts over a relaunch.

#include "core/app/game_app.h"
#include "economy/adverts/advertising_manager.h"
#include "harness/harness.h"
#include "harness/script.h"
#include "harness/state.h"

#include <map>

namespace {

using platform::ServiceConditions;
using platform::ServiceScreen;

// Looks the first argument up among the words its caller lists, so each service accepts its own
// set: "closing-early" is found for the adverts but throws for the shop.
template <class Mode>
Mode Choose(const Arguments& arguments, const std::map<std::string, Mode>& modes) {
    const auto found = modes.find(arguments.Word(0));
    if (found == modes.end())
        throw HarnessError("no service can be \"" + arguments.Word(0) + "\"");
    return found->second;
}

std::string Shop(Harness& game, const Arguments& arguments) {
    using enum ServiceConditions::Shop;
    // A reference into the device, which the harness keeps while it replaces the engine.
    ServiceConditions& conditions = game.device().serviceConditions;
    // The delay and the mode are set apart: "failing" and then "late 5" leaves the shop failing,
    // with a delivery time of 5 seconds.
    if (arguments.Word(0) == "late")
        conditions.deliverySeconds = static_cast<float>(arguments.Seconds(1));
    else
        conditions.shop = Choose<ServiceConditions::Shop>(
            arguments, {{"working", WORKING}, {"unavailable", UNAVAILABLE}, {"failing", FAILING}});
    return {};
}

std::string Adverts(Harness& game, const Arguments& arguments) {
    using enum ServiceConditions::Adverts;
    ServiceConditions& conditions = game.device().serviceConditions;
    // As in Shop, "late" changes the loading time and leaves the mode as it was.
    if (arguments.Word(0) == "late")
        conditions.advertLoadSeconds = static_cast<float>(arguments.Seconds(1));
    else
        conditions.adverts = Choose<ServiceConditions::Adverts>(arguments, {{"working", WORKING},
                                                                            {"unavailable", UNAVAILABLE},
                                                                            {"failing", FAILING},
                                                                            {"closing-early", CLOSING_EARLY}});
    return {};
}

std::string ShowAdvert(Harness& game, const Arguments& /*arguments*/) {
    // The manager is tested first because it may not exist yet when the wait begins. The wait runs
    // up to 30 virtual seconds, so an advert that needs longer to get ready ends in the error.
    if (!game.WaitUntil([] { return App().m_adsManager && App().m_adsManager->IsRewardedAdReady(); }))
        throw HarnessError("no advert is ready");
    App().m_adsManager->ShowRewardedAds({});
    // Gives the game a frame to act on the request before the next command looks at the screen.
    game.Frame();
    return {};
}

std::string Kill(Harness& game, const Arguments& arguments) {
    // Without an argument the clock doesn't move between the kill and the new launch.
    game.KillAndRelaunch(arguments.size() > 0 ? arguments.Seconds(0) : 0);
    return {};
}

// Reports at most one thing: the purchase sheet is looked for first, then the advert.
nlohmann::ordered_json DescribeServiceScreen(Harness& game) {
    ServiceScreen& screen = game.device().services().screen;
    if (const auto* sheet = screen.Get<ServiceScreen::PurchaseSheet>())
        return {{"purchase", sheet->product.id}};
    if (const auto* advert = screen.Get<ServiceScreen::HouseAdvert>())
        return {{"advertSecondsLeft", advert->secondsLeft}};
    // Becomes a JSON null, which tells a reader that neither is showing.
    return nullptr;
}

// The constant exists for its initializer, which registers the commands during static
// initialization, without a call from elsewhere.
const bool kCommandsRegistered = RegisterCommands({
    {"shop", "working | unavailable | failing | late SECONDS: its sheet has \"confirm\" and \"cancel\" to tap", 2,
     &Shop},
    {"adverts", "working | unavailable | failing | closing-early | late SECONDS", 2, &Adverts},
    {"show-advert", "shows a rewarded advert that pays nothing; tap \"close_advert\" to end it", 0, &ShowAdvert},
    {"kill", "[SECONDS]: like relaunch, but only what was flushed to the disk is left", 1, &Kill},
});
const bool kStateRegistered = RegisterState("serviceScreen", &DescribeServiceScreen);

}  // namespace
