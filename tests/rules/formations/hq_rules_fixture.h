#pragma once

#include <vector>

#include "data/movement_cost_grid.h"
#include "rules/formations/area_fixture.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/movement/move_cost_grid.h"

namespace vostrel::test {

inline constexpr int kCorpsHq = kit::kSmallUnitCorpsHq;
inline constexpr int kDivisionHq = kit::kSmallUnitDivisionHq;
inline constexpr int kCorpsCombat = kit::kSmallUnitCorpsCombat;
inline constexpr int kDivisionCombat = kit::kSmallUnitDivisionCombat;
inline constexpr int kCorpsArtillery = kit::kSmallUnitArtillery;
inline constexpr int kDivision = 1;

// The small scenario with the fixture areas, its formation links rebuilt, every
// unit on the map and every hex supplying every country; side 1 to move.
// I Corps' headquarters stands at (2, 3), its combat unit at (4, 4) and its
// artillery at (2, 5); the 12th Division's headquarters at (3, 6) and its
// combat unit at (4, 6). Headquarters spend one point of range a hex of their side.
class HqRulesTest : public FormationAreaTest {
protected:
  void SetUp() override {
    FormationAreaTest::SetUp();
    resizeMoveGrid(kit::kSmallMapColumns, kit::kSmallMapRows);
    setMoveGridStale();
    rebuildFormationLinks(false);
    for (std::vector<HexCell>& column : gameDatabase().hexMap) {
      for (HexCell& hex : column) hex.words[kSupplyBitsWord] = 0xffff;
    }
    for (UnitRecord& record : gameDatabase().units) {
      record.onMap = 1;
      record.hqFriendlyModifier = 0;
    }
  }
};

}  // namespace vostrel::test
