#pragma once

#include <cstdint>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::kit::demo {

// The pieces of the demo battle, shared by its files.

inline constexpr uint8_t kTerrainClear = 1;
inline constexpr uint8_t kTerrainWoods = 2;
inline constexpr uint8_t kTerrainTown = 3;
inline constexpr uint8_t kTerrainHills = 4;

inline constexpr uint8_t kVarnia = 0;
inline constexpr uint8_t kOstrelia = 1;
inline constexpr uint8_t kWestmark = 2;
inline constexpr uint8_t kKaledia = 3;

// Formation keys, one per formation in list order from 1.
inline constexpr uint8_t kAxisCorps = 1;
inline constexpr uint8_t kAxisInfantryDivision = 2;
inline constexpr uint8_t kAxisArmouredDivision = 3;
inline constexpr uint8_t kAxisMountainBrigade = 4;
inline constexpr uint8_t kAlliedCorps = 5;
inline constexpr uint8_t kAlliedInfantryDivision = 6;
inline constexpr uint8_t kAlliedArmouredDivision = 7;
inline constexpr uint8_t kAlliedAirborneBrigade = 8;

// Objectives in list order.
enum DemoObjective : int16_t {
  kBrenndorf,
  kOstbruck,
  kMarlingen,
  kKessel,
  kEisenfeld,
  kHagen,
  kMuhlbach,
  kHill312,
  kRidge240,
  kKaledianPost,
};

// OMA records of each side: the assembly through which reinforcements enter
// (shown as OMA 1) and the exit (shown as OMA 11).
inline constexpr int kDemoAssemblyOma = 2;
inline constexpr int kDemoExitOma = 0;

inline constexpr uint8_t kArrivalFixedInStrongPoint = 1;
inline constexpr uint8_t kArrivalByRail = 2;
inline constexpr uint8_t kArrivalByRoad = 3;

// The rows of a counter sheet block, each drawn for one kind of unit; the
// block (1..4) gives the troop quality. A unit's counter picture is 10 x
// block + row, so the editor reads the unit's type, grade and movement class
// back from the marker pixels of its cell.
enum class CounterRow : uint8_t {
  generic = 1,  // the blank counter, shown for units whose identity is hidden
  headquarters,
  infantry,
  armour,
  motorised,
  artillery,
  support,
  supply,
};
inline constexpr int kCounterRowCount = 8;
inline constexpr int kCounterBlockCount = 4;

struct CounterRowKind {
  uint8_t unitType = 0;  // 0: no class marker
  uint8_t moveClass = 0;
};
CounterRowKind counterRowKind(CounterRow row);
// The block of a troop quality (1 sub-standard, 2 normal, 3 elite); normal
// units alternate between two blocks by `variant`.
uint8_t counterBlockOfQuality(uint8_t quality, int variant);
// Troop quality 1..3 of a block, as the grade pixel of its cells says.
uint8_t qualityOfCounterBlock(int block);

// The formation of a key (1..8) as the data set holds it.
inline const FormationRecord& demoFormation(uint8_t key) { return gameDatabase().formations[key - 1u]; }

// Calls visit(column, row) on every hex of a block of columns and rows, ends included.
template <typename Visit>
void forEachHexIn(int firstColumn, int lastColumn, int firstRow, int lastRow, Visit&& visit) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    for (int row = firstRow; row <= lastRow; ++row) visit(column, row);
  }
}

// ---- Map --------------------------------------------------------------------

HexCell& demoCell(int column, int row);
// The neighbour of (column, row) in `direction`, in the map's 40 x 30 grid.
NeighbourHex neighbourOf(int column, int row, HexDirection direction);
// Sets `bit` on the hexside in `direction` as both hexes that share it see it.
void markHexsideBothWays(int column, int row, HexDirection direction, uint16_t bit);
// The direction that leads one column east along the same row.
HexDirection eastwardAlongRow(int column);

// ---- Objects ----------------------------------------------------------------

// A supply source of kind 0 on a railway, serving every country of its side.
SupplySourceRecord makeDemoRailhead(const char* name, uint8_t side, uint8_t column, uint8_t row);

// ---- Build steps, in the order buildDemoBattle runs them ----------------------

void buildDemoMap();
void buildDemoSides();
void buildDemoCountries();
void buildDemoFormations();
void buildDemoUnits();
void buildDemoObjectives();
void buildDemoSupplySources();
void buildDemoReinforcementEntries();
void buildDemoBridges();
void buildDemoStrongPoints();
void buildDemoTerrainTypes();
void buildDemoCrts();
void buildDemoUnknownTypes();
void buildDemoOmas();
void buildDemoRegions();
void buildDemoFormationAreas();
void buildDemoAiPlans();
void buildDemoStrings();
void buildDemoDescriptions();

}  // namespace vostrel::kit::demo
