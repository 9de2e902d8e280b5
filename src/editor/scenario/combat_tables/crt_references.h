#pragma once

#include <cstdint>

namespace vostrel {

// The terrain types (good and bad ground weather, each side) and the strong
// points name combat results tables by number, list index + 1, 0 for none.
// When the list changes they keep naming the same tables.

// A table was inserted at `index`: the numbers of the tables from there on
// grow by one.
void renumberCrtReferencesAfterInsert(int16_t index);
// The table at `index` was deleted: a number that named it becomes 0 (else
// the battles there would take another table), those past it drop by one.
void renumberCrtReferencesAfterDelete(int16_t index);

}  // namespace vostrel
