#include "game/turns/unit_exits.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/units/lookups/unit_oma_position.h"

namespace vostrel {

namespace {

// Only an exit-only OMA keeps counts of the steps that left, one per window.
constexpr uint8_t kExitOnlyOma = 3;
constexpr int kUnlimitedExitSteps = 10000;
// The unit's withdrawal byte names an OMA as its record index plus 11.
constexpr int kWithdrawalOmaBase = 11;
constexpr uint8_t kWithdrawingState = 2;
constexpr int kMaxByte = 255;

int exitLimit(const OmaRecord& oma) { return oma.maxExitSteps == 0 ? kUnlimitedExitSteps : oma.maxExitSteps; }

int exitedSteps(const OmaRecord& oma) {
  if (oma.omaType != kExitOnlyOma) return 0;
  return std::accumulate(oma.omaBytes2.begin(), oma.omaBytes2.end(), 0);
}

// The first exit window that holds the turn; -1 when none does.
int exitWindowOf(const OmaRecord& oma, int turn) {
  for (size_t window = 0; window < oma.scheduleStart.size(); ++window) {
    if (oma.scheduleStart[window] <= turn && oma.scheduleStop[window] >= turn) return static_cast<int>(window);
  }
  return -1;
}

// The unit's steps (its top step index plus one) join the window's count,
// which stays within the limit and its byte.
void countExitedSteps(OmaRecord& oma, const UnitRecord& unit) {
  if (oma.omaType != kExitOnlyOma) return;
  const int window = exitWindowOf(oma, gameState().turn);
  if (window < 0) return;
  uint8_t& count = oma.omaBytes2[static_cast<size_t>(window)];
  count = static_cast<uint8_t>(std::min({count + unit.topStepIndex + 1, exitLimit(oma), kMaxByte}));
}

void takeOffMap(UnitRecord& unit) {
  unit.column = 0;
  unit.row = 0;
  unit.moveTargetColumn = 0;
  unit.moveTargetRow = 0;
  unit.reserved26 = 0;
  unit.onMap = 0;
}

void exitUnit(int index, UnitRecord& unit) {
  const std::optional<OmaPosition> position = findUnitOmaPosition(index, -1, -1);
  if (!position) return;
  OmaRecord* oma = sideOmaRecord(unit.side, position->oma);
  if (oma == nullptr) return;
  int16_t due = 0;
  const bool roomForArrivals = countOmaArrivalsNextTurn(unit.side, static_cast<int16_t>(position->oma), due);
  unit.holdPosition = 0;
  // No unit leaves past the limit, even where the position search let it through.
  if (exitLimit(*oma) <= exitedSteps(*oma)) return;
  takeOffMap(unit);
  countExitedSteps(*oma, unit);
  if (roomForArrivals) {
    unit.omaIndex = static_cast<uint8_t>(position->oma + 1);
  } else {
    unit.arrivalStatus = static_cast<uint8_t>(position->oma + kWithdrawalOmaBase);
    unit.arrivalTurn = kWithdrawingState;
  }
}

}  // namespace

void processUnitExits() {
  auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (unit.holdPosition != 0) exitUnit(static_cast<int>(index), unit);
  }
}

}  // namespace vostrel
