/*
 * Prepares, opens and captions a screen that the phase panels share. A panel first calls
 * preparePhasePanel and goes on to openPhasePanelScreen only if that returned true. The caption
 * can then be drawn in two ways: drawPhaseCaptionText only puts text into the work picture, while
 * showPhaseCaption wraps it with a lock, a cleared strip and a repaint mark. Both take their place
 * from phaseCaptionBox, so the text follows the display layout.
 */
#include "game/panels/phase_panels/phase_panel_screen.h"

#include "game/counters/sheet_drawing.h"
#include "game/overview/overview_map.h"
#include "game/panels/placement/placement_cursor_frames.h"
#include "game/screen/game_pictures.h"
#include "game/screen/main_screen.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"

namespace vostrel {

namespace {

constexpr const char* kButtonsPictureEntry = "ButtonsDropZone.bmp";
constexpr const char* kZoneMarkerEntry = "dropZone.bmp";
constexpr int32_t kZoneMarkerPicture = 29;
constexpr int16_t kClearScreen = 1;

constexpr PhaseCaptionBox kSmallLayoutBox{1, 555};
constexpr PhaseCaptionBox kLargeLayoutBox{122, 811};
// Strip and text offsets count from the box's origin. In the small layout the strip runs from x 9
// to 649, just short of the leftmost button at 652; in the large one it ends at 770, before the
// button at 773.
constexpr int32_t kCaptionStripX = 8;
constexpr int32_t kCaptionStripY = 8;
constexpr int32_t kCaptionStripWidth = 640;
constexpr int32_t kCaptionStripHeight = 54;
constexpr int32_t kTextX = 15;
constexpr int32_t kTextY = 29;
constexpr int32_t kCaptionFont = 0;

constexpr int32_t kFrameWidth = 41;
constexpr int32_t kFrameHeight = 36;
// The eight frames end at x 328 (7 x 41 + 41), so the blank one at 332 stands clear of them and is
// not overwritten.
constexpr int32_t kBlankFrameX = 332;

// Points the buttons slot at "ButtonsDropZone.bmp" and picture 29 at
// "dropZone.bmp", both of "GamePicts.qvr", and loads them.
bool loadPhasePanelPictures() {
  // The second picture is not tried when the first fails.
  return loadGamePicture(kMainButtonsPicture, kButtonsPictureEntry) &&
         loadGamePicture(kZoneMarkerPicture, kZoneMarkerEntry);
}

// The placement pointer's frames in picture 1 back to their blank look, so
// that no asset's symbol shows while a zone or capture is chosen.
void resetPlacementCursorFrames() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  for (int32_t frame = kPlacementCursorFrameCount - 1; frame >= 0; --frame) {
    const int32_t x = frame * kPlacementCursorFrameStep;
    for (const int32_t rowY : {kPlacementCursorMiddleRowY, kPlacementCursorLowerRowY}) {
      copyCell(*graphics, kPlacementCursorPicture, {kBlankFrameX, rowY}, kFrameWidth, kFrameHeight,
               kPlacementCursorPicture, x, rowY, false);
    }
  }
  // The row outlines go on after all the blank frames, which would otherwise be copied over them.
  for (const int32_t rowY : {kPlacementCursorMiddleRowY, kPlacementCursorLowerRowY}) {
    copyCell(*graphics, kPlacementCursorPicture, kPlacementCursorRowOutline, kPlacementCursorRowOutlineWidth,
             kFrameHeight, kPlacementCursorPicture, 0, rowY, true);
  }
}

// The overview map copied into the screen background, where the panel's
// screen shows it when it clears the screen.
void copyOverviewIntoScreenBackground() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  const DisplayLock lock(graphics);
  graphics->qvgsBlitFast(kOverviewPicture, 0, 0, kOverviewWidth, kOverviewHeight, kScreenBackgroundPicture, x, y);
}

}  // namespace

PhaseCaptionBox phaseCaptionBox() {
  // Any layout other than 1280 x 1024 gets the small box.
  return displayLayout == kDisplayLayout1280x1024 ? kLargeLayoutBox : kSmallLayoutBox;
}

bool preparePhasePanel(ControlRecord* table, const ControlLayoutOverride* largeLayout) {
  initControlLayout(table, largeLayout);
  selectControlLayout(table);
  return loadPhasePanelPictures();
}

void openPhasePanelScreen(ControlRecord* table, ScreenDrawCallback draw, ScreenEventCallback event,
                          ScreenStateCallback state) {
  // Both pictures must be ready before openScreen, which is told to clear the screen and so brings
  // up the background.
  resetPlacementCursorFrames();
  copyOverviewIntoScreenBackground();
  openScreen(table, kMainButtonsPicture, draw, event, state, kClearScreen);
}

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
  // Clearing first keeps the end of a longer old caption from showing behind a shorter new one.
  clearWorkToColourKey(*graphics, box.x + kCaptionStripX, box.y + kCaptionStripY, kCaptionStripWidth,
                       kCaptionStripHeight);
  drawPhaseCaptionText(text);
  graphics->qvgsAddDirtyRect(box.x + kCaptionStripX, box.y + kCaptionStripY, kCaptionStripWidth, kCaptionStripHeight);
}

}  // namespace vostrel
