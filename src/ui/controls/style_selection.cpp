#include "gfx/system/graphics_system.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_manager.h"
#include "ui/controls/overlay_fill_content.h"

namespace vostrel {

namespace {

// Style kinds: what the backdrop shows.
constexpr int32_t kStylePicture = 0;
constexpr int32_t kStyleAnimation = 1;
constexpr int32_t kStylePlainColour = 2;
constexpr int32_t kStyleCallback = 3;
constexpr int32_t kStyleBlack = 4;
constexpr int32_t kStyleThreeColours = 5;

constexpr int32_t kBackdropDepth = 0;
constexpr int32_t kCoverDepth = 1;

// Which of a style's four sources suits the display: one each for 800,
// 1024 and 1280 pixels wide, the first for 640 and every other width.
size_t sourceVariant(int32_t displayWidth) {
  switch (displayWidth) {
    case 800: return 1;
    case 1024: return 2;
    case 1280: return 3;
    default: return 0;
  }
}

// The backdrop's content for a style of a known kind; nothing drawn otherwise.
OverlayAttributes backdropContent(const QviStyle& style, int32_t width, int32_t height) {
  const int32_t source = style.source[sourceVariant(width)];
  OverlayAttributes content;
  switch (style.kind) {
    case kStylePicture:
      content.kind = kOverlayPicture;
      content.p1 = source;
      content.p4 = width;
      content.p5 = height;
      return content;
    case kStyleAnimation:
      content.kind = kOverlayAnimation;
      content.p1 = source;
      return content;
    case kStylePlainColour: return plainFill(style.colours[0]);
    case kStyleBlack: return plainFill({});
    case kStyleThreeColours: return threeColourFill(style.colours);
    case kStyleCallback:
    default:
      // A callback-drawn style is given no callback: nothing is drawn.
      return nothingDrawn();
  }
}

}  // namespace

bool InterfaceManager::uiSelectStyle(int32_t styleNumber, StyleInputCallback callback) {
  uiReleaseStyle();
  QviStyle* chosen = uiGetStyle(styleNumber);
  if (chosen == nullptr) {
    lastError = kUiErrorNoStyle;
    errorDetail = styleNumber;
    return false;
  }
  if (graphics == nullptr) return false;
  const int32_t width = graphics->qvgsGetScreenWidth();
  const int32_t height = graphics->qvgsGetScreenHeight();
  backdropOverlay = graphics->qvgsCreateOverlay(0, 0, width, height, false, kBackdropDepth, true,
                                                backdropContent(*chosen, width, height), 0, 0, 0, 0);
  coverOverlay =
      graphics->qvgsCreateOverlay(0, 0, width, height, true, kCoverDepth, true, nothingDrawn(), 0, 0, 0, 0);
  inputCallback = callback;
  styleSelected = true;
  styleId = styleNumber;
  style = chosen;
  return true;
}

bool InterfaceManager::uiReleaseStyle() {
  if (!styleSelected) return true;
  if (graphics != nullptr) {
    graphics->qvgsDeleteOverlay(backdropOverlay);
    graphics->qvgsDeleteOverlay(coverOverlay);
  }
  backdropOverlay = coverOverlay = -1;
  styleSelected = false;
  return true;
}

}  // namespace vostrel
