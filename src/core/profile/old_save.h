#pragma once

#include <string>
#include <string_view>

class User;

/// The folder of the previous version's save, as the platform reports it.
std::string GetSavePath();

/// Takes over the previous version's save, if there is one: hearts, coins, stamina, avatar, wild cards and results.
/// The file is left as it is; once the new profile is stored, it is never read again.
void TryLoadOldSave(User& user);

/// Stores one result under its old name, such as "turn_4_hand_2_result".
void SaveOldLevel(User& user, std::string_view name, int value);
