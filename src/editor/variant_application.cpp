/*
 * Merges single variant records into the unit and formation lists of the game database through one
 * shared template.
 */
#include "editor/variant_application.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "rules/map/game_in_play.h"

namespace vostrel {

namespace {

template <typename Record>
void applyVariantRecord(std::vector<Record>& records, const Record& record, bool removes) {
  if (record.variantStatus == kVariantAdds) {
    records.push_back(record);
    return;
  }
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Record& existing) { return existing.uniqueId == record.uniqueId; });
  // Only the first record with the id is touched, so a later duplicate stays as it was.
  if (found == records.end()) return;
  if (removes) {
    // Erasing moves each later record down one index, so indices taken before the call no longer
    // fit.
    records.erase(found);
  } else {
    *found = record;
  }
}

}  // namespace

void applyVariantUnit(const UnitRecord& record) {
  applyVariantRecord(gameDatabase().units, record, record.variantStatus == kVariantRemoves && isGameInPlay());
}

void applyVariantFormation(const FormationRecord& record) {
  applyVariantRecord(gameDatabase().formations, record, false);
}

}  // namespace vostrel
