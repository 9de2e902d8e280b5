/*
 * Draws the reduced map in the middle of the screen and, on the foreground over it, the selected
 * OMA's formation, lanes and entry lines. Drawing the background also stores where the reduced map
 * came to stand. The overlay and the entry points rely on that placement, so
 * drawReinforcementBackground has to run before drawReinforcementMapLayer. Formation and lanes are
 * painted at full map size in a temporary picture that is then stretched onto the reduced map,
 * while the lines are drawn straight on the screen layer.
 */
#include "screens/reinforcements/reinforcement_map.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/map_picture_size.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/reinforcements/panels/reinforcement_formation_overlay.h"
#include "screens/reinforcements/reinforcement_cells.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementButtonsPicture = 13;
constexpr int32_t kReinforcementMapX = 189;
constexpr int32_t kReinforcementMapY = 181;
constexpr int32_t kReinforcementMapSide = 406;
// The frame is 413 wide and high round a map of 406, so it begins 3 pixels left of the map and 4
// above it.
constexpr int32_t kReinforcementFrameX = 186;
constexpr int32_t kReinforcementFrameY = 177;
// The cleared layer is larger than the map, covering x 144 to 637 and y 143 to 630, because the
// entry lines begin at markers outside the map.
constexpr int32_t kReinforcementLayerX = 144;
constexpr int32_t kReinforcementLayerY = 143;
constexpr int32_t kReinforcementLayerWidth = 494;
constexpr int32_t kReinforcementLayerHeight = 488;
constexpr int32_t kReinforcementSidePanelX = 6;
constexpr int32_t kReinforcementSidePanelY = 16;
constexpr uint8_t kReinforcementLeaveOnly = 2;
constexpr uint8_t kReinforcementExitOnly = 3;
constexpr int32_t kReinforcementLaneTint = 8;
// Tints are 0xBBGGRR.
constexpr uint32_t kReinforcementHeldLaneTint = 0x4040FF;
// In this byte order the held tint is red 255 with green and blue 64, and the free tint is blue
// 255 with green and red 64.
constexpr uint32_t kReinforcementFreeLaneTint = 0xFF4040;

struct ReinforcementEntryColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};
// Indexed by entry: yellow, green, then blue. The order must stay in step with the entries.
constexpr std::array<ReinforcementEntryColour, kOmaPositions> kReinforcementEntryColours = {{
    {255, 255, 0},
    {0, 192, 0},
    {64, 64, 255},
}};

// The one placement kept between calls. It is made at first use and holds default values until the
// background has been drawn.
ReducedMapPlacement& storedReinforcementPlacement() {
  static ReducedMapPlacement placement;
  return placement;
}

// Gives null both for a missing record and for an OMA of the two types that draw no lines, so
// callers need a single test.
const OmaRecord* reinforcementOmaWithLines(const ReinforcementScreenState& state) {
  const OmaRecord* record = sideOmaRecord(state.side, state.selectedOma);
  if (record == nullptr || record->omaType == kReinforcementLeaveOnly || record->omaType == kReinforcementExitOnly) {
    return nullptr;
  }
  return record;
}

// Both coordinates must be set for the entry to count. The entry is not checked for its range
// here.
bool hasReinforcementEntryHex(const OmaRecord& record, int entry) {
  return record.positionColumn[static_cast<size_t>(entry)] != 0 && record.positionRow[static_cast<size_t>(entry)] != 0;
}

// Every hex of the play area on the lane, tinted by whether a side holds it.
bool paintReinforcementLane(GraphicsSystem& graphics, int lane) {
  // Tells the caller whether any hex was tinted at all, which later decides if the overlay is
  // worth stretching.
  bool painted = false;
  HexMap& map = gameDatabase().hexMap;
  const ScenarioRect rect = playRect(activeScenario());
  // The end column and end row lie just outside the play area, hence the comparison with less
  // than.
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      const HexCell* cell = hexAt(map, column, row);
      if (cell == nullptr || hexField(*cell, laneFlagField(lane)) == 0) continue;
      // Control by either side gives the held tint, the screen's own side included.
      const uint32_t tint =
          hexField(*cell, kControl) != kControlNone ? kReinforcementHeldLaneTint : kReinforcementFreeLaneTint;
      const int32_t x = hexPixelX(column);
      const int32_t y = hexPixelY(column, row);
      // Source and target use the same pixel position, as the overlay is as large as the full map
      // and is scaled down only afterwards.
      graphics.qvgsTintHex(kMapWorkPicture, x, y, kReinforcementOverlayPicture, x, y, kReinforcementLaneTint, tint);
      painted = true;
    }
  }
  return painted;
}

bool paintReinforcementLanes(GraphicsSystem& graphics, const ReinforcementScreenState& state) {
  const OmaRecord* record = sideOmaRecord(state.side, state.selectedOma);
  if (record == nullptr) return false;
  // Lanes are numbered from 1, so slot 0 stays unused. Collecting them first means that a lane
  // shared by two entries is painted once.
  std::array<bool, kLaneCount + 1> lanes{};
  for (int16_t entry = 0; entry < kOmaPositions; ++entry) {
    int16_t firstLane = -1;
    // Entries without a hex are dropped before they are classified, and only those made by lane go
    // on.
    if (!hasReinforcementEntryHex(*record, entry) ||
        classifyOmaEntryHex(state.side, state.selectedOma, entry, firstLane) != kOmaEntryByLane) {
      continue;
    }
    const HexCell* cell = hexAt(gameDatabase().hexMap, record->positionColumn[static_cast<size_t>(entry)],
                                record->positionRow[static_cast<size_t>(entry)]);
    if (cell == nullptr) continue;
    // The classification hands back a single lane, but the hex may lie on several, so the flag of
    // each lane is read from the cell.
    for (int lane = 1; lane <= kLaneCount; ++lane) {
      if (hexField(*cell, laneFlagField(lane)) != 0) lanes[static_cast<size_t>(lane)] = true;
    }
  }
  bool painted = false;
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    // The call stands before the || on purpose. The other way round, the first painted lane would
    // make the expression true and the remaining lanes would be left out.
    if (lanes[static_cast<size_t>(lane)]) painted = paintReinforcementLane(graphics, lane) || painted;
  }
  return painted;
}

// Removes everything drawn over the map on the foreground; the map itself lies on the background
// layer and stays.
void clearReinforcementLayer(GraphicsSystem& graphics, const ReinforcementScreenState& state) {
  graphics.qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, state.offsetX + kReinforcementLayerX,
                        state.offsetY + kReinforcementLayerY, kReinforcementLayerWidth, kReinforcementLayerHeight, 0);
}

void drawReinforcementEntryLines(GraphicsSystem& graphics, const ReinforcementScreenState& state) {
  const OmaRecord* record = reinforcementOmaWithLines(state);
  if (record == nullptr) return;
  for (int16_t entry = 0; entry < kOmaPositions; ++entry) {
    if (!hasReinforcementEntryHex(*record, entry)) continue;
    const ReducedMapPoint point = reinforcementEntryPoint(state, entry);
    // Adding 20 and 17 starts the line at the centre of the 40 x 34 marker. The layout offset is
    // added here but not to the end point, whose placement came from a draw that was already given
    // the offset.
    const int32_t startX = state.offsetX + reinforcementMarkerX(state.selectedOma, entry) + 20;
    const int32_t startY = state.offsetY + reinforcementMarkerY(state.selectedOma, entry) + 17;
    // The point is the top left of the 15 x 14 small marker, so 7 each way leads to its middle.
    const int32_t endX = point.x + 7;
    const int32_t endY = point.y + 7;
    graphics.qvgsSetPenRgb(0, 0, 0);
    // A black shadow, 2 pixels right and down, goes first so that the coloured lines lie over it.
    graphics.qvgsDrawLine(kScreenWorkPicture, startX + 2, startY + 2, endX + 2, endY + 2);
    const ReinforcementEntryColour& colour = kReinforcementEntryColours[static_cast<size_t>(entry)];
    graphics.qvgsSetPenRgb(colour.red, colour.green, colour.blue);
    graphics.qvgsDrawLine(kScreenWorkPicture, startX, startY, endX, endY);
    // The second line starts one pixel off but ends at the same point, which makes the stroke
    // thicker at the box and narrows it towards the hex.
    graphics.qvgsDrawLine(kScreenWorkPicture, startX + 1, startY + 1, endX, endY);
    const ReinforcementCell& marker = kReinforcementSmallMarkerCell;
    // The small marker is drawn after the lines and covers their ends.
    graphics.qvgsTrans(kReinforcementButtonsPicture, marker.x + kReinforcementSmallMarkerPitch * entry, marker.y,
                       marker.width, marker.height, kScreenWorkPicture, point.x, point.y);
  }
}

}  // namespace

// The reference leads to the stored placement itself, so its values change with the next drawing
// of the background.
const ReducedMapPlacement& reinforcementMapPlacement() { return storedReinforcementPlacement(); }

void drawReinforcementBackground(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The lock covers the panel, the frame and the clearing, and is released before the reduced
    // map is drawn.
    const DisplayLock lock(graphics);
    drawSidePanelPicture(state.side, kScreenBackgroundPicture, state.offsetX + kReinforcementSidePanelX,
                         state.offsetY + kReinforcementSidePanelY);
    const ReinforcementCell& frame = kReinforcementMapFrameCell;
    graphics->qvgsTrans(kReinforcementButtonsPicture, frame.x, frame.y, frame.width, frame.height,
                        kScreenBackgroundPicture, state.offsetX + kReinforcementFrameX,
                        state.offsetY + kReinforcementFrameY);
    // Lines and tints from before would no longer fit a newly placed map, so the layer starts
    // empty.
    clearReinforcementLayer(*graphics, state);
  }
  // The placement has to be kept, as the overlay and the entry points are later fitted to it.
  storedReinforcementPlacement() =
      drawReducedMap(kScreenBackgroundPicture, state.offsetX + kReinforcementMapX, state.offsetY + kReinforcementMapY,
                     kReinforcementMapSide, kReinforcementMapSide, true);
}

ReducedMapPoint reinforcementEntryPoint(const ReinforcementScreenState& state, int16_t entry) {
  const OmaRecord* record = sideOmaRecord(state.side, state.selectedOma);
  const ReducedMapPlacement& placement = reinforcementMapPlacement();
  // A missing record or an entry out of range gives the map's top left corner. An entry without a
  // hex is not caught here, so callers test for that first.
  if (record == nullptr || entry < 0 || entry >= kOmaPositions) return {placement.left, placement.top};
  const ReducedMapPoint point = reducedMapHexPoint(placement, record->positionColumn[static_cast<size_t>(entry)],
                                                   record->positionRow[static_cast<size_t>(entry)]);
  return {placement.left + point.x, placement.top + point.y};
}

// Returns true only when something was painted. The overlay picture may be left loaded either way,
// and the caller has to unload it.
bool paintReinforcementOverlay(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || state.selectedOma < 0) return false;
  // The size is that of the full map, so hexes can be painted at their ordinary pixel positions.
  const PictureSize size = mapPictureSize(battleInfo().mapColumns, battleInfo().mapRows);
  // A blank picture starts cleared to its colour key.
  graphics->qvgsUnloadPicture(kReinforcementOverlayPicture);
  if (!graphics->qvgsCreateBlankPicture(kReinforcementOverlayPicture, size.width, size.height)) return false;
  bool painted = paintReinforcementFormation(*graphics, state);
  // As with the lanes, the call comes first so that it runs even when the formation has already
  // painted something. Lanes are painted after the formation.
  painted = paintReinforcementLanes(*graphics, state) || painted;
  return painted;
}

void drawReinforcementMapLayer(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearReinforcementLayer(*graphics, state);
  // With nothing painted, or no picture created, the stretching is skipped and the layer stays
  // cleared.
  if (paintReinforcementOverlay(state)) {
    stretchReducedMap(reinforcementMapPlacement(), kReinforcementOverlayPicture, kScreenWorkPicture);
  }
  // Unloaded whether or not anything was painted, so the full-size picture does not stay in memory
  // between changes.
  graphics->qvgsUnloadPicture(kReinforcementOverlayPicture);
  // The lines follow the stretched overlay so that it cannot cover them, and they are drawn even
  // when there is no overlay.
  drawReinforcementEntryLines(*graphics, state);
}

}  // namespace vostrel
