/*
 * Paints the changing parts of the unknown types page into the work picture: the country's button
 * and title, the list of types, the figures of the shown sub-page and the grid's selected unit.
 * The data comes from the shared page state and the database, and the page's choices are not
 * changed here; what is written back is the list's page and the id last drawn in the grid. Drawing
 * is done under a DisplayLock through a small pen that carries the graphics system and its pixel
 * format. Each area is cleared before it is painted, so figures of the previous type do not show
 * through. Without a ready graphics system the painting is skipped.
 */
#include "editor/forces/unknown_types/unknown_types_drawing.h"

#include <array>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"

namespace vostrel {

namespace {

// Id of the grid's first button, "Next Country". A caption's index added to it gives the button's
// id.
constexpr int16_t kUnknownFirstGridButton = 64;
constexpr std::array<const char*, kCommandGridButtons> kUnknownCaptions = {
    "Next Country",  "", "",         "Groups", "Strengths", "Factors", "", "", "", "", "", "Go Back",
    "Previous Page", "", "Next Page"};
// "Next Country"'s face, its clean looks and where the flag goes in each look.
constexpr int32_t kUnknownCountryFaceX = 620;
constexpr int32_t kUnknownCountryFaceY = 601;
constexpr int32_t kUnknownCountryCleanX = 956;
constexpr int32_t kUnknownCountryCleanY = 1;
constexpr int32_t kUnknownCountryFaceWidth = 45;
constexpr int32_t kUnknownCountryLooksHeight = 182;
constexpr int32_t kUnknownCountryFlagDx = 8;
constexpr int32_t kUnknownCountryFlagDy = 14;
// Distance between the button's four looks, which lie one below the other: their flags start at y
// 615, 661, 707 and 753.
constexpr int32_t kUnknownCountryLookPitch = 46;
constexpr int32_t kUnknownGridCell = 30;
// Both column sets repeat the x positions of the strength fields in unknown_types_fields.cpp, so
// that each step's figures stand under its inputs. Move them together.
constexpr std::array<int32_t, kUnknownTypeSteps> kUnknownAttackColumns = {60, 120, 180, 240};
constexpr std::array<int32_t, kUnknownTypeSteps> kUnknownDefenceColumns = {461, 521, 581, 641};

// Bundles what the drawing helpers need. It holds a reference to the graphics system and is meant
// to live only as long as the display lock around it.
struct UnknownPen {
  GraphicsSystem& graphics;
  bool rgb555;

  uint16_t colour(uint8_t red, uint8_t green, uint8_t blue) const { return packColour(rgb555, red, green, blue); }
  // Fills with the interface's colour key, which is how an area is cleared before it is painted
  // anew.
  void fill(int32_t x, int32_t y, int32_t w, int32_t h) const {
    graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, y, w, h, 0);
  }
  void text(const char* shown, int32_t x, int32_t y, uint16_t second, int32_t font, bool shadow,
            int32_t alignment) const {
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, shown, x, y, colour(0, 0, 0), second, font,
                                shadow, alignment, kNoBackground);
  }
  // Draws nothing for zero, so a level without units stays blank instead of showing a 0.
  void count(int32_t value, int32_t x, int32_t y, uint16_t second, int32_t alignment) const {
    if (value == 0) return;
    const std::string shown = std::to_string(value);
    text(shown.c_str(), x, y, second, 0, false, alignment);
  }
};

// The grid runs row by row with 20 cells to a row: cell 43 is column 3 of row 2, both counted from
// 0.
int32_t gridCellX(size_t cell) { return kUnknownGridLeft + kUnknownGridPitch * static_cast<int32_t>(cell % 20); }
int32_t gridCellY(size_t cell) { return kUnknownGridTop + kUnknownGridPitch * static_cast<int32_t>(cell / 20); }

// Clears the grid area and draws a framed counter for each filled cell. The outlines are drawn
// over again by drawUnknownGridUnitLocked, which has to follow this.
void drawUnknownGroupsStatistics(const UnknownPen& pen) {
  const UnknownTypesState& state = unknownTypesState();
  pen.fill(72, 128, 676, 430);
  for (size_t cell = 0; cell < state.grid.size(); ++cell) {
    const int16_t unit = state.grid[cell];
    if (unit == -1) continue;
    const int32_t x = gridCellX(cell);
    const int32_t y = gridCellY(cell);
    const bool selected = unit == state.selectedGridUnit;
    pen.graphics.qvgsFrameRectRgb(kScreenWorkPicture, x, y, kUnknownGridCell, kUnknownGridCell, selected ? 0 : 255,
                                  selected ? 192 : 64, selected ? 0 : 64);
    // The offset of 2 keeps the counter inside its cell's frame.
    drawUnitCounterByIndex(unit, kScreenWorkPicture, x + 2, y + 2, -1, false);
  }
}

// Draws one step's maximum, average and minimum from top to bottom, at y 473, 503 and 533, level
// with the captions beside them. The average drops its fraction: a sum of 17 over 5 units shows 3.
void drawUnknownStepBoxes(const UnknownPen& pen, int32_t x, int32_t maximum, int32_t sum, int32_t minimum) {
  const UnknownTypeStatistics& statistics = unknownTypesState().statistics;
  // The test for zero units guards the division; the boxes are then still framed but left empty.
  const std::array<int32_t, 3> values = {maximum, statistics.units != 0 ? sum / statistics.units : 0, minimum};
  for (size_t box = 0; box < values.size(); ++box) {
    const auto y = static_cast<int32_t>(473 + 30 * box);
    // The black frame goes first, one pixel down and right, so that the blue one lies over it as
    // if casting a shadow.
    pen.graphics.qvgsFrameRectRgb(kScreenWorkPicture, x + 1, y + 1, 47, 23, 0, 0, 0);
    pen.graphics.qvgsFrameRectRgb(kScreenWorkPicture, x, y, 47, 23, 64, 64, 255);
    if (statistics.units == 0) continue;
    const std::string shown = std::to_string(values[box]);
    pen.text(shown.c_str(), x + 35, y + 4, pen.colour(128, 128, 128), 0, false, kBitmapAlignRightEdge);
  }
}

void drawUnknownStrengthsStatistics(const UnknownPen& pen) {
  const UnknownTypeStatistics& statistics = unknownTypesState().statistics;
  const uint16_t grey = pen.colour(128, 128, 128);
  pen.fill(50, 450, 690, 125);
  std::array<char, 32> line{};
  std::snprintf(line.data(), line.size(), "[ %d Unit%s ]", statistics.units, statistics.units == 1 ? "" : "s");
  pen.text(line.data(), 374, 450, grey, 0, false, kBitmapAlignCentre);
  pen.text("- Maximum -", 374, 480, grey, 0, false, kBitmapAlignCentre);
  pen.text("- Average -", 374, 510, grey, 0, false, kBitmapAlignCentre);
  pen.text("- Minimum -", 374, 540, grey, 0, false, kBitmapAlignCentre);
  for (size_t step = 0; step < kUnknownTypeSteps; ++step) {
    drawUnknownStepBoxes(pen, kUnknownAttackColumns[step], statistics.maxAttack[step], statistics.sumAttack[step],
                         statistics.minAttack[step]);
    drawUnknownStepBoxes(pen, kUnknownDefenceColumns[step], statistics.maxDefence[step], statistics.sumDefence[step],
                         statistics.minDefence[step]);
  }
}

// Writes how many units fall on each level beside the matching chance list. Each count stands 90
// pixels right of its list and 6 below the list's y, so the first row of a group titled at y 20 is
// 90 for the list and 96 here. A change to the field layout has to be repeated here.
void drawUnknownFactorsStatistics(const UnknownPen& pen) {
  const UnknownTypeStatistics& statistics = unknownTypesState().statistics;
  const uint16_t olive = pen.colour(192, 192, 0);
  pen.fill(245, 94, 40, 210);
  pen.fill(430, 94, 40, 210);
  for (int32_t level = 0; level < kDirectFireLevels; ++level) {
    pen.count(statistics.dfAttack[static_cast<size_t>(level)], 255, 96 + 30 * level, olive, kBitmapAlignLeft);
    pen.count(statistics.dfDefense[static_cast<size_t>(level)], 440, 96 + 30 * level, olive, kBitmapAlignLeft);
  }
  pen.fill(710, 89, 70, 117);
  for (int32_t step = 0; step < kUnknownTypeSteps; ++step) {
    // Row n gets n + 1 markers, 17 pixels apart, and both counts of the row are then written over
    // them.
    for (int32_t marker = 0; marker <= step; ++marker) {
      pen.graphics.qvgsTrans(30, 114, 139, 16, 26, kScreenWorkPicture, 710 + 17 * marker, 89 + 30 * step);
    }
    pen.count(statistics.defendingInStep[static_cast<size_t>(step)], 726, 96 + 30 * step, olive, kBitmapAlignCentre);
    pen.count(statistics.topStepIs[static_cast<size_t>(step)], 759, 96 + 30 * step, pen.colour(0, 255, 255),
              kBitmapAlignCentre);
  }
  pen.fill(245, 404, 40, 150);
  pen.fill(430, 404, 40, 150);
  pen.fill(720, 404, 40, 150);
  for (int32_t level = 0; level < kShockLevels; ++level) {
    pen.count(statistics.tankAttack[static_cast<size_t>(level)], 255, 406 + 30 * level, olive, kBitmapAlignLeft);
    pen.count(statistics.sapperShock[static_cast<size_t>(level)], 440, 406 + 30 * level, olive, kBitmapAlignLeft);
    pen.count(statistics.antiTankShock[static_cast<size_t>(level)], 730, 406 + 30 * level, olive, kBitmapAlignLeft);
  }
}

// The caller must already hold the display lock, as both callers here do. The panel and the place
// line are cleared first, so they stay blank when no unit is selected.
void drawUnknownGridUnitLocked(const UnknownPen& pen) {
  const UnknownTypesState& state = unknownTypesState();
  pen.fill(545, 4, 205, 110);
  pen.fill(265, 94, 279, 15);
  if (const UnitRecord* unit = recordAt(gameDatabase().units, state.selectedGridUnit)) {
    drawUnitInfoPanel(state.selectedGridUnit, kScreenWorkPicture, 545, 4, true, false, false);
    // Either coordinate being 0 counts as not on the map, and the place line is left out.
    if (unit->column != 0 && unit->row != 0) {
      std::array<char, 40> place{};
      std::snprintf(place.data(), place.size(), "On Map at (%d, %d)", unit->column, unit->row);
      pen.text(place.data(), 535, 94, pen.colour(192, 192, 0), 4, true, kBitmapAlignRightEdge);
    }
  }
  for (size_t cell = 0; cell < state.grid.size(); ++cell) {
    // Empty cells hold -1 too, so without the first test every empty cell would light up when
    // nothing is selected.
    const bool selected = state.selectedGridUnit != -1 && state.grid[cell] == state.selectedGridUnit;
    pen.graphics.qvgsFrameRectRgb(kScreenWorkPicture, gridCellX(cell), gridCellY(cell), kUnknownGridCell,
                                  kUnknownGridCell, selected ? 0 : 128, selected ? 255 : 0, selected ? 0 : 128);
  }
}

}  // namespace

// Repaints the button's looks inside the buttons picture itself, so the button shows the flag
// whenever it is drawn. The title is requested even when no graphics system is ready.
void showUnknownTypesCountry() {
  const int16_t country = unknownTypesState().country;
  if (country < 0) return;
  setTopBarText("Edit " + std::string(countryName(country)));
  requestPanelRedraw(kTopBarRequest, 1);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    // Copies the clean looks over the old ones first; otherwise the new flag would be drawn on top
    // of the previous country's.
    graphics->qvgsBlitFast(kEditorButtonsPicture, kUnknownCountryCleanX, kUnknownCountryCleanY,
                           kUnknownCountryFaceWidth, kUnknownCountryLooksHeight, kEditorButtonsPicture,
                           kUnknownCountryFaceX, kUnknownCountryFaceY);
    for (int32_t look = 0; look < 4; ++look) {
      drawNationFlag(country, kEditorButtonsPicture, kUnknownCountryFaceX + kUnknownCountryFlagDx,
                     kUnknownCountryFaceY + kUnknownCountryFlagDy + kUnknownCountryLookPitch * look, false, 5);
    }
  }
  // The picture's change alone does not redraw the button, so the control is marked once its looks
  // are finished.
  markControlDirty(kUnknownFirstGridButton);
}

// The list page is worked out before the graphics check, so the slots match the records even when
// nothing can be painted.
void drawUnknownTypesList(int16_t offsetWanted) {
  UnknownTypesState& state = unknownTypesState();
  const std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  fillRecordListPage(state.list, types.size(), state.current, offsetWanted, isUnknownTypeOfCountry);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearListArea(true);
  // Any country not on side 2, and no country at all, takes the colours of side 1.
  const bool side2 = state.country >= 0 && countrySide(state.country) == 2;
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    // Every slot is painted empty before its record is looked up, so slots past the last type show
    // no old row.
    paintEmptyListSlot(*graphics, slot);
    const int16_t index = recordInListSlot(state.list, slot);
    if (index == -1) continue;
    const UnknownTypeRecord& type = types[static_cast<size_t>(index)];
    const uint16_t colour = listRowColour(*graphics, true, side2 ? 2 : 1, index == state.current);
    drawListRowTexts(*graphics, slot, static_cast<int>(type.typeId), type.name.empty() ? "No Name" : type.name, colour);
  }
  invalidateListArea(*graphics);
  for (int16_t id = kFirstListSlotId; id <= kLastListSlotId; ++id) markControlDirty(id);
}

void drawUnknownTypeStatistics(uint32_t id, bool force) {
  UnknownTypesState& state = unknownTypesState();
  // Only the grid is remembered: the other sub-pages' figures may belong to
  // the type stepped from even when the grid was last drawn for this one.
  if (!force && state.subPage == kUnknownTypesSubPageGroups && static_cast<int64_t>(id) == state.lastGridId) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    const UnknownPen pen{*graphics, graphics->qvgsIsRgb555()};
    switch (state.subPage) {
      case kUnknownTypesSubPageGroups:
        // Set only once drawing is certain: a call that found no graphics system leaves the id
        // unremembered, and the next one tries again.
        state.lastGridId = id;
        drawUnknownGroupsStatistics(pen);
        // Follows the statistics because their fill would wipe out the cell outlines and the
        // selection drawn here.
        drawUnknownGridUnitLocked(pen);
        break;
      case kUnknownTypesSubPageStrengths: drawUnknownStrengthsStatistics(pen); break;
      default: drawUnknownFactorsStatistics(pen); break;
    }
  }
  // Left until the lock's scope has ended, with the sub-page complete in the work picture.
  graphics->qvgsInvalidateScreen(0);
}

// Refreshes the selection without redrawing the counters. The other sub-pages use the same area
// for their fields, hence the early return.
void drawUnknownTypesGridUnit() {
  if (unknownTypesState().subPage != kUnknownTypesSubPageGroups) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  drawUnknownGridUnitLocked(UnknownPen{*graphics, graphics->qvgsIsRgb555()});
}

void drawUnknownTypesButtonLabels(bool repaint) {
  // Sub-page value 1 gives id 67, the button of the fourth caption, "Groups"; 2 and 3 give
  // "Strengths" and "Factors".
  const int16_t lit = static_cast<int16_t>(kUnknownFirstGridButton + 2 + unknownTypesState().subPage);
  const std::array<int16_t, 1> litIds = {lit};
  drawLitCommandGridCaptions(kUnknownFirstGridButton, kUnknownCaptions, litIds);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (repaint && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
