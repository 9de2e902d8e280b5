#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The terrain page's command buttons (the grid and the record buttons).
enum TerrainPageButton : int16_t {
  kTerrainNextButton = 36,
  kTerrainPreviousButton = 37,
  kTerrainCopyButton = 39,
  kTerrainPasteButton = 40,
  kTerrainFirstGridButton = 64,
  kTerrainLastSubPageButton = 67,
  kTerrainGoBackButton = 75,
  kTerrainLastGridButton = 78,
};

// The page's control table, made on the first call: the window buttons, the
// map areas, save and abandon, the command grid, the record buttons, the
// picker buttons and each sub-page's fields (page ids -99..-96), all bound
// to the page's edit copy, name buffer and status text.
ControlRecord* initTerrainControls();

}  // namespace vostrel
