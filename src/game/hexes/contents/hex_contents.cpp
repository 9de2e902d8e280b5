/*
 * Draws what lies on a map hex above its ground, from the unit stack to overlays, tints and flags.
 * drawHexContents gathers the hex, its place and the target picture into one HexInDrawing and
 * hands it to small helpers, many of which test a hex field or display switch and draw nothing
 * when it is off. The order of the calls is the order of the layers, so moving a call changes what
 * covers what. Hexes outside the play area get only the editor's marks.
 */
#include "game/hexes/contents/hex_contents.h"

#include "ai/overlays/plan_overlays.h"
#include "data/game_database.h"
#include "game/counters/strong_point_pictures.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "game/markers/side_markers.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/command_bar/hexside_marks.h"
#include "game/view/die_roll_popup.h"
#include "gfx/system/ready_graphics.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/queries/map_queries_units.h"

namespace vostrel {

namespace {

// First of six consecutive cells, 66 to 71, one for each hexside.
constexpr int32_t kPontoonCells = 66;
constexpr int32_t kIntegrityMarkerCell = 50;
constexpr int32_t kReplayCombatCell = 9;
constexpr int32_t kBridgeMarkBlend = 6;
constexpr int32_t kTargetTintLevel = 8;
constexpr int32_t kFlagOffsetX = 4;
constexpr int32_t kFlagOffsetY = 7;

void drawBridgeActionMark(const HexInDrawing& hex) {
  const auto mark = static_cast<int16_t>(hexField(hex.cell, kBridgeActionMark));
  if (mark == 0) return;
  // These go in as the hex's map position and are used after the call as the coordinates in the
  // source picture.
  int16_t cellX = hex.column;
  int16_t cellY = hex.row;
  const int32_t source = bridgeActionMarkerCell(cellX, cellY, mark);
  // The pontoon mark is copied at full strength; the other marks are blended with what is already
  // drawn.
  if (mark == kBridgeMarkPontoon) {
    hex.graphics.qvgsCopyHexTransparent(source, cellX, cellY, hex.picture, hex.x, hex.y);
  } else {
    hex.graphics.qvgsBlendHex(source, cellX, cellY, hex.picture, hex.x, hex.y, kBridgeMarkBlend);
  }
}

// The sheet numbers its hexside cells as seen from the neighbour, hence the
// opposite direction.
void drawPontoons(const HexInDrawing& hex) {
  // The hex-wide flag saves testing six hexsides on hexes without pontoons, so a hexside's pontoon
  // shows only if this flag is set as well.
  if (hexField(hex.cell, kPontoonHex) == 0) return;
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    if (hexField(hex.cell, hexsideField(direction, kPontoon)) == 0) continue;
    // Adding 3 modulo 6 turns the direction round: direction 0 takes cell 69 and direction 5 takes
    // cell 68.
    copyMarkerCell(hex, kPontoonCells + (direction + 3) % kHexsideCount);
  }
}

// The own side's strong point lies under the units, drawn with the ground.
void drawEnemyStrongPoint(const HexInDrawing& hex) {
  if (mapMarkFlags().hexMarkersHidden != 0 || displaySwitchOn(SWITCH_HIDE_STRONG_POINTS)) return;
  const int16_t index = strongPoint(hex.cell);
  // The test is on who controls the hex, not on the strong point itself.
  if (index == kNoIndex || hexField(hex.cell, kControl) == gameState().sideToMove) return;
  drawStrongPointByIndex(index, hex.picture, hex.x, hex.y);
}

void drawTownMarker(const HexInDrawing& hex) {
  const auto marker = static_cast<int16_t>(hexField(hex.cell, kPlaceMarker));
  const int16_t mode = getDisplayOption(SWITCH_TOWN_MARKERS);
  // Mode 1 shows the marker in any hex, mode 2 only where the place name has a priority, and other
  // modes show none.
  const bool shown = mode == 1 || (mode == 2 && hexField(hex.cell, kPlaceNamePriority) != 0);
  if (marker > 1 && shown) drawHexMarker(marker, hex.picture, hex.x, hex.y, 0);
}

// The colour of the areas of operation, taken again after the options changed.
MarkColour areaOfOperationsColour() {
  // Kept between calls, so the setting is translated once and not for every hex drawn.
  static MarkColour colour = kRed;
  GameSettings& settings = gameSettings();
  // Code that changes aoColour must also clear aoColourPrepared, or the old colour stays in use.
  // After that, a setting of 3 gives blue, and one outside 1 to 4 gives red.
  if (settings.aoColourPrepared != 0) return colour;
  switch (settings.aoColour) {
    case 1: colour = kWhite; break;
    case 2: colour = kYellow; break;
    case 3: colour = kBlue; break;
    case 4: colour = kLightRed; break;
    default: colour = kRed; break;
  }
  settings.aoColourPrepared = 1;
  return colour;
}

void drawTargetShading(const HexInDrawing& hex) {
  // The tint is left out while the computer moves, even if the hex is still marked.
  if (computerOpponent().isComputerMoving() != 0) return;
  if (hexField(hex.cell, kTargetHighlight) != 0) tintHex(hex, kTargetTintLevel, kPurple);
}

void drawAreaShading(const HexInDrawing& hex) {
  if (computerOpponent().isComputerMoving() != 0) return;
  if (hexField(hex.cell, kOutsideAreaMark) != 0) {
    tintHex(hex, gameSettings().aoDarkness, areaOfOperationsColour());
  }
}

void drawFormationAreaFlag(const HexInDrawing& hex) {
  int16_t side = 0;
  // Side starts at 0 and is trusted only as 1 or 2, so no flag is asked for with another value.
  if (!isAreaObjectiveHex(hex.column, hex.row, side) || (side != 1 && side != 2)) return;
  drawSideFlag(side, hex.picture, hex.x + kFlagOffsetX, hex.y + kFlagOffsetY, false, 0);
}

}  // namespace

void copyMarkerCell(const HexInDrawing& hex, int32_t cell) {
  const CellOrigin origin = pictureCellOrigin(cell, kMarkerSheetColumns);
  hex.graphics.qvgsCopyHexTransparent(kMarkerSheetPicture, origin.x, origin.y, hex.picture, hex.x, hex.y);
}

void blendMarkerCell(const HexInDrawing& hex, int32_t cell, int32_t level, MarkColour blackAs) {
  const CellOrigin origin = pictureCellOrigin(cell, kMarkerSheetColumns);
  hex.graphics.qvgsBlendHexRecolor(kMarkerSheetPicture, origin.x, origin.y, hex.picture, hex.x, hex.y, level,
                                   displayColour(hex.graphics, blackAs));
}

void tintHex(const HexInDrawing& hex, int32_t level, MarkColour colour) {
  // Source and target are the same place, so the tint works on the pixels already there; calling
  // it twice without redrawing the hex tints it twice.
  hex.graphics.qvgsTintHex(hex.picture, hex.x, hex.y, hex.picture, hex.x, hex.y, level, tintColour(colour));
}

void drawHexContents(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  // This comes before the hex lookup, so the editor's marks do not depend on a hex record or ready
  // graphics.
  if (!containsHex(playRect(activeScenario()), column, row)) {
    drawEditorMarksOutsidePlay(column, row, picture, x, y);
    return;
  }
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (cell == nullptr || graphics == nullptr) return;
  // Holds references to the graphics and the cell, which is why both pointers are checked first.
  const HexInDrawing hex{*graphics, *cell, column, row, x, y, picture};

  drawHexStack(hex);
  // Follows the stack so that an enemy strong point lies over the units.
  drawEnemyStrongPoint(hex);
  if (hexField(*cell, kSelectedHexMark) != 0) animateSelectedHexCursor(0);
  drawBridgeActionMark(hex);
  drawPontoons(hex);
  drawHexRangeOutlines(hex);
  drawHexPenalty(hex);
  drawHexRouteMarks(hex);
  drawTownMarker(hex);
  // The switch is tested first, so units are searched only when the display is on.
  if (displaySwitchOn(SWITCH_INTEGRITY_UNITS) && hexHasUnitOfSelectedGroup(column, row)) {
    copyMarkerCell(hex, kIntegrityMarkerCell);
  }
  if (displaySwitchOn(SWITCH_VALUE_OVERLAY)) drawHexValueOverlay(column, row, picture, x, y);
  // The replay mark gives way when kContentsDrawerMark23 is set on the hex.
  if (hexField(*cell, kReplayCombatHexMark) != 0 && hexField(*cell, kContentsDrawerMark23) == 0) {
    copyMarkerCell(hex, kReplayCombatCell);
  }
  drawHexHeights(hex);
  // Tints come after the units and markers so that they colour those too. A hex that is both a
  // target and outside the area gets both tints, the area's second.
  drawTargetShading(hex);
  if (editorDisplayWords().editorMapShown != 0) drawEditorHexMarks(column, row, picture, x, y);
  drawAreaShading(hex);
  if (mapMarkFlags().aiScriptMarksShown != 0) drawAiScriptHexMarks(column, row, picture, x, y);
  drawBombardMarks(column, row, picture, x, y);
  // Drawn last, after both tints, so the flag keeps its own colours.
  drawFormationAreaFlag(hex);
}

}  // namespace vostrel
