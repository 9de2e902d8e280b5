/*
 * Draws what the armed map tool will put down into the frames of the pointer picture, below the
 * pointer shape in each. The tool number is first turned into a kind of preview, a side and a
 * clear flag, and those choose between a picture, a flag and a text. The frames are restored from
 * their blank copies before the same preview is repeated in each one. No state is kept here: the
 * lane number is read from the map tool choice at the moment of drawing.
 */
#include "editor/map/map_editing/tool_pointer_preview.h"

#include <cstdio>
#include <string>

#include "data/records/record_constants.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/palette_captions.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/controls/text_truncation.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kPreviewPointerPicture = 1;
constexpr int32_t kPreviewFacesPicture = 13;

// Where the preview stands in a frame: below and right of the shape, whose
// hot spot is near the frame's top left.
constexpr int32_t kPreviewFlagX = 12;
constexpr int32_t kPreviewFlagY = 25;
// With its offsets the flag's box covers x 12-41 and y 25-42 of the 52 x 44 frame. A box that
// outgrows the frame would reach into the next frame or the blank copies below.
constexpr int32_t kPreviewFlagWidth = 30;
constexpr int32_t kPreviewFlagHeight = 18;
// An entry's 38 x 32 face, at half its size.
constexpr int32_t kPreviewFaceWidth = 38;
constexpr int32_t kPreviewFaceHeight = 32;
constexpr int32_t kPreviewPictureX = 22;
constexpr int32_t kPreviewPictureY = 26;
constexpr int32_t kPreviewPictureWidth = 19;
constexpr int32_t kPreviewPictureHeight = 16;
// Texts are centred under the shape.
constexpr int32_t kPreviewTextCentreX = 26;
constexpr int32_t kPreviewTextY = 29;
constexpr int16_t kPreviewTextFont = 1;
constexpr int16_t kPreviewTerrainNameWidth = 36;
// Centred on x 26, 50 pixels leave one pixel free at either edge of the frame, so the text stays
// out of the neighbouring frames.
constexpr int16_t kPreviewLaneTextWidth = 50;
// The clear mark: a red cross of 2 x 2 dots.
constexpr int32_t kClearMarkDot = 2;

struct PreviewBox {
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
};

enum class PreviewKind { Picture, Flag, TerrainName, PlaceLane, ClearLane, None };

// The side is read for flags alone, and the clear flag for flags and pictures; the other kinds
// leave both at their defaults.
struct ToolPreview {
  PreviewKind kind = PreviewKind::None;
  int16_t side = 0;
  bool cleared = false;
};

ToolPreview toolPreview(int16_t tool) {
  switch (tool) {
    case kAlliedControl:
    case kAlliedNoGo: return {PreviewKind::Flag, kSideAllied, false};
    case kAxisControl:
    case kAxisNoGo: return {PreviewKind::Flag, kSideAxis, false};
    // Clearing belongs to no side, so the Allied flag merely stands as the thing crossed out.
    case kClearControl:
    case kClearNoGo: return {PreviewKind::Flag, kSideAllied, true};
    case kPaintTerrain: return {PreviewKind::TerrainName};
    case kPlaceLane: return {PreviewKind::PlaceLane};
    case kClearLane: return {PreviewKind::ClearLane};
    case kClearMinorRoad:
    case kClearLesserRoad:
    case kClearMajorRoad:
    case kClearRailway:
    case kClearRiver:
    case kClearMinefield:
    case kClearCliff: return {PreviewKind::Picture, 0, true};
    case kNoMapTool: return {};
    // A tool without a case of its own shows its palette face uncrossed, so a new clearing tool
    // needs a case above to get the cross.
    default: return {PreviewKind::Picture};
  }
}

// Draws both diagonals in one pass, one pair of dots per two rows. For the 30 x 18 flag box there
// are 9 steps: the first diagonal's offset runs 0, 3, 7 up to 28, and the mirrored one is 28 minus
// that. The box must be at least 4 pixels high, because a single step would divide by zero.
void drawClearMark(GraphicsSystem& graphics, const PreviewBox& box) {
  const int32_t steps = box.h / kClearMarkDot;
  for (int32_t step = 0; step < steps; ++step) {
    const int32_t x = box.x + (box.w - kClearMarkDot) * step / (steps - 1);
    const int32_t y = box.y + kClearMarkDot * step;
    const int32_t mirroredX = box.x + box.w - kClearMarkDot - (x - box.x);
    graphics.qvgsFillRectRgb(kPreviewPointerPicture, x, y, kClearMarkDot, kClearMarkDot, 255, 0, 0);
    graphics.qvgsFillRectRgb(kPreviewPointerPicture, mirroredX, y, kClearMarkDot, kClearMarkDot, 255, 0, 0);
  }
}

void drawPreviewText(GraphicsSystem& graphics, std::string text, int16_t width, int32_t frameX, int32_t frameY) {
  // The text is taken by value, so cutting it to the width leaves the caller's string alone.
  truncateTextToWidth(text, kPreviewTextFont, width);
  const UiColourTable& colours = uiColours();
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kPreviewPointerPicture, text.c_str(), frameX + kPreviewTextCentreX,
                              frameY + kPreviewTextY, colours.colourWhite.packed, colours.colourBlack.packed,
                              kPreviewTextFont, true, kBitmapAlignCentre, kNoBackground);
}

// The format must hold exactly one %d. Lane 3 with "** %d **" gives "** 3 **"; snprintf cuts
// anything that would not fit the 16 bytes.
std::string laneText(const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, static_cast<int>(mapToolChoice().laneLayer));
  return text;
}

// The armed entry's face as the palette shows it, at half its size.
void drawPreviewPicture(GraphicsSystem& graphics, int16_t entry, int32_t frameX, int32_t frameY, bool cleared) {
  // The face is found through the entry's button on the current screen; without such a button the
  // frame simply stays blank.
  const ControlRecord* button = findScreenControl(static_cast<int16_t>(kFirstPaletteEntryId + entry));
  if (button == nullptr) return;
  graphics.qvgsStretchBlit(kPreviewFacesPicture, button->cellX + 1, button->cellY + 1, kPreviewFaceWidth,
                           kPreviewFaceHeight, kPreviewPointerPicture, frameX + kPreviewPictureX,
                           frameY + kPreviewPictureY, kPreviewPictureWidth, kPreviewPictureHeight);
  if (cleared) {
    drawClearMark(graphics, {frameX + kPreviewPictureX, frameY + kPreviewPictureY, kPreviewPictureWidth,
                             kPreviewPictureHeight});
  }
}

void drawFramePreview(GraphicsSystem& graphics, const ToolPreview& preview, int16_t entry, int32_t frameX,
                      int32_t frameY) {
  switch (preview.kind) {
    case PreviewKind::Picture: drawPreviewPicture(graphics, entry, frameX, frameY, preview.cleared); break;
    case PreviewKind::Flag:
      drawSideFlagPlain(preview.side, kPreviewPointerPicture, frameX + kPreviewFlagX, frameY + kPreviewFlagY);
      if (preview.cleared) {
        drawClearMark(graphics,
                      {frameX + kPreviewFlagX, frameY + kPreviewFlagY, kPreviewFlagWidth, kPreviewFlagHeight});
      }
      break;
    case PreviewKind::TerrainName:
      drawPreviewText(graphics, paletteEntryCaption(kTerrainPalette, entry), kPreviewTerrainNameWidth, frameX,
                      frameY);
      break;
    case PreviewKind::PlaceLane: drawPreviewText(graphics, laneText("** %d **"), kPreviewLaneTextWidth, frameX, frameY); break;
    case PreviewKind::ClearLane: drawPreviewText(graphics, laneText("(( %d ))"), kPreviewLaneTextWidth, frameX, frameY); break;
    case PreviewKind::None: break;
  }
}

}  // namespace

void drawToolPointerPreview(int16_t tool, int16_t entry) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // One blit restores all the frames, 8 x 52 = 416 pixels wide. It has to come first, or the
  // previous tool's preview would remain under the new one. Source and target share a picture but
  // do not overlap, since the frames end at 690 + 44 = 734, where the blanks begin.
  graphics->qvgsBlit(kPreviewPointerPicture, 0, kToolPointerBlanksY, kToolPointerFrameWidth * kToolPointerFrames,
                     kToolPointerFrameHeight, kPreviewPointerPicture, 0, kToolPointerFramesY);
  const ToolPreview preview = toolPreview(tool);
  for (int32_t frame = 0; frame < kToolPointerFrames; ++frame) {
    drawFramePreview(*graphics, preview, entry, kToolPointerFrameWidth * frame, kToolPointerFramesY);
  }
}

void clearToolPointerPreview() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // The lock is taken here because drawToolPointerPreview expects its caller to hold it. With
  // kNoMapTool nothing is drawn after the blank copy, so entry 0 is not looked at.
  const DisplayLock lock(graphics);
  drawToolPointerPreview(kNoMapTool, 0);
}

}  // namespace vostrel
