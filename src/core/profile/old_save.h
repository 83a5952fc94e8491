#pragma once

#include <string>

class User;

/// The folder of the previous version's save, as the platform reports it.
std::string GetSavePath();

/// Takes over the previous version's save, if there is one: hearts, coins, stamina, avatar, wild cards and results.
/// The file is left as it is; once the new profile is stored, it is never read again.
void TryLoadOldSave(User& user);
