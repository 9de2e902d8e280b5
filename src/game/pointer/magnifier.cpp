#include <algorithm>

#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_point.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

// The magnifier pointer's picture: the enlargement is stretched into its
// left 311 x 311 square, and the lens frame beside it is laid over that.
constexpr int32_t kMagnifierPicture = 34;
constexpr int32_t kLensSide = 311;
constexpr int32_t kLensFrameX = 311;
// A point inside the frame's glass, and one outside its ring.
constexpr int32_t kGlassX = 470;
constexpr int32_t kGlassY = 150;
constexpr int32_t kOutsideX = 311;
constexpr int32_t kOutsideY = 0;

constexpr int16_t kZoomStep = 10;
constexpr int16_t kMinimumZoom = 150;
constexpr int16_t kMaximumZoom = 500;
constexpr int32_t kPercent = 100;

// One side of the area under the lens: where it starts on the screen, how
// much of it is copied, and where its enlargement starts in the lens.
struct LensSpan {
  int32_t source = 0;
  int32_t length = 0;
  int32_t lensStart = 0;
  int32_t lensLength = 0;
};

// Cut at the screen's near edge the span shifts its enlargement toward the
// lens's far side; cut at the far edge it only copies less.
LensSpan lensSpan(int32_t centre, int32_t screenSize, int32_t zoom) {
  const int32_t size = kLensSide * kPercent / zoom;
  LensSpan span;
  span.source = centre - size / 2;
  span.length = size;
  if (span.source < 0) {
    span.length += span.source;
    span.source = 0;
  }
  span.lensStart = kLensSide - span.length * zoom / kPercent;
  span.length = std::min(span.length, screenSize - span.source);
  span.lensLength = span.length * zoom / kPercent;
  return span;
}

void keyOnPixel(GraphicsSystem& graphics, int32_t x, int32_t y) {
  ColourTriple colour;
  if (graphics.qvgsGetPixelColor(kMagnifierPicture, x, y, colour)) graphics.qvgsSetColorKey(kMagnifierPicture, &colour);
}

void drawLens(int32_t x, int32_t y, int32_t zoom) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const LensSpan across = lensSpan(x, graphics->qvgsGetScreenWidth(), zoom);
  const LensSpan down = lensSpan(y, graphics->qvgsGetScreenHeight(), zoom);
  DisplayLock lock(graphics);
  if (across.length > 0 && down.length > 0) {
    graphics->qvgsStretchBlit(kBackBufferPicture, across.source, down.source, across.length, down.length,
                              kMagnifierPicture, across.lensStart, down.lensStart, across.lensLength,
                              down.lensLength);
  }
  // The frame's glass is keyed out so that the enlargement shows through it;
  // then what lies outside the ring becomes the pointer's transparent part.
  keyOnPixel(*graphics, kGlassX, kGlassY);
  graphics->qvgsTrans(kMagnifierPicture, kLensFrameX, 0, kLensSide, kLensSide, kMagnifierPicture, 0, 0);
  keyOnPixel(*graphics, kOutsideX, kOutsideY);
}

}  // namespace

void magnifierPointerEvent(InputEvent& event, int16_t force) {
  MapView& view = mapViewState();
  if (force == 0 && event.x == view.lastMagnifierX && event.y == view.lastMagnifierY) return;
  const bool showsMagnifier = currentPointerShape() == kPointerMagnifier;
  if (event.type == kEventWheelToward || event.type == kEventWheelAway) {
    if (!showsMagnifier) return;
    const int16_t step = event.type == kEventWheelAway ? kZoomStep : -kZoomStep;
    view.magnifierZoom = std::clamp<int16_t>(static_cast<int16_t>(view.magnifierZoom + step), kMinimumZoom, kMaximumZoom);
    view.lastMagnifierX = -1;
    view.lastMagnifierY = -1;
    return;
  }
  view.lastMagnifierX = event.x;
  view.lastMagnifierY = event.y;
  drawLens(event.x, event.y, view.magnifierZoom);
}

}  // namespace vostrel
