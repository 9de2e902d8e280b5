#pragma once

#include <cstdint>

#include "data/records/forces/reinforcement_record.h"

namespace vostrel {

enum class EntryBlock : uint8_t {
  open = 0,
  enemyInRange = 1,   // the other side holds a hex within the entry's terminate range
  objectiveLost = 2,  // the hex the entry depends on is not held by the entry's side
};

// Whether a reinforcement entry is closed for its country's side. The range
// is a box of terminateRange columns and rows around the entry hex, inside the
// play area. An entry whose country byte names no country has no side and is open.
EntryBlock isReinforcementEntryBlocked(const ReinforcementRecord& entry);

}  // namespace vostrel
