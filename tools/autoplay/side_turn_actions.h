#pragma once

namespace vostrel::autoplay {

// The plain play of one side turn: each stack of the side to move that has
// operation points heads for the nearest objective the enemy holds, then
// each hex the side may attack is attacked with every unit that may join.

// Moves every such stack; the number of moves ordered.
int moveStacksTowardObjectives();

// Fights every battle the side may set up; the number resolved.
int attackEveryHexInReach();

// Runs the move animation under way to its end, as the screen would show it
// step by step; nothing when none runs.
void walkMoveToItsEnd();

}  // namespace vostrel::autoplay
