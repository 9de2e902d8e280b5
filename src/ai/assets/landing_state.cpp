/*
 * Keeps the single landing or barrage under way in one function-local static that all callers
 * share, and wipes it together with the per-unit marks between phases.
 */
#include "ai/assets/landing_state.h"

#include "ai/ai_work_marks.h"
#include "data/game_database.h"

namespace vostrel {

LandingState& landingState() {
  static LandingState state;
  return state;
}

void resetLandingState() { landingState() = LandingState{}; }

void clearPhaseMarks() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    aiUnitMarks(static_cast<int>(index)).fAiLeave = 0;
    units[index].fullySpotted = 0;
  }
  resetLandingState();
}

}  // namespace vostrel
