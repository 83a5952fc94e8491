#pragma once

#include <string_view>

/// Opens a game's page in the store that this build is for. A game with no address in the configuration opens nothing.
void OpenStorePage(std::string_view game);
