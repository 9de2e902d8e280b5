/*
 * Brings units that wait off the map down around a placed drop zone. landDropZoneUnits walks the
 * zones and lands the units due at each, while landUnitAtDropZone serves a single unit; both use
 * scatterLandingUnit to pick the hex, put the unit on the map and apply attrition. The hex is
 * captured after that, and the marks, stacks and sighting are rebuilt at the end. A waiting unit
 * is tied to its zone by position: its column and row are the zone's home hex until it lands.
 */
#include "game/panels/drop_zones/drop_zone_landing.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_collection.h"
#include "game/panels/drop_zones/drop_zone_fields.h"
#include "game/panels/drop_zones/drop_zone_scatter.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/fog/fog_of_war.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/hex_state/hex_penalties.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/unit_supply_checks.h"
#include "rules/session_services.h"
#include "rules/units/orders/lane_landing.h"

namespace vostrel {

namespace {

constexpr uint8_t kAttachedToHeadquarters = 2;
constexpr uint8_t kByteCountLimit = 255;

// The sum is clamped as an int before it is narrowed, so 250 plus 10 stays at 255 instead of
// wrapping to 4.
void addSaturating(uint8_t& count, int amount, uint8_t limit = kByteCountLimit) {
  count = static_cast<uint8_t>(std::clamp(count + amount, 0, static_cast<int>(limit)));
}

bool waitsAtHomeOf(const UnitRecord& unit, const SupplySourceRecord& zone) {
  return unit.onMap == 0 && unit.column == zone.column && unit.row == zone.row;
}

// An eliminated unit adds topStepIndex + 1 steps in place of lostSteps, so an index of 3 adds 4; a
// survivor adds just the steps the roll took.
void countAttrition(SupplySourceRecord& zone, const UnitRecord& unit, int16_t lostSteps, int16_t eliminated) {
  if (eliminated != 0) {
    addSaturating(dropZoneUnitsEliminated(zone), eliminated);
    addSaturating(dropZoneStepsLost(zone), unit.topStepIndex + 1);
  } else {
    addSaturating(dropZoneStepsLost(zone), lostSteps);
  }
}

// The map's words that follow the units after some came down.
void rebuildAfterLandings() {
  markArrivalHexes(false);
  rebuildHexStacks(false, false, false);
  updateAllSighting();
}

// The unit's landing on its own: its arrival mode stays set when it found no
// hex, so that a later landing tries it again.
bool landWaitingUnit(int16_t index, UnitRecord& unit, SupplySourceRecord& zone) {
  unit.operationPoints = unit.unitOps;
  unit.arrivalStatus = 0;
  if (scatterLandingUnit(index, zone) == 0) {
    unit.arrivalStatus = kArrivalByAirDrop;
    return false;
  }
  // The unit's column and row hold the landing hex only after the scatter, so the capture has to
  // follow it.
  captureHexForUnit(index, unit.column, unit.row, false);
  return true;
}

bool landUnitsAtZone(SupplySourceRecord& zone) {
  const int16_t turn = gameState().turn;
  std::vector<UnitRecord>& units = gameDatabase().units;
  bool landed = false;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (!waitsAtHomeOf(unit, zone) || unit.arrivalStatus != kArrivalByAirDrop) continue;
    // A unit whose arrival turn has passed still qualifies, so one that found no hex earlier can
    // be tried again.
    if (unit.arrivalTurn > turn || unit.country != zone.country) continue;
    // The landing call stands before the `||`, so it runs for each unit that gets here; the other
    // way round, the first success would keep the rest from landing.
    landed = landWaitingUnit(static_cast<int16_t>(index), unit, zone) || landed;
  }
  return landed;
}

}  // namespace

int16_t scatterLandingUnit(int16_t unitIndex, SupplySourceRecord& zone) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  const ScatterSearch search{.country = unit->country,
                             .moveClass = unit->moveClass,
                             .centreColumn = zone.dropColumn,
                             .centreRow = zone.dropRow,
                             .detachment = false};
  ScatterHex hex;
  // Nothing has been changed in this function yet, so a failed search leaves the unit at its home
  // hex.
  if (!pickScatterHex(zone, search, hex)) return 0;
  unit->arrivalTurn = 0;
  unit->column = static_cast<uint8_t>(hex.column);
  unit->row = static_cast<uint8_t>(hex.row);
  checkBridgeBlowOnEntry(unitIndex, hex.column, hex.row);
  unit->onMap = 1;
  unit->inSupply = 1;
  unit->attachedToHq = kAttachedToHeadquarters;
  setUnitSupplied(unitIndex, false, false);
  setUnitLandingState(unitIndex, zone.landingStatus);
  int16_t lostSteps = 0;
  int16_t eliminated = 0;
  rollFeatureAttack(unitIndex, zone.attrition, zone.attritionRange, zone.stepMultiple, lostSteps, eliminated);
  countAttrition(zone, *unit, lostSteps, eliminated);
  // A unit that attrition eliminated is counted here too, and the result is still 1.
  addSaturating(dropZoneUnitsLanded(zone), 1, kMaxUnitsLandedCounted);
  return 1;
}

int16_t landDropZoneUnits(bool noSave) {
  bool landed = false;
  for (int16_t index = 0; index < dropZoneCount(); ++index) {
    SupplySourceRecord& zone = gameDatabase().supplySources[static_cast<size_t>(index)];
    // Without `placed`, a zone from an earlier turn lands nothing here unless its arrival turn is
    // 0.
    if (!isDropZonePlaced(zone) || !isDropZoneDue(index, false)) continue;
    if (dropZoneDetachmentsScattered(zone) == 0) {
      scatterDropZoneDetachments(zone);
      // Set whether or not a unit then lands, so later calls do not scatter the markers again.
      dropZoneDetachmentsScattered(zone) = 1;
    }
    landed = landUnitsAtZone(zone) || landed;
  }
  if (!landed) return 0;
  rebuildAfterLandings();
  markTerritoryFringe(false);
  if (!noSave) sessionServices().saveTurnEndState();
  return 1;
}

int16_t landUnitAtDropZone(int16_t unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->onMap != 0) return 0;
  for (int16_t index = 0; index < dropZoneCount(); ++index) {
    SupplySourceRecord& zone = gameDatabase().supplySources[static_cast<size_t>(index)];
    // Asked with true, so the zone's turn does not matter: a late unit can still come down at a
    // zone placed turns ago.
    if (!isDropZoneDue(index, true) || !waitsAtHomeOf(*unit, zone) || unit->country != zone.country) continue;
    dropZoneChoice().currentZone = index;
    // The first zone that fits decides. When it has no suitable hex, later zones are not tried,
    // and the unit's points and arrival mode stay as they were, though the current zone has moved
    // here.
    if (scatterLandingUnit(unitIndex, zone) == 0) return 0;
    unit->operationPoints = unit->unitOps;
    unit->arrivalStatus = 0;
    captureHexForUnit(unitIndex, unit->column, unit->row, false);
    rebuildAfterLandings();
    return 1;
  }
  return 0;
}

}  // namespace vostrel
