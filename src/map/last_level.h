#pragma once

#include "core/played_level_info.h"

/// It was played from its chapter, and not for a golem or an adventure.
inline bool IsOrdinaryLevel(const PlayedLevelInfo& played) {
    return !played.m_isGolemHand && !played.m_golemBossStarted && !played.m_isAdventureStarted;
}
