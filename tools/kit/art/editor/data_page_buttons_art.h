#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The buttons pictures of the editor's data pages. All but the last below
// hold the faces of every editor page picture and the wells of the record list
// (editor_page_layout_art.h). The command grid fills the top rows, so the
// faces the pages place at (x, y) of the first 184 rows lie 600 rows lower,
// in the band from row 601: the pages' picture cells and the places they
// paint flags into are those below.
// - Record buttons, 47 x 28: next (36) at (20, 601), previous (37) at
//   (68, 601), new (38) at (116, 601), copy (39) at (164, 601), paste (40) at
//   (212, 601), delete (41) at (260, 601).
// - "Next Country" (64), 47 x 45, at (620, 601): the pages restore its
//   looks from the clean copy at (956, 1) and paint the country's flag into
//   each at (628, 615 + 46 n).
// - A flag face, 47 x 28, whose page paints a flag into each look at
//   (x + 11, 606 + 29 n).
// Each picture adds what its pages use:
// - "ButtonsEdObjective.bmp" (the map location picker, the objectives page)
//   and "ButtonsEdSupply.bmp": the six record buttons.
// - "ButtonsEdStrong.bmp" and "ButtonsEdUnits.bmp": the six record buttons
//   and "Next Country"; the units page's template paste (42) at (308, 601).
// - "ButtonsEdReinforce.bmp" (bridges, reinforcement points, game strings,
//   unknown unit types, the symbol picker, the formation and operations
//   pages): the six record buttons, "Next Country", the variant paste (45)
//   at (308, 601), the country button (44) at (356, 601) with its flag
//   places (367, 606 + 29 n), and the roster arrows, 27 x 27, earlier (46)
//   at (404, 601), renumber (47) at (432, 601), later (48) at (460, 601).
// - "ButtonsEdTerrain.bmp": next, previous, copy and paste.
// - "ButtonsEdOMAs.bmp": the twelve slot buttons' wells in the record list's
//   first twelve cells and the slot boxes, 36 x 36, at (239, 601) plain,
//   (239, 638) current and (239, 675) flagged.
// - "ButtonsEdCRT.bmp": new, copy, paste and delete, the side button (44)
//   at (356, 601), and the thirteen column buttons, 60 x 20, column c at
//   (20 + 61 c, 720).
// - "ButtonsEdRegions.bmp": the record buttons and the side flag face at
//   (404, 601) with its flag places (415, 606 + 29 n).
// "ButtonsEdCountry.bmp" (the battle and scenario data page, the country and
// side data page) has a layout of its own, without the shared grid: exit and
// minimise; next (36) at (20, 1), previous (37) at (68, 1), copy (39) at
// (164, 1), paste (40) at (212, 1), the option lock at (452, 1) and "Create"
// at (87, 132), all 47 x 28; the record list's wells; the command faces,
// 47 x 45, 64 to 70 at (620 + 48 c, 1), 71 to 77 at (620 + 48 c, 185) and
// 78 at (529, 416); save at (1, 416) and abandon at (145, 416).
BmpImage drawButtonsEdObjectivePicture();
BmpImage drawButtonsEdSupplyPicture();
BmpImage drawButtonsEdStrongPicture();
BmpImage drawButtonsEdUnitsPicture();
BmpImage drawButtonsEdReinforcePicture();
BmpImage drawButtonsEdTerrainPicture();
BmpImage drawButtonsEdOmasPicture();
BmpImage drawButtonsEdCrtPicture();
BmpImage drawButtonsEdRegionsPicture();
BmpImage drawButtonsEdCountryPicture();

}  // namespace vostrel::kit::art
