#pragma once

#include <vector>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The controls every data page with a record list stands in: the title bar
// buttons, the overview map (210) and the map view (212), the record buttons
// 36 to 41 at y 590 (previous 248, next 378, copy 508, new 573, paste 638,
// delete 768), the command grid 64 to 78, save (96) and abandon (97), and
// the list column 79 to 94. Their faces lie where the editor's buttons
// pictures keep them.
void addDataPageFrame(std::vector<ControlRecord>& table);

}  // namespace vostrel
