#include "table/level_id.h"

#include "core/app/game_app.h"
#include "core/profile/user.h"

int LevelId::SavedResult() const {
    return Profile().GetLevelResult(m_turnId, m_handId, m_isGolemHand, m_isAdventure);
}

bool IsFirstLevelWon() {
    return Profile().GetLevelResult(1, 1) > 0;
}
