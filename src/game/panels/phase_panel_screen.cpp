/*
 * Supplies the pictures and caption drawing for panels that share one caption box. Everything is
 * placed relative to that box's origin, which depends on the display layout, so strip and text
 * move together. The drawing functions fetch the graphics system themselves and do nothing when
 * none is ready. Showing a caption goes through the plain text drawing, which takes no display
 * lock of its own.
 */
#include "game/panels/phase_panel_screen.h"

#include "game/counters/sheet_drawing.h"
#include "game/overview/overview_map.h"
#include "game/screen/game_pictures.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsDropZone.bmp";
constexpr const char* kZoneMarkerEntry = "dropZone.bmp";
constexpr int32_t kButtonsPicture = 13;
constexpr int32_t kZoneMarkerPicture = 29;

constexpr PhaseCaptionBox kSmallLayoutBox{1, 555};
constexpr PhaseCaptionBox kLargeLayoutBox{122, 811};
constexpr int32_t kCaptionStripX = 8;
constexpr int32_t kCaptionStripY = 8;
constexpr int32_t kCaptionStripWidth = 640;
constexpr int32_t kCaptionStripHeight = 54;
constexpr int32_t kTextX = 15;
constexpr int32_t kTextY = 29;
constexpr int32_t kCaptionFont = 0;

constexpr int32_t kCursorPicture = 1;
constexpr int32_t kFrameCount = 8;
constexpr int32_t kFrameStep = 41;
constexpr int32_t kFrameWidth = 41;
constexpr int32_t kFrameHeight = 36;
constexpr int32_t kBlankFrameX = 332;
constexpr int32_t kMiddleRowY = 80;
constexpr int32_t kLowerRowY = 117;
constexpr SheetPoint kRowOutline{0, 294};
constexpr int32_t kRowOutlineWidth = 329;

}  // namespace

PhaseCaptionBox phaseCaptionBox() {
  return displayLayout == kDisplayLayout1280x1024 ? kLargeLayoutBox : kSmallLayoutBox;
}

// The marker picture is not tried when the buttons picture fails, and the buttons picture is not
// unloaded when the marker fails.
bool loadPhasePanelPictures() {
  return loadGamePicture(kButtonsPicture, kButtonsPictureEntry) && loadGamePicture(kZoneMarkerPicture, kZoneMarkerEntry);
}

// Source and target are the same picture. The eight frames cover x 0 to 327 (8 x 41), and the
// blank cell starts at 332, so no copy overwrites the blank that the next one reads.
void resetPlacementCursorFrames() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  for (int32_t frame = kFrameCount - 1; frame >= 0; --frame) {
    const int32_t x = frame * kFrameStep;
    for (const int32_t rowY : {kMiddleRowY, kLowerRowY}) {
      copyCell(*graphics, kCursorPicture, {kBlankFrameX, rowY}, kFrameWidth, kFrameHeight, kCursorPicture, x, rowY,
               false);
    }
  }
  // The outline spans the whole row, 329 pixels being the eight frames plus one, and has to come
  // after the blanks, which would otherwise cover it.
  for (const int32_t rowY : {kMiddleRowY, kLowerRowY}) {
    copyCell(*graphics, kCursorPicture, kRowOutline, kRowOutlineWidth, kFrameHeight, kCursorPicture, 0, rowY, true);
  }
}

void copyOverviewIntoScreenBackground() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  const DisplayLock lock(graphics);
  graphics->qvgsBlitFast(kOverviewPicture, 0, 0, kOverviewWidth, kOverviewHeight, kScreenBackgroundPicture, x, y);
}

// Draws over whatever the strip already holds; a caller that replaces a caption must clear the
// strip first, as showPhaseCaption does.
void drawPhaseCaptionText(const std::string& text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const PhaseCaptionBox box = phaseCaptionBox();
  drawBlackFacedText(*graphics, kScreenWorkPicture, text, box.x + kTextX, box.y + kTextY, kCaptionFont,
                     displayColour(*graphics, 192, 192, 0), false, kTextAlignLeft);
}

void showPhaseCaption(const std::string& text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const PhaseCaptionBox box = phaseCaptionBox();
  // Filling before the text removes the rest of a longer earlier caption. In the large layout the
  // strip starts at 130, 819 (122 + 8, 811 + 8), and the same rectangle is marked dirty below, so
  // fill and repaint must keep the same bounds.
  graphics->qvgsFillRect(kScreenWorkPicture, displayColour(*graphics, 255, 0, 255), box.x + kCaptionStripX, box.y + kCaptionStripY,
                         kCaptionStripWidth, kCaptionStripHeight, 0);
  drawPhaseCaptionText(text);
  graphics->qvgsAddDirtyRect(box.x + kCaptionStripX, box.y + kCaptionStripY, kCaptionStripWidth, kCaptionStripHeight);
}

}  // namespace vostrel
