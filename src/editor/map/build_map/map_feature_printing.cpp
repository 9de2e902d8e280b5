#include "editor/map/build_map/map_feature_printing.h"

#include <array>

#include "data/game_database.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The editor's tool sheet: road and railway pieces by the mask of the
// hexsides they cross, eight to a row at a 40 x 35 pitch; a row of hexside
// pieces (rivers and cliffs) by direction; the sea lane overlays by lane
// (tool_sheet_cells.h).
constexpr int32_t kPieceColumnPitch = kToolSheetPiecePitch;
constexpr int32_t kPieceRowPitch = 35;
constexpr int32_t kPiecesPerRow = 8;
constexpr int32_t kPieceTop = 1;
constexpr int32_t kHexsidePieceTop = kToolSheetHexsidePiecesY;

// A see-through piece is put together here, then a quarter of it is laid
// over three quarters of the map.
constexpr int32_t kPieceWorkPicture = 46;
constexpr int32_t kPieceWorkWidth = 38;
constexpr int32_t kPieceWorkHeight = 32;
constexpr int32_t kSeeThroughLevel = 12;

struct RoadPieces {
  HexField hexMark;
  uint16_t hexsideBit;
  int32_t firstPieceX;
};
// By kind 1 to 4: lesser, minor and major roads, railways.
constexpr std::array<RoadPieces, 4> kRoadPieces{{
    {kLesserRoad, kLesserRoadSide, 961},
    {kMinorRoad, kMinorRoadSide, 1},
    {kMajorRoad, kMajorRoadSide, 321},
    {kRailroad, kRailroadSide, 641},
}};

struct PieceDrawing {
  GraphicsSystem& graphics;
  int32_t x;
  int32_t y;
  bool opaque;
};

void putPiece(const PieceDrawing& drawing, int32_t sx, int32_t sy) {
  GraphicsSystem& graphics = drawing.graphics;
  if (drawing.opaque) {
    graphics.qvgsCopyHexTransparent(kToolSheetPicture, sx, sy, kMapWorkPicture, drawing.x, drawing.y);
    return;
  }
  graphics.qvgsCopyHex(kToolSheetPicture, sx, sy, kPieceWorkPicture, 0, 0);
  graphics.qvgsBlendBlit(kPieceWorkPicture, 0, 0, kPieceWorkWidth, kPieceWorkHeight, kMapWorkPicture, drawing.x,
                         drawing.y, 1, kSeeThroughLevel);
}

void printRivers(const PieceDrawing& drawing, const HexCell& cell) {
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t side = hexsideBits(cell, direction);
    if ((side & kMinorRiver) != 0) {
      putPiece(drawing, kMinorRiverPiecesX + kPieceColumnPitch * direction, kHexsidePieceTop);
    } else if ((side & kMajorRiver) != 0) {
      putPiece(drawing, kMajorRiverPiecesX + kPieceColumnPitch * direction, kHexsidePieceTop);
    }
  }
}

void printCliffs(const PieceDrawing& drawing, const HexCell& cell) {
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & kCliff) != 0) {
      putPiece(drawing, kCliffPiecesX + kPieceColumnPitch * direction, kHexsidePieceTop);
    }
  }
}

void printRoad(PieceDrawing drawing, const HexCell& cell, const RoadPieces& pieces, bool railway) {
  if (hexField(cell, pieces.hexMark) == 0) return;
  int mask = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & pieces.hexsideBit) != 0) mask |= 1 << direction;
  }
  // Railways always go down whole.
  drawing.opaque = drawing.opaque || railway;
  putPiece(drawing, pieces.firstPieceX + kPieceColumnPitch * (mask % kPiecesPerRow),
           kPieceTop + kPieceRowPitch * (mask / kPiecesPerRow));
}

void printLane(const PieceDrawing& drawing, const HexCell& cell, int lane) {
  if (hexField(cell, laneFlagField(lane)) == 0) return;
  drawing.graphics.qvgsCopyHex(kToolSheetPicture, toolSheetLaneX(lane), kToolSheetLaneY,
                               kMapWorkPicture, drawing.x, drawing.y);
}

void printHexFeature(const PieceDrawing& drawing, const HexCell& cell, uint8_t kind) {
  switch (kind) {
    case kPrintRivers: printRivers(drawing, cell); return;
    case kPrintCliffs: printCliffs(drawing, cell); return;
    case kPrintLesserRoads:
    case kPrintMinorRoads:
    case kPrintMajorRoads:
    case kPrintRailways:
      printRoad(drawing, cell, kRoadPieces[static_cast<size_t>(kind - kPrintLesserRoads)], kind == kPrintRailways);
      return;
    default:
      if (kind <= kPrintLastLane) printLane(drawing, cell, kind - kPrintFirstLane + 1);
      return;
  }
}

}  // namespace

void printMapFeature(uint8_t kind, bool opaque) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !graphics->qvgsEnsurePicture(kToolSheetPicture) ||
      !graphics->qvgsEnsurePicture(kPieceWorkPicture) || !graphics->qvgsEnsurePicture(kMapWorkPicture)) {
    return;
  }
  // The work cell's corners outside the hex stay the colour key, which the blend passes over.
  graphics->qvgsFillRect(kPieceWorkPicture, uiColours().colourKey.packed, 0, 0, kPieceWorkWidth, kPieceWorkHeight,
                         0);
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      const auto c = static_cast<int32_t>(column);
      const PieceDrawing drawing{*graphics, hexPixelX(c), hexPixelY(c, static_cast<int32_t>(row)), opaque};
      printHexFeature(drawing, map[column][row], kind);
    }
  }
}

}  // namespace vostrel
