/*
 * Draws the outlines of ranges and areas on a hex, and its height tints, contours and cliffs. The
 * range and contour steps ask rangeOutlinePattern for the hex's edge pattern and add it to the
 * first cell of a marker-sheet block, which gives the cell to blend. Which range is outlined comes
 * from the shared hex contents state, while the display switches decide whether it appears.
 * Contours use the area-borders kind whatever kind that state holds.
 */
#include <array>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"

namespace vostrel {

namespace {

constexpr int32_t kCommandRangeCell = 39;
constexpr int32_t kCommandRangeLevel = 14;
constexpr int32_t kOutlineLevel = 6;
constexpr int32_t kFaintOutlineLevel = 2;
constexpr int16_t kRadiusKind = 0;
constexpr int16_t kHqReachKind = 1;
constexpr int16_t kFormationGroupKind = 2;
constexpr int16_t kAreaBordersKind = 3;
// The radius block has cells only for the patterns of one to three edges in a row.
constexpr int16_t kFirstRadiusPattern = 7;
constexpr int16_t kLastRadiusPattern = 18;

// The cliff pictures of the network sheet, one per direction along a row.
constexpr int32_t kCliffFirstColumn = 12;
constexpr int32_t kCliffPitch = 40;
constexpr int32_t kCliffY = 281;

constexpr int16_t kHeightTintsShown = 3;
constexpr int16_t kContoursShown = 2;

struct HeightTint {
  MarkColour colour;
  int32_t level;
};
// By height level 0-7: water blue, lowland darkened, highland reddened.
constexpr std::array<HeightTint, 8> kHeightTints{{{kBlue, 12},
                                                  {kBlack, 12},
                                                  {kBlack, 8},
                                                  {kBlack, 6},
                                                  {kRed, 10},
                                                  {kRed, 7},
                                                  {kRed, 5},
                                                  {kYellow, 4}}};

// Mode 1 shows the command range regardless of the switch, mode 2 lets the switch hide it, and
// other modes show nothing.
bool commandRangeShown() {
  const int16_t mode = hexContentsState().rangeMarkMode;
  return mode == 1 || (mode == 2 && !displaySwitchOn(SWITCH_HIDE_COMMAND_RADIUS));
}

void drawCommandRange(const HexInDrawing& hex) {
  if (computerOpponent().isComputerTurnOpen() != 0 || !commandRangeShown()) return;
  if (hexField(hex.cell, kInHqRangeMark) == 0) return;
  int16_t pattern = 0;
  // An inner hex of the range may have no outline pattern; it still gets the green range cell
  // below.
  if (rangeOutlinePattern(hex.column, hex.row, hexContentsState().rangeMarkKind, &pattern, true)) {
    blendMarkerCell(hex, kOutlineEdgeCells + pattern, kOutlineLevel, kYellow);
  }
  blendMarkerCell(hex, kCommandRangeCell, kCommandRangeLevel, kGreen);
}

void drawRangeOutline(const HexInDrawing& hex) {
  const bool shown = displaySwitchOn(SWITCH_ARTILLERY_RADIUS) || displaySwitchOn(SWITCH_INTEGRITY_RADIUS) ||
                     displaySwitchOn(SWITCH_AREA_BORDERS);
  // One of the three switches is enough here. They do not choose the kind, which is read from the
  // state afterwards.
  if (!shown || hexField(hex.cell, kOverlayOutline) == 0) return;
  const int16_t kind = hexContentsState().rangeMarkKind;
  int16_t pattern = 0;
  if (!rangeOutlinePattern(hex.column, hex.row, kind, &pattern, false)) return;
  switch (kind) {
    case kRadiusKind:
      // Patterns 7 to 18 give cells 80 to 91. Without the check, pattern 23 would give cell 96,
      // where the outline block starts.
      if (pattern >= kFirstRadiusPattern && pattern <= kLastRadiusPattern) {
        blendMarkerCell(hex, kRadiusEdgeCells + pattern, kOutlineLevel, kBlack);
      }
      break;
    case kHqReachKind:
      blendMarkerCell(hex, kOutlineEdgeCells + pattern, kFaintOutlineLevel, kTeal);
      break;
    case kFormationGroupKind:
      blendMarkerCell(hex, kOutlineEdgeCells + pattern, kOutlineLevel, kCyan);
      break;
    case kAreaBordersKind:
      blendMarkerCell(hex, kContourEdgeCells + pattern, kOutlineLevel, kBlack);
      break;
    default:
      break;
  }
}

}  // namespace

void drawHexRangeOutlines(const HexInDrawing& hex) {
  drawCommandRange(hex);
  drawRangeOutline(hex);
}

void tintHexByHeight(const HexInDrawing& hex) {
  // The field is the table index itself, so its value has to lie in 0-7.
  const HeightTint& tint = kHeightTints[hexField(hex.cell, kAreaNumber)];
  tintHex(hex, tint.level, tint.colour);
}

void drawHexHeights(const HexInDrawing& hex) {
  const int16_t display = getDisplayOption(SWITCH_HEIGHT_DISPLAY);
  // The display values build up: 1 draws the cliffs alone, 2 adds the contours and 3 adds the tint
  // as well. Other values draw nothing.
  if (display < 1 || display > kHeightTintsShown) return;
  // The tint changes the hex drawn so far, so it comes before the contours and cliffs, which would
  // otherwise be coloured too.
  if (display == kHeightTintsShown) tintHexByHeight(hex);
  int16_t pattern = 0;
  if (display >= kContoursShown && rangeOutlinePattern(hex.column, hex.row, kAreaBordersKind, &pattern, false)) {
    blendMarkerCell(hex, kContourEdgeCells + pattern, kOutlineLevel, kBlack);
  }
  drawHexCliffs(hex);
}

void drawHexCliffs(const HexInDrawing& hex) {
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    if (hexField(hex.cell, hexsideField(direction, kCliff)) == 0) continue;
    // The source column follows the direction: direction 2 reads from x = (12 + 2) * 40 + 1 = 561.
    // Counting down puts direction 0 on top where pictures overlap.
    hex.graphics.qvgsCopyHexTransparent(kNetworkSheetPicture, (kCliffFirstColumn + direction) * kCliffPitch + 1,
                                        kCliffY, hex.picture, hex.x, hex.y);
  }
}

}  // namespace vostrel
