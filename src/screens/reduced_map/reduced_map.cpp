/*
 * Shrinks or enlarges the part of the map worth showing so that it fits a given area, and tells
 * where a hex lands in the result. The source rectangle comes from the scenario and battle
 * records, is fitted and centred into a placement, and the placement then drives both the stretch
 * and the hex points. Source and placement are passed by value or reference, with no state kept
 * here, so a hex point is right only with the placement that was drawn.
 */
#include "screens/reduced_map/reduced_map.h"

#include <algorithm>

#include "data/records/battle_info.h"
#include "data/records/scenario_info.h"
#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/map_picture_size.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "rules/map/pictures/whole_map_render.h"

namespace vostrel {

namespace {

constexpr int32_t kReducedMapHexWidth = 30;
constexpr int32_t kReducedMapHexHeight = 32;
// Even columns stand half a hex lower, so the last row's lower half is
// all that is left of a row below the last.
constexpr int32_t kReducedMapHalfHex = 16;

int32_t reducedMapAxisPoint(int32_t hex, int32_t first, int32_t count, int32_t scaled) {
  if (count <= 0 || scaled <= 0) return 0;
  // Column 12 of a source that starts at column 2 and has 40 columns, drawn 400 wide, gives 10 *
  // 400 / 40 = 100. Hexes outside the source are held to the nearest edge.
  const double point = static_cast<double>(hex - first) * scaled / count;
  return std::clamp(static_cast<int32_t>(point), 0, scaled - 1);
}

}  // namespace

ReducedMapSource reducedMapSource(const ScenarioInfo& scenario, const BattleInfo& battle) {
  ReducedMapSource source;
  // A scenario with its own pictures shows the whole map, with the size taken from the picture and
  // not from the play limits.
  if (scenario.ownPictures != 0) {
    const PictureSize size = mapPictureSize(battle.mapColumns, battle.mapRows);
    source.columns = battle.mapColumns;
    source.rows = battle.mapRows;
    source.width = size.width;
    source.height = size.height;
    return source;
  }
  const int32_t lastColumn = scenario.playEndColumn - 1;
  const int32_t lastRow = scenario.playEndRow - 1;
  source.firstColumn = std::max(0, scenario.playFirstColumn - 1);
  source.firstRow = std::max(0, scenario.playFirstRow - 1);
  // The ends are exclusive. Play columns 5 to 20 on a wide map give first 4 and end 21, so 17
  // columns, x 120 and width 510.
  const int32_t endColumn = std::min<int32_t>(battle.mapColumns, lastColumn + 2);
  // May reach one row past the map, whose upper half holds the lower half of the even columns'
  // last hexes.
  const int32_t endRow = std::min<int32_t>(battle.mapRows + 1, lastRow + 3);
  source.columns = std::max(0, endColumn - source.firstColumn);
  source.rows = std::max(0, endRow - source.firstRow);
  source.x = source.firstColumn * kReducedMapHexWidth;
  source.y = source.firstRow * kReducedMapHexHeight;
  source.width = source.columns * kReducedMapHexWidth;
  // Twelve rows give 12 * 32 - 16 = 368. Without the lower limit, zero rows would give -16.
  source.height = std::max(0, source.rows * kReducedMapHexHeight - kReducedMapHalfHex);
  return source;
}

ReducedMapPlacement fitReducedMap(const ReducedMapSource& source, int32_t areaX, int32_t areaY, int32_t areaWidth,
                                  int32_t areaHeight) {
  ReducedMapPlacement placement;
  placement.source = source;
  if (source.width <= 0 || source.height <= 0 || areaWidth <= 0 || areaHeight <= 0) return placement;
  // The larger ratio makes both sides fit: 1200 by 800 in 400 by 400 gives factor 3, a picture of
  // 400 by 266 and 67 pixels above it. A factor below 1 enlarges.
  const double factor = std::max(static_cast<double>(source.width) / areaWidth,
                                 static_cast<double>(source.height) / areaHeight);
  placement.width = std::clamp(static_cast<int32_t>(source.width / factor), 1, areaWidth);
  placement.height = std::clamp(static_cast<int32_t>(source.height / factor), 1, areaHeight);
  placement.left = areaX + (areaWidth - placement.width) / 2;
  placement.top = areaY + (areaHeight - placement.height) / 2;
  return placement;
}

// The point counts from the placement's left and top, which the caller adds to get a place in the
// destination.
ReducedMapPoint reducedMapHexPoint(const ReducedMapPlacement& placement, int32_t column, int32_t row) {
  const ReducedMapSource& source = placement.source;
  return {reducedMapAxisPoint(column, source.firstColumn, source.columns, placement.width),
          reducedMapAxisPoint(row, source.firstRow, source.rows, placement.height)};
}

bool stretchReducedMap(const ReducedMapPlacement& placement, int32_t picture, int32_t destination) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || placement.width <= 0 || placement.height <= 0) return false;
  const ReducedMapSource& source = placement.source;
  // Held until the function returns, so it covers the whole stretch.
  const DisplayLock lock(graphics);
  return graphics->qvgsStretchBlit(picture, source.x, source.y, source.width, source.height, destination,
                                   placement.left, placement.top, placement.width, placement.height);
}

ReducedMapPlacement drawReducedMap(int32_t destination, int32_t areaX, int32_t areaY, int32_t areaWidth,
                                   int32_t areaHeight, bool renderFirst) {
  // Without rendering first, the stretch takes whatever the work picture already holds.
  if (renderFirst) renderWholeMap(true, false, true);
  const ReducedMapPlacement placement =
      fitReducedMap(reducedMapSource(activeScenario(), battleInfo()), areaX, areaY, areaWidth, areaHeight);
  // The result is not passed on: the placement is returned even when nothing could be drawn.
  stretchReducedMap(placement, kMapWorkPicture, destination);
  return placement;
}

}  // namespace vostrel
