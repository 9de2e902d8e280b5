#pragma once

// What the tests that play the demo battle through the program's window
// share: hexes on the screen, the pointer moved and pressed as a user does,
// and pictures looked at under the display lock.

#include <cstdint>
#include <ostream>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel::test {

struct Hex {
  int16_t column = 0;
  int16_t row = 0;
  bool operator==(const Hex&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hex& hex);

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

Hex viewOrigin();
// The top-left corner of the hex's 38 x 32 picture box on the screen.
ScreenPoint hexOnScreen(Hex hex);
ScreenPoint hexCentre(Hex hex);
// Where a standing stack's counter lies in its hex.
ScreenPoint standingCounter(Hex hex);
// At least `margin` hexes inside the window's edges.
bool wellInsideTheWindow(Hex hex, int16_t margin);

const HexCell* cellOf(Hex hex);
int unitsIn(const HexCell& cell);

void injectButton(ScreenPoint at, bool pressed);
// The pointer moves as the user moves it: the window's messages tell the
// screen, and the system's pointer, which the edge scrolling reads, goes
// there too (an injected message does not move it).
void pointTo(ScreenPoint at, uint32_t heldButtons = 0);
void clickAt(ScreenPoint at);

// One pixel of a counter and the colour it has on the counter sheet.
struct CounterPixel {
  int32_t x = 0;
  int32_t y = 0;
  uint16_t colour = 0;
};

// The pixels of the unit's counter that nothing drawn with it covers: below
// the badge or type symbol, left of the size marker and the status pips.
std::vector<CounterPixel> counterLook(GraphicsSystem& graphics, const UnitRecord& unit);
// How many pixels of the look the picture shows with the counter's corner at `corner`.
int shownPixels(const PictureSurface& picture, const std::vector<CounterPixel>& look, ScreenPoint corner);

// A picture slot, or the front buffer (the window's picture).
inline constexpr int32_t kFrontBuffer = -1;

// What `look` finds in a picture, under the display lock.
template <typename Look>
auto lookAtPicture(int32_t picture, Look look) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  static const PictureSurface kNone;
  const PictureSurface* surface = nullptr;
  if (graphics != nullptr) {
    surface = picture < 0 ? graphics->qvgsGetPrimarySurface() : graphics->qvgsGetPictureSurface(picture);
  }
  return look(surface != nullptr ? *surface : kNone);
}

}  // namespace vostrel::test
