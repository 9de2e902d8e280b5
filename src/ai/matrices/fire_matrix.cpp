/*
 * Keeps the program's single fire matrix, entries and state together, in a static store created on
 * first use. The accessors return references into that store, so whatever callers or the setters
 * here change is seen by all users of the matrix. Hit chances are read from two fixed tables.
 */
#include "ai/matrices/fire_matrix.h"

#include <algorithm>

namespace vostrel {

namespace {

struct FireMatrixStore {
  std::vector<FireMatrixEntry> entries;
  FireMatrixState state;
};

FireMatrixStore& fireMatrixStore() {
  static FireMatrixStore store;
  return store;
}

// Percent chances that one die, or both of two dice, show 1 .. 6 or more.
constexpr std::array<int, 6> kOneDieHitChance{100, 83, 67, 50, 33, 17};
constexpr std::array<int, 6> kTwoDiceHitChance{100, 69, 44, 25, 11, 3};

}  // namespace

// To-hit 4 reads index 3: 50 for one die, but 25 for two, as both must show it.
int hitChance(int toHit, bool twoDice) {
  if (toHit < 1 || toHit > 6) return 0;
  const size_t face = static_cast<size_t>(toHit - 1);
  return twoDice ? kTwoDiceHitChance[face] : kOneDieHitChance[face];
}

std::vector<FireMatrixEntry>& fireMatrix() { return fireMatrixStore().entries; }

FireMatrixState& fireMatrixState() { return fireMatrixStore().state; }

void forgetFireMatrix() { fireMatrixStore() = FireMatrixStore{}; }

void setArtilleryRules(uint8_t active, uint8_t movementRule, uint8_t dieRule, uint8_t heavyRule, uint8_t targetRule) {
  FireMatrixState& state = fireMatrixState();
  state.artilleryRulesActive = active;
  state.artilleryRules = ArtilleryRules{
      .movementRule = movementRule, .dieRule = dieRule, .heavyRule = heavyRule, .targetRule = targetRule};
}

void setFireFromOwnArea(int16_t value) { fireMatrixState().fireFromOwnArea = value; }

void restrictFireToAreaFireOperations() { fireMatrixState().areaFireOnly = 1; }

// Linear scan for the first match. The pointer leads into the vector, so adding entries or
// clearing the matrix invalidates it.
const FireMatrixEntry* findFireMatrixEntry(int column, int row) {
  const std::vector<FireMatrixEntry>& entries = fireMatrix();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const FireMatrixEntry& entry) {
    return entry.targetColumn == column && entry.targetRow == row;
  });
  return found != entries.end() ? &*found : nullptr;
}

}  // namespace vostrel
