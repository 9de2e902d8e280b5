#pragma once

#include <cstdint>
#include <string>

#include "data/records/forces/oma_record.h"

namespace vostrel {

// The slot's name in the operational data page's list: its own name, or
// "OMA %d" with its clock number when it has none.
std::string omaSlotListName(const OmaRecord& record, int16_t slot);
// The side's twelve slots beside their buttons, the current one lit; and
// each slot button's clock number written on its four faces. Both take the
// display lock.
void drawOmaSlotList();
void writeOmaSlotButtonNumbers();

}  // namespace vostrel
