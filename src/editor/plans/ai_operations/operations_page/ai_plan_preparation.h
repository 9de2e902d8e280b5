#pragma once

#include <cstdint>

#include "data/records/ai/ai_side_block.h"

namespace vostrel {

// A side's plan as the operations pages expect it: a base and a default
// operation for each of the side's formations, each linked to its formation.

// Bases and operations follow their formation's unique id: one whose id names
// a formation at another index takes that index (the formation list changed
// since the plan was made), one without an id takes its formation's; the
// opportunity cards carry no id.
void linkPlanFormationIds(AiSideBlock& block);

// Appends a base and a "Default Operation" for every formation of the side
// and marks the plan present.
void createDefaultPlan(AiSideBlock& block, int side);
// The same for the side's formations that have no base yet; the plan's flag
// is left as it is.
void addMissingDefaultOperations(AiSideBlock& block, int side);

// Both sides get a plan: an existing one is completed, a missing one made.
// When neither side had a plan, every side block starts empty.
void prepareAiPlans();

// 0 when the side has a base, else -1.
int16_t firstBaseIndex(const AiSideBlock& block);

}  // namespace vostrel
