/*
 * Paints the finder from its state into two pictures. The counter of each type's shown unit goes
 * into the buttons picture as the face of its button, and the counts go onto the work picture.
 * Changed faces reach the screen only through the buttons, so these are marked dirty afterwards.
 * Screen positions start at the placement panel's origin, asked for on each call, and clearing the
 * area does not invalidate it: that is a separate call.
 */
#include "game/panels/unit_finder/unit_finder_drawing.h"

#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/panels/unit_finder/unit_finder_buttons.h"
#include "game/screen/main_screen.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

constexpr int32_t kAreaWidth = 185;
constexpr int32_t kAreaHeight = 114;
constexpr int32_t kCountLineX = 14;
constexpr int32_t kCountLineY = 31;
constexpr int32_t kCountLineWidth = 160;
constexpr int32_t kCountLineHeight = 20;
// The counts are cleared a little wider than the line.
constexpr int32_t kCountClearX = 10;
// Both strips end at 174 (10 + 164 and 14 + 160), so the extra four pixels lie on the left.
constexpr int32_t kCountClearWidth = 164;
constexpr int32_t kCountRight = 39;
// With the right edge at 39, slots 0 to 3 end their numbers at 39, 83, 127 and 171, all inside the
// cleared strip.
constexpr int32_t kCountPitch = 44;
constexpr int32_t kCountFont = 5;

// The face's column, and the hover and pressed looks: the counter tinted in
// a hex whose counter lands on the look's row.
constexpr int32_t kFaceX = 933;
constexpr int32_t kTintedHexX = 927;
constexpr int32_t kHoverHexDrop = 23;
constexpr int32_t kPressedHexDrop = 50;
constexpr int16_t kTintLevel = 12;
constexpr uint32_t kHoverTint = 0x00C000;    // 0xBBGGRR: green
constexpr uint32_t kPressedTint = 0x4040FF;  // light red

struct FinderOrigin {
  int32_t x = 0;
  int32_t y = 0;
};

FinderOrigin finderOrigin() {
  FinderOrigin origin;
  placementPanelOrigin(origin.x, origin.y);
  return origin;
}

// Does nothing when the graphics are not ready; otherwise it takes the display lock for the
// clearing alone.
void clearToKey(int32_t x, int32_t y, int32_t width, int32_t height) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearWorkToColourKey(*graphics, x, y, width, height);
}

// The unit a type button shows: the one it picked last, else its first match.
int16_t shownUnit(const UnitFinderState& finder, uint8_t type) {
  // -1 means nothing has been picked since the last rebuild. The result is -1 too when the type
  // has no match, which drawFinderCounters rules out beforehand.
  const int16_t picked = finder.finderLastPicked[type];
  return picked != -1 ? picked : finder.finderFirstUnit[type];
}

// Paints three looks of one button below each other. For button 241, with face row 217, the plain
// counter is at row 217, the hover hex at 240 and the pressed hex at 267.
void drawFace(const FinderTypeButton& button, const UnitRecord& unit) {
  const int32_t row = button.faceRow;
  drawUnitCounter(unit, kMainButtonsPicture, kFaceX, row, -1, false);
  drawUnitCounterTinted(unit, kMainButtonsPicture, kTintedHexX, row + kHoverHexDrop, kTintLevel, kHoverTint);
  drawUnitCounterTinted(unit, kMainButtonsPicture, kTintedHexX, row + kPressedHexDrop, kTintLevel, kPressedTint);
}

void drawCounts(GraphicsSystem& graphics, const UnitFinderState& finder) {
  const FinderOrigin origin = finderOrigin();
  const int32_t y = origin.y + kCountLineY;
  // Cleared before any number is written, as a count falling from 10 to 9 would otherwise keep its
  // old first digit.
  clearWorkToColourKey(graphics, origin.x + kCountClearX, y, kCountClearWidth, kCountLineHeight);
  const uint16_t edge = displayColour(graphics, 255, 255, 255);
  for (const FinderTypeButton& button : kFinderTypeButtons) {
    // A type without a match gets a blank place, not a 0.
    if (finder.finderFirstUnit[button.unitType] == -1) continue;
    drawBlackFacedText(graphics, kScreenWorkPicture, std::to_string(finder.finderTypeCount[button.unitType]),
                       origin.x + kCountRight + kCountPitch * button.countSlot, y, kCountFont, edge, false,
                       kBitmapAlignRightEdge);
  }
  graphics.qvgsAddDirtyRect(origin.x + kCountClearX, y, kCountClearWidth, kCountLineHeight);
}

}  // namespace

void clearFinderArea() {
  const FinderOrigin origin = finderOrigin();
  clearToKey(origin.x, origin.y, kAreaWidth, kAreaHeight);
}

void clearFinderCountLine() {
  const FinderOrigin origin = finderOrigin();
  clearToKey(origin.x + kCountLineX, origin.y + kCountLineY, kCountLineWidth, kCountLineHeight);
}

void invalidateFinderArea() {
  const FinderOrigin origin = finderOrigin();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) graphics->qvgsInvalidateRect(origin.x, origin.y, kAreaWidth, kAreaHeight);
}

void drawFinderCounters() {
  const UnitFinderState& finder = unitFinderState();
  // Without a listing (-1) the first units and counts may belong to another country or an earlier
  // state, so nothing is drawn until the next rebuild.
  if (!isMainScreenCurrent() || finder.unitFinderOpen == 0 || finder.finderBuiltForCountry == -1) return;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    for (const FinderTypeButton& button : kFinderTypeButtons) {
      // The face in the buttons picture is left as it is for a type without a match; its button is
      // disabled through finderTypeEmpty.
      if (finder.finderFirstUnit[button.unitType] == -1) continue;
      if (const UnitRecord* unit = recordAt(gameDatabase().units, shownUnit(finder, button.unitType))) {
        drawFace(button, *unit);
      }
    }
    drawCounts(*graphics, finder);
  }
  // All four are marked, including types without a match, since a rebuild can change a button's
  // state as well as its face.
  for (const FinderTypeButton& button : kFinderTypeButtons) markControlDirty(button.id);
}

}  // namespace vostrel
