#pragma once

/// What the level scene is doing. A level runs from the set-up through the deal to `PLAY`, goes back and forth between
/// that and the companions' and obstacles' states, and ends in `WIN` or `WIN_GOLEM`.
enum class GameState {
    NONE,
    UPDATE_CARDS_PHYSX_STATE,  // the table is built, and is set up on its first frame
    START_FLY_STATE,           // the cards wait off screen for the opening dialogs
    IS_ON_FLY_STATE,           // they fly in
    PLAY,
    WIN,
    WIN_GOLEM,
    LOSE,
    BEDUIN_FLY_TO_SHUFFLE,
    BEDUIN_FLY_FROM_SHUFFLE,
    CHANGE_SET,
    TEST_LEVEL,
    FINAL_TEST,
    SHOW_NEW_AB,
    SALT_SCOOP,
    LIZZARD_SNAIL,
};
