/*
 * Draws the operations page's list of bases and the roster of the current formation, and turns a
 * click on the roster back into a unit. Drawing, framing and the click test share the same
 * position constants and group helpers, so a change to the layout has to suit all three. Drawing
 * goes to the work picture under a display lock, and the touched area is then marked dirty. When
 * graphics are not ready the drawing is skipped.
 */
#include "editor/plans/ai_operations/operations_page/ai_operations_drawing.h"

#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

constexpr std::array<const char*, 15> kAiOperationsCaptions = {"1",
                                                               "Opportunity Cards",
                                                               "Edit Operations",
                                                               "4",
                                                               "5",
                                                               "6",
                                                               "7",
                                                               "8",
                                                               "9",
                                                               "Save Oper'n",
                                                               "Make Text File",
                                                               "Go Back",
                                                               "Previous Page",
                                                               "Editor",
                                                               "Next Page"};

// The cleared area runs from y 376 to 576. It covers the names 15 above the first row at 400 as
// well as the last row, whose counters start at 550 and are 26 high.
constexpr int32_t kAiRosterClearX = 5;
constexpr int32_t kAiRosterClearY = 376;
constexpr int32_t kAiRosterClearWidth = 808;
constexpr int32_t kAiRosterClearHeight = 201;
constexpr int32_t kAiRosterHqX = 395;
constexpr int32_t kAiRosterHqY = 400;
constexpr int32_t kAiRosterGroupRows = 4;
constexpr std::array<int32_t, 2> kAiRosterGroupX = {5, 455};
constexpr int32_t kAiRosterFirstRowY = 400;
constexpr int32_t kAiRosterRowPitch = 50;
constexpr int32_t kAiRosterSlotPitch = 30;
constexpr int32_t kAiRosterNameRise = 15;
constexpr int32_t kAiCounterSize = 26;
// One pixel more than the counter on each side: 26 + 2.
constexpr int32_t kAiFrameSize = 28;
constexpr int32_t kAiRosterFont = 1;
constexpr int32_t kAiUnitCardX = 608;
constexpr int32_t kAiUnitCardY = 261;

// Groups fill the left column first, four to a column: group 5 lies in column 1, row 1, at x 455
// and y 450. There are two columns, so a group of 8 or more would make at() throw.
int32_t aiGroupX(int group) { return kAiRosterGroupX.at(static_cast<size_t>(group / kAiRosterGroupRows)); }
int32_t aiGroupY(int group) { return kAiRosterFirstRowY + kAiRosterRowPitch * (group % kAiRosterGroupRows); }

struct AiCounterPlace {
  int32_t x = 0;
  int32_t y = 0;
  bool found = false;
};

AiCounterPlace aiCounterPlaceOf(const FormationRecord& formation, int16_t unit) {
  // A negative number means no unit and must not be compared with the slots, where an empty one
  // could match it.
  if (unit < 0) return {};
  if (formation.hqUnit == unit) return {kAiRosterHqX, kAiRosterHqY, true};
  for (int group = 0; group < kFormationEntryCount; ++group) {
    for (int slot = 0; slot < kEntrySlotCount; ++slot) {
      if (formation.entrySlots[static_cast<size_t>(group)][static_cast<size_t>(slot)] == unit) {
        return {aiGroupX(group) + kAiRosterSlotPitch * slot, aiGroupY(group), true};
      }
    }
  }
  return {};
}

void drawAiRosterCounter(int16_t unit, int32_t x, int32_t y) {
  // An empty slot or an unknown unit has no record and simply leaves its place blank.
  if (const UnitRecord* record = recordAt(gameDatabase().units, unit)) {
    drawUnitCounter(*record, kScreenWorkPicture, x, y, -1, false);
  }
}

void drawAiCounterFrame(GraphicsSystem& graphics, const AiCounterPlace& place, uint16_t colour) {
  if (!place.found) return;
  // The frame lies just outside the counter. For the headquarters at 395, 400 it starts at 394,
  // 399 and its far edges are at 421 and 426, so no counter pixel is painted over.
  const int32_t x = place.x - 1;
  const int32_t y = place.y - 1;
  graphics.qvgsFillRect(kScreenWorkPicture, colour, x, y, kAiFrameSize, 1, 0);
  graphics.qvgsFillRect(kScreenWorkPicture, colour, x, y + kAiFrameSize - 1, kAiFrameSize, 1, 0);
  graphics.qvgsFillRect(kScreenWorkPicture, colour, x, y, 1, kAiFrameSize, 0);
  graphics.qvgsFillRect(kScreenWorkPicture, colour, x + kAiFrameSize - 1, y, 1, kAiFrameSize, 0);
  graphics.qvgsAddDirtyRect(x, y, kAiFrameSize, kAiFrameSize);
}

bool isInsideCounter(int32_t x, int32_t y, int32_t left, int32_t top) {
  // All four bounds are exclusive: a counter at x 5 answers to x 6 through 30, leaving out its
  // first column and, in the same way, its top row.
  return x > left && y > top && x < left + kAiCounterSize && y < top + kAiCounterSize;
}

}  // namespace

void drawAiOperationsButtonLabels() { drawLitCommandGridCaptions(64, kAiOperationsCaptions, {}); }

// Serves as the filter for the list page, so a base without a formation takes up no slot and
// drawBaseList can look up the formation of those it shows.
bool isListedAiBase(size_t index) {
  const AiOperationsState& state = aiOperationsState();
  const std::vector<AiBaseRecord>& bases = gameGlobals().aiSideBlocks[static_cast<size_t>(state.side)].bases;
  return index < bases.size() && isFormationAiBase(bases[index]);
}

void drawBaseList(int16_t newStart) {
  AiOperationsState& state = aiOperationsState();
  const std::vector<AiBaseRecord>& bases = gameGlobals().aiSideBlocks[static_cast<size_t>(state.side)].bases;
  // -1 keeps the page now shown. Any other start is rounded down to a whole page: with n slots to
  // a column, n + 3 becomes n.
  const int16_t start =
      newStart == -1 ? state.listPage.offset : static_cast<int16_t>(kListColumnSlots * (newStart / kListColumnSlots));
  // Filled before the check for graphics, so the slots map to the right bases even when nothing
  // can be drawn.
  fillRecordListPage(state.listPage, bases.size(), -1, start, isListedAiBase);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const UiColourTable& colours = uiColours();
  const uint16_t plain = state.side == 2 ? colours.colourAlliedSide.packed : colours.colourAxisSide.packed;
  clearListArea(true);
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const int16_t index = recordInListSlot(state.listPage, slot);
    if (index == -1) {
      paintEmptyListSlot(*graphics, slot);
      continue;
    }
    const AiBaseRecord& base = bases[static_cast<size_t>(index)];
    // Bases are numbered from 1 for the reader although the index starts at 0. The current base is
    // green, the others take their side's colour.
    drawListRowTexts(*graphics, slot, index + 1, gameDatabase().formations[base.formationIndex].name,
                     index == state.currentBase ? colours.colourGreen.packed : plain);
    // A map picture needs a base that has been placed and whose hex lies on the map now loaded;
    // otherwise the slot's picture stays empty.
    if (isRecordPlaced(base.baseColumn, base.baseRow) && isOnLoadedMap(base.baseColumn, base.baseRow)) {
      paintListSlotFromMapHex(*graphics, slot, base.baseColumn, base.baseRow, index == state.currentBase);
    } else {
      paintEmptyListSlot(*graphics, slot);
    }
  }
  invalidateListArea(*graphics);
  // The row drawing has painted over the slot buttons, so they are marked to be drawn again on
  // top.
  for (int16_t id = kFirstListSlotId; id <= kLastListSlotId; ++id) markControlDirty(id);
}

void drawAiFormationRoster(const FormationRecord* formation) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // Cleared even for a null formation, which is how the former roster disappears when no base is
  // current.
  clearScreenRect(kAiRosterClearX, kAiRosterClearY, kAiRosterClearWidth, kAiRosterClearHeight, true);
  if (formation != nullptr) {
    drawAiRosterCounter(formation->hqUnit, kAiRosterHqX, kAiRosterHqY);
    const uint16_t white = uiColours().colourWhite.packed;
    const uint16_t black = uiColours().colourBlack.packed;
    for (int group = 0; group < kFormationEntryCount; ++group) {
      const int32_t x = aiGroupX(group);
      const int32_t y = aiGroupY(group);
      graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture,
                                   formation->entryNames[static_cast<size_t>(group)].c_str(), x, y - kAiRosterNameRise,
                                   white, black, kAiRosterFont, true, kBitmapAlignLeft, kNoBackground);
      for (int slot = 0; slot < kEntrySlotCount; ++slot) {
        drawAiRosterCounter(formation->entrySlots[static_cast<size_t>(group)][static_cast<size_t>(slot)],
                            x + kAiRosterSlotPitch * slot, y);
      }
    }
  }
  // The whole cleared area is marked, not just the counters, so that removed units and names
  // vanish from the screen as well.
  graphics->qvgsAddDirtyRect(kAiRosterClearX, kAiRosterClearY, kAiRosterClearWidth, kAiRosterClearHeight);
}

int16_t aiRosterUnitAt(const FormationRecord& formation, int32_t x, int32_t y) {
  // The headquarters is tested apart from the groups but with the same bounds as isInsideCounter:
  // x 396 to 420 and y 401 to 425.
  if (formation.hqUnit >= 0 && x >= kAiRosterHqX + 1 && x <= kAiRosterHqX + 25 && y > kAiRosterHqY &&
      y < kAiRosterHqY + kAiCounterSize) {
    return formation.hqUnit;
  }
  for (int group = 0; group < kFormationEntryCount; ++group) {
    for (int slot = 0; slot < kEntrySlotCount; ++slot) {
      const int16_t unit = formation.entrySlots[static_cast<size_t>(group)][static_cast<size_t>(slot)];
      // Empty slots are passed over, so a click on one ends in the -1 that stands for no unit.
      if (unit >= 0 && isInsideCounter(x, y, aiGroupX(group) + kAiRosterSlotPitch * slot, aiGroupY(group))) {
        return unit;
      }
    }
  }
  return -1;
}

void frameAiRosterUnit(const FormationRecord& formation, int16_t previousUnit, int16_t unit) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // The old frame is painted over in the key colour before the new one is drawn. In this order a
  // unit that is both previous and new still ends up with its green frame.
  drawAiCounterFrame(*graphics, aiCounterPlaceOf(formation, previousUnit), uiColours().colourKey.packed);
  drawAiCounterFrame(*graphics, aiCounterPlaceOf(formation, unit), uiColours().colourGreen.packed);
  // The information panel is redrawn only for a unit with a record; otherwise the panel drawn
  // before is left standing.
  if (recordAt(gameDatabase().units, unit) != nullptr) {
    drawUnitInfoPanel(unit, kScreenWorkPicture, kAiUnitCardX, kAiUnitCardY, true, false, false);
  }
}

}  // namespace vostrel
