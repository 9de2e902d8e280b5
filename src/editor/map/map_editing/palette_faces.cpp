/*
 * Paints the hex pictures of the palette buttons from pieces of the tool sheet, the map picture
 * and the side symbols. For each entry, buildPaletteEntryFace finds the button, lays down a blank
 * hex, lets the palette's own function draw over it and hands the result to tintFaceLooks. The
 * drawing has to be complete by then, because the tinted looks are made from it. Terrain faces are
 * copied out of the map work picture and show what it holds at that moment. rebuildHeightFace
 * repeats the work for the one entry whose picture depends on the selected height.
 */
#include "editor/map/map_editing/palette_faces.h"

#include <array>
#include <cstddef>
#include <string>

#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/palette_captions.h"
#include "editor/map/map_editing/tool_sheet_cells.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/hexes/ground/terrain_samples.h"
#include "game/markers/side_markers.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "rules/map/pictures/side_symbols.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kPaletteFacesPicture = 13;

// The pattern of a road running north to south.
constexpr int32_t kNorthSouthPatternX = 41;
constexpr int32_t kNorthSouthPatternY = 36;
// The road patterns of the tool sheet, by roads palette entry pair: major, minor, lesser roads, railways.
constexpr std::array<int32_t, 4> kRoadPatternsX = {321, 1, 961, 641};

constexpr int32_t kStackedFaceFlags = 3;
constexpr int32_t kStackedFlagStepX = 4;
constexpr int32_t kStackedFlagStepY = 6;
constexpr int32_t kHexsideFaceDirections = 6;
// A laid minefield, as the map shows it.
constexpr int32_t kMinefieldFaceCell = 403;

// The same side numbers as kAxisControlSide and kAlliedControlSide in the arming code.
constexpr int16_t kAxisFaceFlag = 1;
constexpr int16_t kAlliedFaceFlag = 2;
constexpr int32_t kHeightFaceFont = 1;
constexpr int32_t kHeightFaceTextX = 19;
constexpr int32_t kHeightFaceTextY = 9;

struct PaletteFacePlace {
  int32_t x;
  int32_t y;
};

void copyToolSheetFace(GraphicsSystem& graphics, int32_t x, int32_t y, const PaletteFacePlace& face) {
  // The transparent copy keeps what lies beneath, which lets several pieces add up on one face.
  graphics.qvgsCopyHexTransparent(kToolSheetPicture, x, y, kPaletteFacesPicture, face.x, face.y);
}

void drawTerrainEntryFace(GraphicsSystem& graphics, const TerrainSampleHexes& samples, int16_t entry,
                          const PaletteFacePlace& face) {
  const TerrainSampleHex& sample = samples.at(static_cast<size_t>(entry));
  // With no hex of this terrain found, the blank hex already laid down stays as the face.
  if (!sample.found) return;
  const int32_t x = sample.column * kHexColumnPitch;
  const int32_t y = sample.row * kHexRowPitch + (sample.column % 2 == 0 ? kEvenColumnDrop : 0);
  graphics.qvgsCopyHex(kMapWorkPicture, x, y, kPaletteFacesPicture, face.x, face.y);
}

// The whole map's control: three of the side's flags, each a little lower
// and further right than the one before.
void drawStackedFlagsFace(int16_t side, const PaletteFacePlace& face) {
  for (int32_t flag = 0; flag < kStackedFaceFlags; ++flag) {
    // The three flags land at offsets (0, 0), (4, 6) and (8, 12). Drawn in this order, the last
    // one lies on top.
    drawSideFlagPlain(side, kPaletteFacesPicture, face.x + kStackedFlagStepX * flag, face.y + kStackedFlagStepY * flag);
  }
}

// A hexside feature on all six sides of the hex.
void drawHexsideRingFace(GraphicsSystem& graphics, int32_t firstPieceX, const PaletteFacePlace& face) {
  for (int32_t direction = 0; direction < kHexsideFaceDirections; ++direction) {
    // The six pieces lie side by side on the sheet, one pitch apart, but go to the same spot on
    // the face: direction 5 reads from firstPieceX + 5 * kToolSheetPiecePitch.
    copyToolSheetFace(graphics, firstPieceX + kToolSheetPiecePitch * direction, kToolSheetHexsidePiecesY, face);
  }
}

void drawFeatureEntryFace(GraphicsSystem& graphics, int16_t entry, const PaletteFacePlace& face) {
  switch (entry) {
    case kHeightEntry: {
      const std::string height = std::to_string(mapToolChoice().selectedHeight);
      const UiColourTable& colours = uiColours();
      // With kBitmapAlignCentre the x given is the middle of the number, not its left edge.
      graphics.qvgsDrawBitmapText(kBitmapFontPicture, kPaletteFacesPicture, height.c_str(), face.x + kHeightFaceTextX,
                                  face.y + kHeightFaceTextY, colours.colourWhite.packed, colours.colourBlack.packed,
                                  kHeightFaceFont, true, kBitmapAlignCentre, kNoBackground);
      break;
    }
    // Clear entries have no picture of their own. Clear Cliff shares the cliff ring, Clear River
    // the major river's, Clear Control the Allied flag and Clear Minefield the laid minefield.
    case 4:
    case 5: drawHexsideRingFace(graphics, kCliffPiecesX, face); break;
    case 6: drawHexsideRingFace(graphics, kMinorRiverPiecesX, face); break;
    case 7:
    case 8: drawHexsideRingFace(graphics, kMajorRiverPiecesX, face); break;
    case 9:
    case 11: drawSideFlagPlain(kAlliedFaceFlag, kPaletteFacesPicture, face.x, face.y); break;
    case 10: drawSideFlagPlain(kAxisFaceFlag, kPaletteFacesPicture, face.x, face.y); break;
    case 12: drawStackedFlagsFace(kAlliedFaceFlag, face); break;
    case 13: drawStackedFlagsFace(kAxisFaceFlag, face); break;
    case 14:
    case 15: drawSideSymbolCell(kAlliedFaceFlag, kMinefieldFaceCell, kPaletteFacesPicture, face.x, face.y, 0, 0); break;
    // "Set Height" comes here and keeps the plain blank hex.
    default: break;
  }
}

void drawLaneEntryFace(GraphicsSystem& graphics, int16_t entry, const PaletteFacePlace& face) {
  // The unused entry's value 0 matches no branch below and leaves the blank hex. Clear No Go
  // shares the Allied flag.
  const int16_t value = laneEntryValue(entry);
  if (value == kAxisNoGoEntry) {
    drawSideFlagPlain(kAxisFaceFlag, kPaletteFacesPicture, face.x, face.y);
  } else if (value == kAlliedNoGoEntry || value == kClearNoGoEntry) {
    drawSideFlagPlain(kAlliedFaceFlag, kPaletteFacesPicture, face.x, face.y);
  } else if (value != 0) {
    const int32_t lane = value > 0 ? value : -value;
    // Placing and clearing a lane look alike: 3 and -3 both copy lane 3's picture.
    copyToolSheetFace(graphics, toolSheetLaneX(lane), kToolSheetLaneY, face);
  }
}

void drawRoadEntryFace(GraphicsSystem& graphics, int16_t entry, const PaletteFacePlace& face) {
  // Place and clear share a pattern. Entries 0 and 1 are pair 0, which copies from x 321 + 41 =
  // 362, y 36. Entries from 8 on have no pair and keep the blank hex.
  const auto pair = static_cast<size_t>(entry / 2);
  if (pair >= kRoadPatternsX.size()) return;
  copyToolSheetFace(graphics, kRoadPatternsX.at(pair) + kNorthSouthPatternX, kNorthSouthPatternY, face);
}

// The samples are those of the terrain palette; the other palettes ignore them.
void buildPaletteEntryFace(GraphicsSystem& graphics, int16_t mode, int16_t entry, const TerrainSampleHexes& samples) {
  const ControlRecord* button = findScreenControl(static_cast<int16_t>(kFirstPaletteEntryId + entry));
  if (button == nullptr) return;
  // One pixel in from the cell's left and top edges.
  const PaletteFacePlace face{button->cellX + 1, button->cellY + 1};
  // The palettes share these cells, so this covers the face built for the previous one. Without it
  // the old picture would show around the transparent pieces and behind entries that draw nothing.
  graphics.qvgsCopyHex(kToolSheetPicture, kToolSheetBlankHexX, kToolSheetBlankHexY, kPaletteFacesPicture, face.x,
                       face.y);
  switch (mode) {
    case kTerrainPalette: drawTerrainEntryFace(graphics, samples, entry, face); break;
    case kFeaturesPalette: drawFeatureEntryFace(graphics, entry, face); break;
    case kLanesPalette: drawLaneEntryFace(graphics, entry, face); break;
    case kRoadsPalette: drawRoadEntryFace(graphics, entry, face); break;
    default: break;
  }
  tintFaceLooks(graphics, kPaletteFacesPicture, face.x, face.y, false);
}

}  // namespace

void buildPaletteFaces(int16_t mode) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Done once for the whole palette and not per button; another mode skips the search.
  const TerrainSampleHexes samples = mode == kTerrainPalette ? findTerrainSampleHexes() : TerrainSampleHexes{};
  // For the roads palette this stops after entry 7, leaving the cells of the remaining buttons
  // untouched.
  for (int16_t entry = 0; entry < paletteEntryCount(mode); ++entry)
    buildPaletteEntryFace(*graphics, mode, entry, samples);
}

void rebuildHeightFace() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Draws the features look whatever palette is on show, so it belongs to moments when the
  // features palette is up. Otherwise entry 1 of another palette would get the height number.
  if (graphics != nullptr) buildPaletteEntryFace(*graphics, kFeaturesPalette, kHeightEntry, TerrainSampleHexes{});
}

}  // namespace vostrel
