/*
 * Turns map hexes into window pixels, injects pointer input at those pixels, and compares a unit's
 * counter with what a picture shows. The hex functions read the view's origin and layout afresh on
 * each call, so a point worked out before the map scrolls no longer fits its hex. The counter
 * functions work as a pair: one collects sheet pixels as offsets from the counter's corner, the
 * other counts how many of them a picture holds at a given corner.
 */
#include "demo_play_support.h"

#include <gtest/gtest.h>

#include "game/counters/counter_sheets.h"
#include "game/view/map_view_state.h"
#include "game/view/map_viewport.h"
#include "platform/display/display_window.h"
#include "platform/messages/event_injection.h"

namespace vostrel::test {

std::ostream& operator<<(std::ostream& out, const Hex& hex) {
  return out << "(" << hex.column << ", " << hex.row << ")";
}

Hex viewOrigin() {
  Hex origin;
  getViewOrigin(origin.column, origin.row);
  return origin;
}

// The window shows the map surface from its pixel (30, 16).
ScreenPoint hexOnScreen(Hex hex) {
  // Columns lie 30 pixels apart and rows 32, and even columns sit half a row lower. With the
  // origin at (10, 5), hex (12, 7) lies 60 right of the window's left edge and 64 + 16 + 16 = 96
  // below its top.
  const Hex origin = viewOrigin();
  const MapViewLayout& layout = mapViewLayout();
  return {layout.windowLeft + 30 * (hex.column - origin.column),
          layout.windowTop + 32 * (hex.row - origin.row) + 16 + (hex.column % 2 == 0 ? 16 : 0)};
}

ScreenPoint hexCentre(Hex hex) {
  const ScreenPoint corner = hexOnScreen(hex);
  return {corner.x + 19, corner.y + 16};
}

ScreenPoint standingCounter(Hex hex) {
  const ScreenPoint corner = hexOnScreen(hex);
  return {corner.x + 6, corner.y + 4};
}

bool wellInsideTheWindow(Hex hex, int16_t margin) {
  const Hex origin = viewOrigin();
  const MapViewLayout& layout = mapViewLayout();
  // Both ends are inclusive: from origin column 10 with 20 visible columns and a margin of 3,
  // columns 13 to 27 pass.
  return hex.column >= origin.column + margin && hex.column <= origin.column + layout.visibleColumns - margin &&
         hex.row >= origin.row + margin && hex.row <= origin.row + layout.visibleRows - margin;
}

const HexCell* cellOf(Hex hex) { return hexAt(gameDatabase().hexMap, hex.column, hex.row); }

int unitsIn(const HexCell& cell) {
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) count += unitSlot(cell, slot) != kNoIndex ? 1 : 0;
  return count;
}

void injectButton(ScreenPoint at, bool pressed) {
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::left, pressed, 1, at.x, at.y));
}

void pointTo(ScreenPoint at, uint32_t heldButtons) {
  EXPECT_TRUE(platform::injectPointerMove(at.x, at.y, heldButtons));
  // Without a graphics system or a window only the injected message is sent, and the system's
  // pointer stays where it was.
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || graphics->qvgsGetWindow() == nullptr) return;
  const platform::ScreenPoint origin = graphics->qvgsGetWindow()->clientOrigin();
  graphics->qvgsSetCursorPos(origin.x + at.x, origin.y + at.y);
}

void clickAt(ScreenPoint at) {
  pointTo(at);
  injectButton(at, true);
  injectButton(at, false);
}

std::vector<CounterPixel> counterLook(GraphicsSystem& graphics, const UnitRecord& unit) {
  // The selection must come first, since it sets the cell that currentCounterCell reads.
  selectCounterSheet(unit.country, unit.counterSymbol, false);
  const CurrentCounterCell cell = currentCounterCell();
  graphics.qvgsEnsurePicture(cell.picture);
  const PictureSurface* sheet = graphics.qvgsGetPictureSurface(cell.picture);
  std::vector<CounterPixel> look;
  if (sheet == nullptr) return look;
  for (int32_t y = 16; y < 23; ++y) {
    for (int32_t x = 1; x < 16; ++x) {
      const int32_t sheetX = cell.x + x;
      const int32_t sheetY = cell.y + y;
      if (sheetX >= sheet->width || sheetY >= sheet->height) continue;
      const uint16_t colour = sheet->pixels[static_cast<size_t>(sheetY) * sheet->width + sheetX];
      // Key-coloured pixels are left out, as the map beneath would show through them. At most 7 x
      // 15 = 105 pixels remain.
      if (sheet->colourKeyed == 0 || colour != sheet->colourKey) look.push_back({x, y, colour});
    }
  }
  return look;
}

int shownPixels(const PictureSurface& picture, const std::vector<CounterPixel>& look, ScreenPoint corner) {
  int shown = 0;
  for (const CounterPixel& pixel : look) {
    const int32_t x = corner.x + pixel.x;
    const int32_t y = corner.y + pixel.y;
    // A pixel beyond the picture's edge counts as not shown, so a counter partly outside scores
    // less than the look's size.
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
    shown += picture.pixels[static_cast<size_t>(y) * picture.width + x] == pixel.colour ? 1 : 0;
  }
  return shown;
}

}  // namespace vostrel::test
