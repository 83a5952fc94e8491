/*
 * Reads the device's clock and connection, and sends the current board to the map.
 */
#include "core/common/platform_functions.h"

#include "core/core.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/system.h"

namespace CommonFunctions {

std::int64_t NowMilliseconds() {
    return engine::Device().clock.NowMilliseconds();
}

double GetSeconds(std::int64_t after, std::int64_t befor) {
    // Keeps the fraction: 2500 after 1000 gives 1.5. Swapped arguments give a negative result.
    return (static_cast<double>(after) - static_cast<double>(befor)) / 1000;
}

bool IsConnectedToInternet() {
    return engine::Device().system.IsInternetReachable();
}

void TimeSinceLoadingScene(std::int64_t befor, std::string_view from, std::string_view label) {
    engine::Log(Format("TIME {0} {1} {2}", from, label, NowMilliseconds() - befor));
}

void LoadMapBoard() {
    // Raised before the load starts, so it is already set when the map opens. The call needs a
    // current board.
    Globals.gNeedUpdateHeartsTimer = true;
    CurrentBoard()->StartLoadScene(kMapScene);
}

}  // namespace CommonFunctions
