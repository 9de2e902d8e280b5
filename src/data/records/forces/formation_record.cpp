/*
 * Picks the id for a new formation by running one maximum over the ordinary and the variant
 * formations, then adding one to it.
 */
#include "data/records/forces/formation_record.h"

#include <algorithm>
#include <optional>

namespace vostrel {

namespace {

void raiseToLargestId(std::optional<uint16_t>& largest,
                      const std::vector<FormationRecord>& formations) {
  for (const FormationRecord& formation : formations) {
    if (formation.uniqueId < kFormationIdLimit) {
      largest = std::max(largest.value_or(0), formation.uniqueId);
    }
  }
}

}  // namespace

uint16_t nextFreeFormationId(const std::vector<FormationRecord>& formations,
                             const FormationVariantSet& variants) {
  // Stays empty until an id below the limit turns up, so that no ids at all (result 0) differs
  // from a largest id of 0 (result 1).
  std::optional<uint16_t> largest;
  raiseToLargestId(largest, formations);
  raiseToLargestId(largest, variants.variantFormations);
  return largest ? static_cast<uint16_t>(*largest + 1) : 0;
}

}  // namespace vostrel
