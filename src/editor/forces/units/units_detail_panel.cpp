/*
 * Paints the area below the units grid: the current unit's information panel, then a strip with
 * its formation and class lines. The panel is drawn from the unit's index in the list, while the
 * two lines are read from the page state's edit copy. It ends by repainting the grid cells whose
 * current mark changed.
 */
#include "editor/forces/units/units_detail_panel.h"

#include <string>

#include "data/game_database.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_page_state.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr uint8_t kUnitsMoveClassCount = 10;

std::string unitsClassLine(const UnitRecord& unit) {
  std::string line;
  switch (unit.unitType) {
    case kUnitTypeSupport: line = "Support - "; break;
    case kUnitTypeArtillery: line = "Artillery - "; break;
    case kUnitTypeHeadquarters: line = "Headquarters - "; break;
    case kUnitTypeCombat: line = "Combat - "; break;
    default: line = "Unknown - "; break;
  }
  // Move classes 0 to 9 have names to look up; 10 and above read "Illegal" and never reach
  // movementClassName.
  return line + (unit.moveClass >= kUnitsMoveClassCount ? std::string("Illegal") : movementClassName(unit.moveClass));
}

}  // namespace

void drawUnitsDetailPanel() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const UnitsPageState& state = unitsPageState();
  {
    // The inner block ends this lock's scope before drawUnitsGrid is called, which takes a lock of
    // its own.
    const DisplayLock lock(graphics);
    const bool rgb555 = graphics->qvgsIsRgb555();
    const int32_t left = unitsGridShift() + 820;
    const int32_t centre = left + 102;
    if (state.currentUnit != -1)
      drawUnitInfoPanel(state.currentUnit, kScreenWorkPicture, left, 620, true, false, false);
    // The formation and class lines stand in black edged in purple: on the
    // screen's own ground they would not read, so their strip under the
    // unit's panel takes a light ground of its own.
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourLightGrey.packed, left, 730, 203, 38, 0);
    const uint16_t black = packColour(rgb555, 0, 0, 0);
    const uint16_t purple = packColour(rgb555, 128, 0, 128);
    const UnitRecord& unit = state.editCopy;
    // A formation index without a record leaves the upper line empty on the freshly filled strip,
    // so no earlier name stays behind.
    if (const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex)) {
      graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, formation->name.c_str(), centre, 735,
                                       black, purple, 1, true, kBitmapAlignCentre, kNoBackground);
    }
    const std::string classLine = unitsClassLine(unit);
    graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, classLine.c_str(), centre, 755, black,
                                     purple, 1, true, kBitmapAlignCentre, kNoBackground);
    graphics->qvgsAddDirtyRect(left + 2, 620, 200, 148);
  }
  drawUnitsGrid(true);
}

}  // namespace vostrel
