#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

class GameBoard;

/// The table takes no presses while a tutorial is open. These let through the one that its step asks for, by the step's
/// "indicated_obj".

/// What a press may fall on. None when the name takes no press, its object is missing, or play is not going on: the
/// step then needs another way out.
std::vector<Ref<Node>> TutorialPressTargets(const GameBoard& board, std::string_view name);
/// If this frame's press fell on a target, does what that does in play and gives true.
bool ForwardTutorialPress(GameBoard& board, std::string_view name);

/// The button of "undo_button", "knight_button" and the like; none for any other name.
Ref<Node> CompanionButtonNamed(const GameBoard& board, std::string_view name);

/// What a story lifts above the dimming to show the obstacles: their columns, without those of hidden tools, and the
/// ice or water cards that belong to them.
std::vector<Ref<Node>> GetAllCardLockersForTutor(const GameBoard& board);
