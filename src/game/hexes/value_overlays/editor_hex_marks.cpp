/*
 * Draws the scenario editor's map layers over one hex, each switched by its word in the shared
 * EditorDisplayWords. The main function looks up the cell and the graphics, packs them into a
 * HexInDrawing and runs the layers in a fixed order, so later ones lie over earlier ones. Roads
 * and rivers are copied from the feature sheet by positions worked out from the hexside bits,
 * while other layers are handed to the editor's screen services. A second entry draws the
 * operation area marker alone and needs no cell.
 */
#include <array>
#include <string>

#include "data/game_database.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel {

namespace {

// The editor's terrain-feature sheet: hex pictures at a 40-pixel column and a
// 35-pixel row pitch, each one pixel in from its place.
constexpr int32_t kFeatureSheet = 31;
constexpr int32_t kFeatureColumnPitch = 40;
constexpr int32_t kFeatureRowPitch = 35;
constexpr int32_t kFeatureInset = 1;
// The road patterns fill eight columns of the sheet, a pattern per set of
// directions; the hexside pictures lie along one row.
constexpr int32_t kPatternColumns = 8;
// Already includes the one-pixel inset: 8 rows x 35 + 1.
constexpr int32_t kHexsideRow = 281;
constexpr int32_t kMajorRiverFirstColumn = 6;

constexpr int32_t kHeightFont = 0;
constexpr int32_t kOtherHeightFont = 3;
constexpr MarkColour kLightGrey{192, 192, 192};

// Part of the controlFlags word itself, so a word of 0x80 alone both switches the flags on and
// makes them faint.
constexpr int16_t kFaintFlagsBit = 0x80;
constexpr int16_t kFaintFlagBlend = 5;
constexpr int16_t kFlagBlend = 7;

struct RoadLayer {
  // A pointer to the member, so that one loop can test each layer's own word.
  int16_t EditorDisplayWords::*shown;
  HexField hexMark;
  uint16_t hexsideBit;
  int32_t patternsX;
};
// The pattern blocks lie 320 pixels apart, eight columns of 40, and each x already includes the
// inset of 1.
constexpr std::array<RoadLayer, 4> kRoadLayers{{
    {&EditorDisplayWords::roadLayerA, kLesserRoad, kLesserRoadSide, 961},
    {&EditorDisplayWords::roadLayerB, kMinorRoad, kMinorRoadSide, 1},
    {&EditorDisplayWords::roadLayerC, kMajorRoad, kMajorRoadSide, 321},
    {&EditorDisplayWords::roadLayerD, kRailroad, kRailroadSide, 641},
}};

void copyFeature(const HexInDrawing& hex, int32_t sourceX, int32_t sourceY) {
  hex.graphics.qvgsCopyHexTransparent(kFeatureSheet, sourceX, sourceY, hex.picture, hex.x, hex.y);
}

void copyHexsideFeature(const HexInDrawing& hex, int32_t column) {
  copyFeature(hex, column * kFeatureColumnPitch + kFeatureInset, kHexsideRow);
}

void drawTerrainSwatch(const HexInDrawing& hex) {
  const auto terrain = static_cast<int16_t>(hexField(hex.cell, kTerrain));
  // Hexes of the terrain now selected get no swatch and so stand apart from the rest.
  if (terrain != editorScreens().selectedMapTerrain()) {
    editorScreens().drawTerrainSwatch(terrain, hex.picture, hex.x, hex.y);
  }
}

void drawControlFlag(const HexInDrawing& hex, int16_t shownWord) {
  const uint16_t control = hexField(hex.cell, kControl);
  if (control == 0) return;
  // Zero has already returned, so a control value other than side 1's counts as side 2.
  const int16_t side = control == kControlSide1 ? 1 : 2;
  const int16_t blend = (shownWord & kFaintFlagsBit) != 0 ? kFaintFlagBlend : kFlagBlend;
  drawSideFlag(side, hex.picture, hex.x, hex.y, false, blend);
}

// A pattern per set of directions whose hexsides carry the layer's bit.
void drawRoadLayer(const HexInDrawing& hex, const RoadLayer& layer) {
  // The hex's own mark decides: hexside bits without it draw nothing, while a mark without hexside
  // bits still copies pattern 0.
  if (hexField(hex.cell, layer.hexMark) == 0) return;
  int32_t directions = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if (hexField(hex.cell, hexsideField(direction, layer.hexsideBit)) != 0) directions |= 1 << direction;
  }
  // Directions 0 and 3 give 1 + 8 = 9, thus column 1 and row 1; for layer B that is x = 40 + 1 =
  // 41 and y = 35 + 1 = 36. Only y adds the inset here, since patternsX has it.
  copyFeature(hex, (directions % kPatternColumns) * kFeatureColumnPitch + layer.patternsX,
              (directions / kPatternColumns) * kFeatureRowPitch + kFeatureInset);
}

void drawRivers(const HexInDrawing& hex) {
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    // A hexside with both river bits shows the minor river only.
    if (hexField(hex.cell, hexsideField(direction, kMinorRiver)) != 0) {
      copyHexsideFeature(hex, direction);
    } else if (hexField(hex.cell, hexsideField(direction, kMajorRiver)) != 0) {
      // The major river pictures follow the minor ones in the same row: direction 2 takes column
      // 8, at x = 8 x 40 + 1 = 321.
      copyHexsideFeature(hex, kMajorRiverFirstColumn + direction);
    }
  }
}

// The height chosen for painting stands out in green.
void drawHeightNumber(const HexInDrawing& hex) {
  const auto height = static_cast<int16_t>(hexField(hex.cell, kAreaNumber));
  const std::string text = std::to_string(height);
  if (height == editorScreens().selectedMapHeight()) {
    drawHexText(hex, text.c_str(), kHexTextX, kHexTextY, kGreen, kHeightFont, false);
  } else {
    drawHexText(hex, text.c_str(), kHexTextX, kHexTextY, kLightGrey, kOtherHeightFont, false);
  }
}

}  // namespace

void drawEditorHexMarks(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Must come before the HexInDrawing below, which is built by dereferencing both pointers.
  if (cell == nullptr || graphics == nullptr) return;
  const HexInDrawing hex{*graphics, *cell, column, row, x, y, picture};
  const EditorDisplayWords& words = editorDisplayWords();

  if (words.terrainSwatches != 0) drawTerrainSwatch(hex);
  if (words.flagOverlay != 0) editorScreens().drawHexFlagOverlay(*cell, picture, x, y);
  if (words.controlFlags != 0) drawControlFlag(hex, words.controlFlags);
  // Goes in table order, A to D, so where patterns overlap the later layer is on top.
  for (const RoadLayer& layer : kRoadLayers) {
    if (words.*layer.shown != 0) drawRoadLayer(hex, layer);
  }
  if (words.cliffs != 0) drawHexCliffs(hex);
  if (words.rivers != 0) drawRivers(hex);
  // The tint comes after the terrain, road and river layers, so it shades them too; the height
  // number is written after it and keeps its full colour.
  if (words.heightShading != 0) tintHexByHeight(hex);
  if (words.heightNumbers != 0) drawHeightNumber(hex);
  if (words.operationAreaMarker != 0) editorScreens().drawOperationAreaHexMarker(column, row, picture, x, y);
}

void drawEditorMarksOutsidePlay(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  const EditorDisplayWords& words = editorDisplayWords();
  // Here the marker also needs the editor's map to be on screen, a condition drawEditorHexMarks
  // does not test.
  if (words.editorMapShown == 0 || words.operationAreaMarker == 0) return;
  editorScreens().drawOperationAreaHexMarker(column, row, picture, x, y);
}

}  // namespace vostrel
