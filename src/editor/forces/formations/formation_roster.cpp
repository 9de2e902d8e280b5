/*
 * Paints a formation's badges and unit counters into the screen's work picture, and tells which
 * unit lies under a point. Drawing and hit test take their boxes and rows from the same
 * FormationPlaces values and header constants, so a press finds the counter that was drawn there.
 * The public drawing functions give up quietly when the graphics system isn't ready and otherwise
 * hold a DisplayLock until they return. The helpers above them take no lock and rely on the
 * caller's. Nothing is kept between calls: formation, places and selection come in as arguments.
 */
#include "editor/forces/formations/formation_roster.h"

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

// These two places are fixed, while the entry badges' places come from FormationPlaces.
constexpr int32_t kRosterSuperiorPatchX = 210;
constexpr int32_t kRosterOwnPatchX = 405;
constexpr int32_t kRosterPatchY = 39;
constexpr int32_t kRosterPatchWidth = 28;
constexpr int32_t kRosterPatchHeight = 26;
// The selected unit stands lit, a little up and left of its place.
constexpr int16_t kRosterSelectedTint = 8;
constexpr uint32_t kRosterSelectedColour = 0x00FFFF;  // 0xBBGGRR yellow
constexpr int32_t kRosterSelectedDx = -6;
constexpr int32_t kRosterSelectedDy = -4;

// Fills with the colour key and reports the same rectangle as dirty, so a place that stays empty
// afterwards is still brought up to date.
void clearRosterRect(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t w, int32_t h) {
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, y, w, h, 0);
  graphics.qvgsAddDirtyRect(x, y, w, h);
}

void drawRosterPatch(GraphicsSystem& graphics, int16_t country, uint8_t badge, int32_t x, int32_t y) {
  clearRosterRect(graphics, x, y, kRosterPatchWidth, kRosterPatchHeight);
  if (badge != 0) drawFormationBadge(country, badge, kScreenWorkPicture, x, y, true, false, false);
}

// A slot for which recordAt finds no record draws nothing, so callers may pass empty slots and the
// place stays as it was cleared.
void drawRosterCounter(int16_t unit, int16_t selectedUnit, int32_t x, int32_t y) {
  const UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return;
  if (unit == selectedUnit) {
    drawUnitCounterTinted(*record, kScreenWorkPicture, x + kRosterSelectedDx, y + kRosterSelectedDy,
                          kRosterSelectedTint, kRosterSelectedColour);
  } else {
    drawUnitCounter(*record, kScreenWorkPicture, x, y, -1, false);
  }
}

// With rosterY 100 and entryPitch 40, entry 2 starts at 180.
int32_t entryRowY(const FormationPlaces& places, int entry) { return places.rosterY + places.entryPitch * entry; }

// The right and bottom edges lie outside: a box 26 wide at 10 covers x 10 to 35.
bool isInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t w, int32_t h) {
  return x >= left && y >= top && x < left + w && y < top + h;
}

}  // namespace

void drawFormationPatches(const FormationRecord& formation, const FormationPlaces& places, bool withEntryBadges) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawRosterPatch(*graphics, formation.country, formation.superiorPatch, kRosterSuperiorPatchX, kRosterPatchY);
  drawRosterPatch(*graphics, formation.country, formation.commandPatch, kRosterOwnPatchX, kRosterPatchY);
  // Returning here leaves the entries' badge places untouched; they are not cleared.
  if (!withEntryBadges) return;
  for (int entry = 0; entry < kFormationEntryCount; ++entry) {
    drawRosterPatch(*graphics, formation.country, formation.entryPatch[static_cast<size_t>(entry)], places.entryPatchX,
                    places.entryPatchY + places.entryPitch * entry);
  }
}

void drawFormationRoster(const FormationRecord& formation, const FormationPlaces& places, int16_t selectedUnit,
                         bool withEntries) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearRosterRect(*graphics, places.commanderX, places.commanderY, kFormationCommanderBoxSize,
                  kFormationCommanderBoxSize);
  drawRosterCounter(formation.hqUnit, selectedUnit, places.commanderX, places.commanderY);
  for (int entry = 0; entry < kFormationEntryCount; ++entry) {
    const int32_t y = entryRowY(places, entry);
    clearRosterRect(*graphics, places.rosterX, y, kFormationRosterRowWidth, kFormationRosterRowHeight);
    // The test comes after the clearing, so without entries the rows are still emptied.
    if (!withEntries) continue;
    for (int slot = 0; slot < kEntrySlotCount; ++slot) {
      drawRosterCounter(formation.entrySlots[static_cast<size_t>(entry)][static_cast<size_t>(slot)], selectedUnit,
                        places.rosterX + kFormationRosterSlotPitch * slot, y);
    }
  }
}

int16_t formationRosterUnitAt(const FormationRecord& formation, const FormationPlaces& places, int32_t x, int32_t y) {
  if (isInside(x, y, places.commanderX, places.commanderY, kFormationCommanderBoxSize, kFormationCommanderBoxSize)) {
    return formation.hqUnit >= 0 ? formation.hqUnit : -1;
  }
  for (int entry = 0; entry < kFormationEntryCount; ++entry) {
    if (!isInside(x, y, places.rosterX, entryRowY(places, entry), kFormationRosterRowWidth,
                  kFormationRosterRowHeight)) {
      continue;
    }
    // The whole pitch belongs to a slot, the gap beside the counter included: with rosterX 100, x
    // 165 gives 65 / 30 = slot 2.
    const int slot = (x - places.rosterX) / kFormationRosterSlotPitch;
    // A row is 356 pixels wide, so the quotient can reach 355 / 30 = 11; the check keeps it inside
    // the entry's slot array.
    if (slot >= kEntrySlotCount) return -1;
    const int16_t unit = formation.entrySlots[static_cast<size_t>(entry)][static_cast<size_t>(slot)];
    return unit >= 0 ? unit : -1;
  }
  return -1;
}

void drawFormationRosterUnitPanel(int16_t unit, const FormationPlaces& places) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || recordAt(gameDatabase().units, unit) == nullptr) return;
  const DisplayLock lock(graphics);
  drawUnitInfoPanel(unit, kScreenWorkPicture, places.infoPanelX, places.infoPanelY, true, false, false);
}

}  // namespace vostrel
