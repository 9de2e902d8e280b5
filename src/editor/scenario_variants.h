#pragma once

#include <cstdint>

namespace vostrel {

// The variant whose forces the unit and formation lists hold: 0 for the
// historic forces, 1..10 for a variant. It lasts for the whole run.
uint8_t currentScenarioVariant();
// Back to the historic forces without touching any list (tests).
void resetScenarioVariant();

// Makes `variant` current. The current variant's changed units and
// formations are stored back into the variant sets first (under the
// historic data, the lists themselves become the historic copies); then the
// lists are rebuilt from the historic copies and the new variant's records
// are laid over them. Edits to records that are not part of a variant are
// therefore lost unless they were made under the historic data. Ends with
// the derived hex state rebuilt and the map window redrawn.
void switchVariant(uint8_t variant);

}  // namespace vostrel
