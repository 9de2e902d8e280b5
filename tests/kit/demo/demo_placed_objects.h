/*
 * Flattens the positions scattered over the current data set into one list of labelled hexes. The
 * function walks the database tables first and then the formation areas and computer plans in the
 * game globals, passing each position through one filter. It builds nothing itself, so a data set
 * must be built or loaded beforehand, and the list is a copy that does not follow later changes. A
 * record with several positions gives several entries.
 */
#pragma once

#include <string>
#include <vector>

#include "data/game_database.h"

namespace vostrel::test {

// Everything of the data set that names a hex, with what it is, so that one
// loop can check every position. Objects that are not placed (column and row
// both 0) are left out.
struct PlacedObject {
  // Kind and name together, such as "unit " and the unit's name, so that a failed check says which
  // object is misplaced.
  std::string what;
  int column = 0;
  int row = 0;
};

inline std::vector<PlacedObject> placedObjects() {
  std::vector<PlacedObject> placed;
  // Only a pair of zeros counts as not placed. A half-filled position such as column 0, row 5
  // stays in the list, so a range check will report it.
  const auto add = [&](std::string what, int column, int row) {
    if (column != 0 || row != 0) placed.push_back({std::move(what), column, row});
  };
  const GameDatabase& database = gameDatabase();
  for (const UnitRecord& unit : database.units) add("unit " + unit.name, unit.column, unit.row);
  for (const ObjectiveRecord& objective : database.objectives) {
    add("objective " + objective.name, objective.column, objective.row);
  }
  for (const SupplySourceRecord& source : database.supplySources) {
    add("supply " + source.name, source.column, source.row);
    add("supply picture " + source.name, source.pictureColumn, source.pictureRow);
  }
  for (const ReinforcementRecord& entry : database.reinforcements) {
    add("entry " + entry.name, entry.column, entry.row);
    add("alternate of " + entry.name, entry.alternateColumn, entry.alternateRow);
    add("objective of " + entry.name, entry.objectiveColumn, entry.objectiveRow);
  }
  for (const BridgeRecord& bridge : database.bridges) {
    add("bridge " + bridge.name, bridge.endColumn, bridge.endRow);
    add("far end of " + bridge.name, bridge.endColumn2, bridge.endRow2);
  }
  for (const StrongPointRecord& strongPoint : database.strongPoints) {
    add("strong point " + strongPoint.name, strongPoint.column, strongPoint.row);
    add("release of " + strongPoint.name, strongPoint.releaseColumn, strongPoint.releaseRow);
  }
  for (const auto& sideOmas : database.omas) {
    for (const OmaRecord& oma : sideOmas) {
      // The position arrays have a fixed length; slots left at 0, 0 drop out in add.
      for (int position = 0; position < kOmaPositions; ++position) {
        add("OMA " + oma.name, oma.positionColumn[position], oma.positionRow[position]);
      }
    }
  }
  for (const AiRegionRecord& region : database.aiRegions) {
    add("region " + region.regionName, region.regionColumn, region.regionRow);
  }
  // These areas are labelled by formation id, and every hex of an area becomes an entry of its own
  // under the same label.
  for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
    const std::string what = "area of formation " + std::to_string(area.formationId);
    for (const AreaHex& hex : area.hexes) add(what, hex.column, hex.row);
  }
  for (const AiSideBlock& block : gameGlobals().aiSideBlocks) {
    for (const AiOperationRecord& operation : block.operations) {
      for (const AiAreaHex& hex : operation.areaHexes) add("operation " + operation.operationName, hex.column, hex.row);
    }
    for (const AiBaseRecord& base : block.bases) add("base " + base.baseName, base.baseColumn, base.baseRow);
  }
  return placed;
}

}  // namespace vostrel::test
