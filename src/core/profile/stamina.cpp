/*
 * Applies the cap of the profile's current player level to an amount of stamina that the caller
 * keeps.
 */
#include "core/profile/stamina.h"

#include "core/core.h"

#include <algorithm>

namespace {

float Cap() {
    return static_cast<float>(CommonFunctions::GetMaxStaminaByLvlUp(Profile().GetLevelUp()));
}

}  // namespace

std::optional<float> StaminaAfter(float stamina, float delta, bool ignorMaxCount) {
    if (ignorMaxCount) {
        return stamina + delta;
    }
    const float cap = Cap();
    // With a cap of 40, 38 plus 5 gives 40, and 45 gives none.
    return stamina > cap ? std::nullopt : std::optional(std::min(stamina + delta, cap));
}

std::string StaminaText(float stamina) {
    return Format("{0}/{1}", static_cast<int>(stamina), Cap());
}

float StaminaShare(float stamina) {
    const float cap = Cap();
    // A cap of 0 counts as full, which also avoids dividing by it.
    return cap > 0 ? std::min(stamina / cap, 1.0f) : 1;
}
