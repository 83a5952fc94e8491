#pragma once

#include <optional>
#include <string>

/// An amount of stamina against the player level's cap. The profile and the top bar each keep an amount, since the bar
/// lags behind while a bottle is in the air, and both go by these rules.

/// Play stops at the cap, and gives none when rewards have already put the stamina above it.
std::optional<float> StaminaAfter(float stamina, float delta, bool ignorMaxCount);
/// As in "30/40".
std::string StaminaText(float stamina);
/// At most 1.
float StaminaShare(float stamina);
