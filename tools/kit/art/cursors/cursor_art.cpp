#include "kit/art/cursors/cursor_art.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "gfx/drawing/hexes/hex_mask.h"
#include "kit/art/cursors/cursor_action_art.h"
#include "kit/art/cursors/cursor_artillery_art.h"
#include "kit/art/cursors/cursor_placement_art.h"
#include "kit/art/cursors/magnifier_art.h"
#include "kit/art/cursors/reinforcement_pointer_art.h"
#include "kit/demo_battle/demo_canvas.h"
#include "screens/reinforcements/pointer/reinforcement_pointer_frames.h"

namespace vostrel::kit::art {

namespace {

constexpr int kFrameSide = 24;
constexpr int kFrameStep = kFrameSide + 1;

// 'X' black, 'o' white, anything else the colour key.
constexpr std::array<std::string_view, 19> kArrow = {
    "X",          "XX",          "XoX",         "XooX",        "XoooX",    "XooooX",   "XoooooX",
    "XooooooX",   "XoooooooX",   "XooooooooX",  "XoooooooooX", "XooooooXXXX", "XoooXooX", "XooXXooX",
    "XoX..XooX",  "XX...XooX",   "X.....XooX",  "......XooX",  ".......XX",
};

constexpr std::array<std::string_view, 18> kHand = {
    ".....XX",          "....XooX",         "....XooX",         "....XooX",         "....XooXXX",
    "....XooXooXXX",    "....XooXooXooXX",  ".XX.XooXooXooXoX", "XooXXooooooooXoX", "XoooXooooooooooX",
    ".XooXooooooooooX", "..XoooooooooooX",  "..XoooooooooooX",  "...XoooooooooX",   "...XoooooooooX",
    "....XoooooooX",    "....XoooooooX",    "....XXXXXXXXX",
};

struct Shape {
  std::string_view name;
  int32_t number = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
};

// The drawn shapes of the top row in frame order: frame k lies at (k x kFrameStep, 0).
constexpr std::array<Shape, 2> kDrawnShapes = {{{"Arrow", 1, 0, 0}, {"Hand", 2, 5, 0}}};

struct NamedShape {
  std::string_view name;
  int32_t number = 0;
};

// The map action shapes follow them in the top row. The rows below stay free
// for the placement panel's frames, which it builds in play.
constexpr std::array<NamedShape, 12> kActionRow = {{{"Move", 3},
                                                    {"Attack", 4},
                                                    {"NoAction", 7},
                                                    {"Deselect", 8},
                                                    {"MoveMayFail", 10},
                                                    {"DropZone", 11},
                                                    {"NoDropZone", 12},
                                                    {"MoveRefused", 14},
                                                    {"NoAttack", 15},
                                                    {"EnemyInReach", 26},
                                                    {"NoFireMark", 28},
                                                    {"FireLimit", 32}}};
constexpr std::array<NamedShape, 8> kEditorRow = {{{"Hexside", 17},
                                                   {"HexsideN", 18},
                                                   {"HexsideNE", 19},
                                                   {"HexsideSE", 20},
                                                   {"PaintHex", 21},
                                                   {"HexsideS", 22},
                                                   {"HexsideSW", 23},
                                                   {"HexsideNW", 24}}};
// The editor's shapes have frames of 52 x 44 in a band of their own, the
// shape in the frame's top-left 24 x 24: the map editing page draws the armed
// tool's preview into the rest of each frame, afresh from the blank copy 44
// pixels below it.
constexpr int kEditorFrameWidth = 52;
constexpr int kEditorFrameHeight = 44;
constexpr int kEditorFramesY = 690;
constexpr int kEditorBlanksY = kEditorFramesY + kEditorFrameHeight;
// The placement panel's own pointers stand in the row at y = 190, after the
// place the editor's shapes had before they took frames of their own.
constexpr int kPlacementShapesRowY = 190;
constexpr int kPlacementShapesFirstFrame = 8;
constexpr std::array<NamedShape, 3> kPlacementPanelShapes = {
    {{"DropAsset", 38}, {"LookAtAsset", 39}, {"TakeBack", 40}}};

// The objectives page draws the name label it places into this frame before
// it arms the pointer with shape 16, which shows the label with its top-left
// at the pointer.
constexpr int32_t kLabelShape = 16;
constexpr PictureFrame kLabelFrame{172, 226, 0};
constexpr int32_t kLabelFrameWidth = 136;
constexpr int32_t kLabelFrameHeight = 14;

constexpr int32_t kMagnifierShape = 25;
constexpr int32_t kHighestShape = 40;

void drawRows(BmpImage& picture, int left, const auto& rows) {
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const char mark = rows[y][x];
      if (mark == 'X' || mark == 'o') {
        demo::setPixel(picture, left + static_cast<int>(x), static_cast<int>(y),
                       mark == 'X' ? demo::kBlack : demo::kWhite);
      }
    }
  }
}

constexpr int kHexCursorFrames = 8;
constexpr int kHexCursorStep = 41;
constexpr int kHexCursorX = 2;
constexpr int kHexCursorY = 296;
// Wide enough for the target sight's twelve frames (397 pixels) and the
// editor's eight, high enough for the editor's frames below the blank copy of
// the distance sights.
constexpr int kCursorPictureWidth = static_cast<int>(kEditorRow.size()) * kEditorFrameWidth;
// The reinforcements screen's action pointer has a band of its own below.
constexpr int kCursorPictureHeight = kReinforcementPointerFramesY + kReinforcementPointerFrameHeight;
static_assert(kReinforcementPointerFramesY >= kEditorBlanksY + kEditorFrameHeight);

// The outer two pixels of the hex, in dashes of black and yellow that march
// along the outline as the frames follow each other.
void drawHexCursorFrame(BmpImage& picture, int frame) {
  const int left = kHexCursorX + kHexCursorStep * frame;
  for (int y = 0; y < kHexBoxHeight; ++y) {
    for (int x = 0; x < kHexBoxWidth; ++x) {
      if (!demo::insideHex(x, y)) continue;
      bool nearEdge = false;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (std::abs(dx) + std::abs(dy) <= 2 && !demo::insideHex(x + dx, y + dy)) nearEdge = true;
        }
      }
      if (!nearEdge) continue;
      const bool dash = (x + y + 2 * frame) / 8 % 2 == 0;
      demo::setPixel(picture, left + x, kHexCursorY + y, dash ? 0xF8E020 : demo::kBlack);
    }
  }
}

// Cursor record `shape.number`, without frames yet.
CursorDefinition& defineShape(std::vector<CursorDefinition>& cursors, const Shape& shape, int32_t picture,
                              int32_t width, int32_t height) {
  CursorDefinition& cursor = cursors[static_cast<size_t>(shape.number - 1)];
  cursor.name = shape.name;
  cursor.picture = picture;
  cursor.frameWidth = width;
  cursor.frameHeight = height;
  cursor.frameCount = 0;
  cursor.hotSpotX = shape.hotX;
  cursor.hotSpotY = shape.hotY;
  return cursor;
}

void addFrame(CursorDefinition& cursor, const PictureFrame& frame) {
  cursor.frames[static_cast<size_t>(cursor.frameCount++)] = frame;
}

constexpr int32_t kTargetFrameMs = 90;
constexpr int32_t kDistanceFrameMs = 180;

void defineArtilleryShape(std::vector<CursorDefinition>& cursors, std::string_view name, int32_t number,
                          int32_t picture, const ArtilleryFrames& frames, int32_t duration) {
  CursorDefinition& cursor = defineShape(cursors, {name, number, frames.hotX, frames.hotY}, picture,
                                         kArtilleryFrameWidth, kArtilleryFrameHeight);
  for (int frame = 0; frame < frames.count; ++frame) {
    addFrame(cursor, {frames.x + kArtilleryFramePitch * frame, frames.y, duration});
  }
}

template <size_t N>
void drawShapeRow(BmpImage& picture, int firstFrame, int top, const std::array<NamedShape, N>& row) {
  for (size_t index = 0; index < row.size(); ++index) {
    drawActionShape(picture, (firstFrame + static_cast<int>(index)) * kFrameStep, top, row[index].number);
  }
}

template <size_t N>
void defineShapeRow(std::vector<CursorDefinition>& cursors, int32_t picture, int firstFrame, int top,
                    const std::array<NamedShape, N>& row) {
  for (size_t index = 0; index < row.size(); ++index) {
    const int32_t x = (firstFrame + static_cast<int32_t>(index)) * kFrameStep;
    const int32_t hotSpot = actionShapeHotSpot(row[index].number);
    addFrame(defineShape(cursors, {row[index].name, row[index].number, hotSpot, hotSpot}, picture, kActionShapeSide,
                         kActionShapeSide),
             {x, top, 0});
  }
}

void drawEditorShapes(BmpImage& picture) {
  for (size_t index = 0; index < kEditorRow.size(); ++index) {
    const int left = static_cast<int>(index) * kEditorFrameWidth;
    drawActionShape(picture, left, kEditorFramesY, kEditorRow[index].number);
    drawActionShape(picture, left, kEditorBlanksY, kEditorRow[index].number);
  }
}

void defineEditorShapes(std::vector<CursorDefinition>& cursors, int32_t picture) {
  for (size_t index = 0; index < kEditorRow.size(); ++index) {
    const NamedShape& named = kEditorRow[index];
    const int32_t hotSpot = actionShapeHotSpot(named.number);
    addFrame(defineShape(cursors, {named.name, named.number, hotSpot, hotSpot}, picture, kEditorFrameWidth,
                         kEditorFrameHeight),
             {static_cast<int32_t>(index) * kEditorFrameWidth, kEditorFramesY, 0});
  }
}

constexpr int32_t kPlacementFrameMs = 90;

// The frames are built in play; the hot spot is the symbol's middle.
void definePlacementCursor(std::vector<CursorDefinition>& cursors, int32_t picture) {
  CursorDefinition& cursor =
      defineShape(cursors, {"Placement", 13, kPlacementFrameWidth / 2, kPlacementFrameHeight / 2}, picture,
                  kPlacementFrameWidth, kPlacementFrameHeight);
  for (int frame = 0; frame < kPlacementCursorFrames; ++frame) {
    addFrame(cursor, {kPlacementFramePitch * frame, kPlacementCursorRowY, kPlacementFrameMs});
  }
}

}  // namespace

BmpImage drawCursorPicture() {
  BmpImage picture = demo::blankPicture(kCursorPictureWidth, kCursorPictureHeight, demo::kColourKey);
  for (int frame = 0; frame < kHexCursorFrames; ++frame) drawHexCursorFrame(picture, frame);
  drawRows(picture, 0, kArrow);
  drawRows(picture, kFrameStep, kHand);
  drawShapeRow(picture, static_cast<int>(kDrawnShapes.size()), 0, kActionRow);
  drawEditorShapes(picture);
  drawShapeRow(picture, kPlacementShapesFirstFrame, kPlacementShapesRowY, kPlacementPanelShapes);
  drawArtilleryFrames(picture);
  drawPlacementCursorParts(picture);
  drawReinforcementPointerFrames(picture);
  return picture;
}

std::vector<CursorDefinition> cursorDefinitions(int32_t picture, int32_t magnifierPicture) {
  std::vector<CursorDefinition> cursors(static_cast<size_t>(kHighestShape));
  for (size_t frame = 0; frame < kDrawnShapes.size(); ++frame) {
    addFrame(defineShape(cursors, kDrawnShapes[frame], picture, kFrameSide, kFrameSide),
             {static_cast<int32_t>(frame) * kFrameStep, 0, 0});
  }
  defineShapeRow(cursors, picture, static_cast<int>(kDrawnShapes.size()), 0, kActionRow);
  defineEditorShapes(cursors, picture);
  defineShapeRow(cursors, picture, kPlacementShapesFirstFrame, kPlacementShapesRowY, kPlacementPanelShapes);
  definePlacementCursor(cursors, picture);
  addFrame(defineShape(cursors, {"PlaceLabel", kLabelShape, 0, 0}, picture, kLabelFrameWidth, kLabelFrameHeight),
           kLabelFrame);
  defineReinforcementPointer(cursors, picture);
  defineArtilleryShape(cursors, "Bombard", 27, picture, kTargetSightFrames, kTargetFrameMs);
  defineArtilleryShape(cursors, "TooClose", 30, picture, kTooCloseFrames, kDistanceFrameMs);
  defineArtilleryShape(cursors, "OutOfRange", 31, picture, kOutOfRangeFrames, kDistanceFrameMs);
  // The magnifier shows the lens that the map pointer draws into its picture.
  addFrame(defineShape(cursors, {"Magnifier", kMagnifierShape, kLensSide / 2, kLensSide / 2}, magnifierPicture,
                       kLensSide, kLensSide),
           {0, 0, 0});
  return cursors;
}

}  // namespace vostrel::kit::art
