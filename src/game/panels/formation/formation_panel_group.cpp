/*
 * Draws the part of the panel that shows a unit's group within its formation: the group's name,
 * its range and bonus, and a row of member symbols. The group is the formation entry numbered by
 * the unit's subFormation, which picks the name, range, support and slots alike. Members are
 * placed by slot number, and the pointer handling turns a pixel back into a slot by the same
 * spacing, so the two must change together.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "gfx/system/graphics_system.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {

namespace {

constexpr SheetPoint kRadiusIcon{389, 559};
constexpr int32_t kRadiusIconSize = 13;
constexpr SheetPoint kLeadIcon{207, 583};
constexpr SheetPoint kInRangeIcon{221, 583};
constexpr int32_t kMemberIconWidth = 13;
constexpr int32_t kMemberIconHeight = 11;
// The icons take rows 38 to 48 and so end above the type symbols, which begin at row 55.
constexpr int32_t kMemberIconTop = 38;

// The type symbol's bar tells the shown unit (1) and the units beside it (2)
// from the rest of the group (0).
int16_t memberBar(int16_t member, int16_t shownUnit, const UnitRecord& shown) {
  // This has to be tested first: the shown unit stands on its own hex and would otherwise get 2.
  if (member == shownUnit) return 1;
  const UnitRecord* record = panelUnitRecord(member);
  return record != nullptr && record->column == shown.column && record->row == shown.row ? 2 : 0;
}

// Place 2 starts at x = 1 + 17 * 2 = 35. The lead icon and the in-range icon share one spot, so a
// lead never shows the second; a member that is neither gets only its symbol.
void drawMember(GraphicsSystem& graphics, int place, int16_t member, int16_t shownUnit, const UnitRecord& shown) {
  const int32_t x = kMemberLeft + kMemberPitch * place;
  drawUnitTypeSymbol(member, kFormationComposePicture, x, kMemberSymbolTop, memberBar(member, shownUnit, shown));
  if (isUnitFormationGroupLead(member)) {
    graphics.qvgsTrans(kFormationSheetPicture, kLeadIcon.x, kLeadIcon.y, kMemberIconWidth, kMemberIconHeight,
                      kFormationComposePicture, x, kMemberIconTop);
  } else if (isUnitWithinGroupRange(member, -1, -1)) {
    graphics.qvgsTrans(kFormationSheetPicture, kInRangeIcon.x, kInRangeIcon.y, kMemberIconWidth, kMemberIconHeight,
                      kFormationComposePicture, x, kMemberIconTop);
  }
}

}  // namespace

// Radius 1 with bonus 20 gives " 1 Hex  +20%", radius 3 gives " 3 Hexes  +20%".
std::string groupRangeText(int radius, int bonus) {
  return " " + std::to_string(radius) + " Hex" + (radius == 1 ? "" : "es") + "  +" + std::to_string(bonus) + "%";
}

void drawFormationGroup(GraphicsSystem& graphics, int16_t shownUnit, const UnitRecord& unit,
                        const FormationRecord& formation) {
  const int group = unit.subFormation;
  // The group number indexes four arrays of the formation below, so a number past the last entry
  // must stop here; the panel then keeps its bare background.
  if (group >= kFormationEntryCount) return;
  const auto entry = static_cast<size_t>(group);
  const uint16_t white = displayColour(graphics, 255, 255, 255);
  // A range of 0 drops the icon and the text together, while the name and the members are still
  // drawn.
  if (formation.entryRange[entry] != 0) {
    graphics.qvgsTrans(kFormationSheetPicture, kRadiusIcon.x, kRadiusIcon.y, kRadiusIconSize, kRadiusIconSize,
                      kFormationComposePicture, 3, 15);
    drawPanelText(graphics, groupRangeText(formation.entryRange[entry], formation.entrySupport[entry]), 20, 16, white,
                  false);
  }
  drawPanelText(graphics, formation.entryNames[entry], 2, 2, white, false);
  for (int place = 0; place < kEntrySlotCount; ++place) {
    const int16_t member = formation.entrySlots[entry][static_cast<size_t>(place)];
    // A slot that names no unit leaves a gap. Closing it up would make clicks pick the wrong
    // member, because pickGroupMember derives the slot from the position.
    if (panelUnitRecord(member) != nullptr) drawMember(graphics, place, member, shownUnit, unit);
  }
}

}  // namespace vostrel
