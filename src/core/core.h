#pragma once

/// The everyday parts of the application core, for source files. Headers should include only what they name.

#include "core/app/game_app.h"
#include "core/assertion.h"
#include "core/audio/sounds_manager.h"
#include "core/board/base_board.h"
#include "core/common/effect_functions.h"
#include "core/common/interface_functions.h"
#include "core/common/math_functions.h"
#include "core/common/platform_functions.h"
#include "core/common/resource_functions.h"
#include "core/common/text_functions.h"
#include "core/dialogs/dialog.h"
#include "core/globals.h"
#include "core/profile/flags.h"
#include "core/profile/user.h"
#include "engine/prelude.h"
#include "map/progress_queries.h"
