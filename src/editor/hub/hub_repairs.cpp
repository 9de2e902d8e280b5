/*
 * Puts the editor's scenario into a consistent state in one pass, working in place on the shared
 * game database and game globals. Ids are settled first, since areas are matched to formations by
 * id and the historic copies of units and formations should carry the final ids. Turn marks and
 * the outer ring follow, and the links between units and formations are rebuilt last.
 * repairEditedScenario is the only entry and fixes this order.
 */
#include "editor/hub/hub_repairs.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/units/steps/strong_point_steps.h"

namespace vostrel {

namespace {

// A formation that a variant adds (its areas may name it by index only).
constexpr uint8_t kAddedByVariant = 2;

template <typename Record>
size_t countRecordsWithId(const std::vector<Record>& records, uint16_t id) {
  return static_cast<size_t>(
      std::count_if(records.begin(), records.end(), [id](const Record& record) { return record.uniqueId == id; }));
}

// Of several units sharing an id, every one but the last takes a fresh one.
void repairUnitIds() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (UnitRecord& unit : units) {
    // The count is taken afresh for each unit, so with ids 7, 7, 7 the first sees three and
    // changes, the second sees two and changes, and the third sees one and keeps 7.
    if (countRecordsWithId(units, unit.uniqueId) == 1) continue;
    // With no free id left the unit keeps the shared one.
    if (const std::optional<uint16_t> id = nextFreeUnitId()) unit.uniqueId = *id;
  }
}

void repairFormationIds() {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (FormationRecord& formation : formations) {
    if (countRecordsWithId(formations, formation.uniqueId) != 1) formation.uniqueId = nextFreeFormationId();
  }
}

// An area names its formation by id; an area without an id names a formation
// added by a variant by its number, counted on from the scenario's
// formations, and takes that formation's id.
bool isAreaOfKnownFormation(FormationAreaRecord& area) {
  // As a test this also writes: an area matched by number leaves with its formation's id, so a
  // later check of the same area takes the short way by id.
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const std::vector<FormationRecord>& variants = gameGlobals().formationVariants.variantFormations;
  if (area.formationId != 0) {
    return countRecordsWithId(formations, area.formationId) != 0 || countRecordsWithId(variants, area.formationId) != 0;
  }
  int number = static_cast<int>(formations.size());
  for (const FormationRecord& formation : variants) {
    // Other variant records take no number. With 20 formations and variant statuses 2, 1, 2, the
    // first record is number 20 and the third is 21.
    if (formation.variantStatus != kAddedByVariant) continue;
    if (area.formationIndex == number) {
      area.formationId = formation.uniqueId;
      return true;
    }
    ++number;
  }
  return false;
}

void dropOrphanAreas() {
  std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  // Erasing invalidates the iterator, so the search starts again from the front after every
  // removal.
  auto orphan = areas.begin();
  while ((orphan = std::find_if_not(areas.begin(), areas.end(), isAreaOfKnownFormation)) != areas.end()) areas.erase(orphan);
}

// A single formation with id 0 passes repairFormationIds, because its id is unique. Here it takes
// its place counted from 1, so index 4 becomes id 5.
void numberFormationsWithoutId() {
  if (!gameGlobals().formationVariants.variantFormations.empty()) return;
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    if (formations[index].uniqueId != 0) continue;
    formations[index].uniqueId = static_cast<uint16_t>(index + 1);
    formations[index].variantStatus = 0;
  }
}

// Each set is started only while its firstUse is 0; later passes leave the historic copy as it was
// taken.
void startVariantSets() {
  UnitVariantSet& unitSet = gameGlobals().unitVariants;
  if (unitSet.firstUse == 0) {
    unitSet.firstUse = 1;
    for (UnitRecord& unit : gameDatabase().units) {
      if (unit.uniqueId != 0) continue;
      if (const std::optional<uint16_t> id = nextFreeUnitId()) unit.uniqueId = *id;
    }
    // Copied only after zero ids are filled, so the copy and the live units agree on ids.
    unitSet.historicUnits = gameDatabase().units;
  }
  FormationVariantSet& formationSet = gameGlobals().formationVariants;
  if (formationSet.firstUse == 0) {
    formationSet.firstUse = 1;
    // Ids above the limit are zeroed in a loop of their own, so they are out of the table before
    // the first new id is requested. An id equal to the limit stays.
    for (FormationRecord& formation : gameDatabase().formations) {
      if (formation.uniqueId <= kFormationIdLimit) continue;
      formation.uniqueId = 0;
      formation.variantStatus = 0;
    }
    for (FormationRecord& formation : gameDatabase().formations) {
      if (formation.uniqueId == 0) formation.uniqueId = nextFreeFormationId();
    }
    formationSet.historicFormations = gameDatabase().formations;
  }
}

void clearLastTurnMarks() {
  refreshAllStrongPoints();
  for (UnitRecord& unit : gameDatabase().units) unit.fought = 0;
  // The end column and end row are exclusive, and hexes outside this rectangle keep their arrows.
  const ScenarioRect window = playRect(activeScenario());
  for (int column = window.firstColumn; column < window.endColumn; ++column) {
    for (int row = window.firstRow; row < window.endRow; ++row) {
      if (HexCell* cell = hexAt(gameDatabase().hexMap, column, row)) setHexField(*cell, kRouteArrow, 0);
    }
  }
}

// A battle on the whole map keeps its outermost ring empty.
void emptyOuterRing() {
  if (activeScenario().ownPictures == 0) return;
  HexMap& map = gameDatabase().hexMap;
  const int columns = static_cast<int>(map.size());
  for (int column = 0; column < columns; ++column) {
    // Rows are counted per column, so the last row is found even if columns differ in length. In a
    // column of 8 rows, rows 0 and 7 are cleared.
    const int rows = static_cast<int>(map[static_cast<size_t>(column)].size());
    for (int row = 0; row < rows; ++row) {
      const bool edge = column == 0 || column == columns - 1 || row == 0 || row == rows - 1;
      if (!edge) continue;
      HexCell& cell = map[static_cast<size_t>(column)][static_cast<size_t>(row)];
      setHexField(cell, kTerrain, 0);
      setHexField(cell, kControl, 0);
    }
  }
}

}  // namespace

void repairEditedScenario() {
  repairUnitIds();
  repairFormationIds();
  dropOrphanAreas();
  numberFormationsWithoutId();
  startVariantSets();
  clearLastTurnMarks();
  emptyOuterRing();
  activeScenario().prepared = 0;
  rebuildFormationLinks(true);
}

}  // namespace vostrel
