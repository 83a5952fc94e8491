/*
 * Schedules the growing of stars and star slots through delayed tweens, and makes the hidden star
 * that a flight later takes over.
 */
#include "map/levels/star_reveals.h"

#include "core/core.h"
#include "map/effects.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstStarDelay = 1;
constexpr float kStarInterval = 0.4f;
constexpr float kHoldOpenSeconds = 2;
constexpr float kFirstSlotDelay = 1.5f;
constexpr float kSlotInterval = 0.5f;

}  // namespace

Tween RevealNewStar(Ref<Node> star, int earlierStars, DialogTypes dialog) {
    CommonFunctions::SetSkipTimeByDialog(dialog, kHoldOpenSeconds, false);
    // With two earlier stars the delay is 1 + 2 * 0.4 = 1.8 seconds.
    return GrowIn(star, kGrowSeconds, kFirstStarDelay + static_cast<float>(earlierStars) * kStarInterval);
}

void RevealStarSlots(const std::vector<Ref<Node>>& slots) {
    float delay = kFirstSlotDelay;
    for (const Ref<Node>& slot : slots) {
        GrowIn(slot, kGrowSeconds, delay);
        // Slots start at 1.5, 2, 2.5 seconds and so on, each one as the slot before it has
        // finished growing.
        delay += kSlotInterval;
    }
}

Ref<Node> CreateFlyingStar(std::string_view templatePath, Ref<Node> parent) {
    const Ref<Node> star = Instantiate(templatePath, parent);
    star->SetScale(0);
    star->SetAlpha(0);
    PlaySound("star_move");
    return star;
}
