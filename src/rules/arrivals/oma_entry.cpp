/*
 * Takes units from travel towards an OMA to their entry on the map. countDownOmaTravel binds an
 * arriving unit by setting its omaIndex, which is one higher than the record index;
 * enterUnitsAtOmas then follows the unit's entry choice, rebinding it to another OMA or placing it
 * on a hex by road, rail or lane. classifyOmaEntryHex settles the way in, both for that entry and
 * for the closed flags set by updateOmaPositions. Progress between calls is kept in the unit's own
 * fields, and the hex stacks are rebuilt after entries because the stacking checks depend on them.
 */
#include "rules/arrivals/oma_entry.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "rules/orders/order_codes.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

constexpr uint8_t kPositionByRoad = 1;
constexpr uint8_t kPositionByRail = 2;
constexpr uint8_t kStepRecoveringFirstPass = 3;
constexpr uint8_t kStepPresent = 1;

// A map hex has terrain and belongs to some side; anything else is off the map.
bool isMapHex(const HexCell* cell) {
  return cell != nullptr && hexField(*cell, kTerrain) != 0 && hexField(*cell, kControl) != kControlNone;
}

bool hasRoad(const HexCell& cell) {
  return hexField(cell, kMajorRoad) != 0 || hexField(cell, kMinorRoad) != 0 || hexField(cell, kLesserRoad) != 0;
}

// The flag fields are numbered from 1 but lanes from 0, so a flag in field 1 gives lane 0. No
// flag, or no cell, gives -1.
int16_t firstLaneOf(const HexCell* cell) {
  if (cell == nullptr) return -1;
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    if (hexField(*cell, laneFlagField(lane)) != 0) return static_cast<int16_t>(lane - 1);
  }
  return -1;
}

// The position is not checked here and must be within the OMA's positions; the cell may be null.
HexCell* positionCell(const OmaRecord& record, int position) {
  return hexAt(gameDatabase().hexMap, record.positionColumn[static_cast<size_t>(position)],
               record.positionRow[static_cast<size_t>(position)]);
}

// An enemy combat unit within the OMA's terminate range closes a position.
bool enemyWithinTerminateRange(const OmaRecord& record, int column, int row, int side) {
  // A range of 0 means the OMA has no such rule, so even an adjacent enemy closes nothing.
  if (record.terminateRange == 0) return false;
  return distanceToNearestEnemyCombatUnit(column, row, side, false, false) <= record.terminateRange;
}

bool isHeldForAnOma(const UnitRecord& unit) {
  return unit.alertStatus >= kFirstHeldAlertStatus && unit.alertStatus <= kLastHeldAlertStatus;
}

// A unit that chose another OMA by its number moves there when it has room.
void moveToChosenOma(UnitRecord& unit, int side) {
  const int next = omaRecordIndex(omaEntryChoice(unit));
  int16_t count = 0;
  // When the number names no OMA or the OMA is full, the choice stays in place and the unit tries
  // again in the next pass.
  if (next < 0 || !countOmaArrivalsNextTurn(static_cast<int16_t>(side), static_cast<int16_t>(next), count)) return;
  omaEntryChoice(unit) = 0;
  unit.omaIndex = static_cast<uint8_t>(next + 1);
}

// The order takes its hex from the unit, so the unit must already have been placed on its entry
// hex.
void boardEntryTransport(int unitIndex, UnitRecord& unit, int16_t kind) {
  unit.arrivedOnTransport = 1;
  unit.undoMark = 0;
  UnitOrderBody body;
  body.column = unit.column;
  body.row = unit.row;
  body.unitIndex = static_cast<int16_t>(unitIndex);
  body.value = kLoadTransportValue;
  body.transportKind = kind;
  executeLoadTransport(body, false, true);
}

// A unit at its OMA enters at the chosen position when the position is open.
void enterAtChosenPosition(int unitIndex, UnitRecord& unit, int side) {
  const int oma = unit.omaIndex - 1;
  // Choices 13 to 15 become positions 0 to 2; the caller has checked that range, and the arrays
  // are indexed without a further test.
  const int position = omaEntryChoice(unit) - kFirstPositionChoice;
  const OmaRecord* record = sideOmaRecord(side, oma);
  if (record == nullptr) return;
  const int column = record->positionColumn[static_cast<size_t>(position)];
  const int row = record->positionRow[static_cast<size_t>(position)];
  // Both coordinates 0 mark a position that is not set.
  if (column == 0 && row == 0) return;
  int16_t lane = -1;
  const int16_t kind = classifyOmaEntryHex(static_cast<int16_t>(side), static_cast<int16_t>(oma),
                                           static_cast<int16_t>(position), lane);
  // An off-map position without a lane has no way in.
  if (kind == kOmaEntryByLane && lane < 0) return;
  // Every refusal up to here and below leaves the choice and the OMA binding untouched, so the
  // unit waits and asks again in the next pass.
  if (!checkStackingInHex(unitIndex, column, row).fits) return;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // A map hex must be held by the unit's own side. A lane entry skips this, since its hex is off
  // the map and may have no holder.
  if (kind != kOmaEntryByLane && (cell == nullptr || hexField(*cell, kControl) != side)) return;
  if (enemyWithinTerminateRange(*record, column, row, side)) return;

  // The unit leaves the OMA from here on; omaIndex 0 also frees its place for units moving in
  // during the second pass.
  omaEntryChoice(unit) = 0;
  unit.omaIndex = 0;
  unit.arrivalTurn = 0;
  unit.withdrawn = 0;
  unit.arrivalStatus = 0;
  unit.transportMode = 0;
  unit.column = static_cast<uint8_t>(column);
  unit.row = static_cast<uint8_t>(row);
  unit.onMap = 1;
  // Boarding comes after the hex is set because the load order copies the unit's column and row.
  if (kind == kOmaEntryByRoad) boardEntryTransport(unitIndex, unit, kTransportByTrucks);
  if (kind == kOmaEntryByRail) boardEntryTransport(unitIndex, unit, kTransportByTrains);
  if (kind == kOmaEntryByLane) {
    unit.atSea = 1;
    unit.shipLane = static_cast<uint8_t>(lane);
    // Replaces the 0 written above: the embarked status carries the lane, so lane 2 gives
    // kFirstEmbarkedStatus + 2.
    unit.arrivalStatus = static_cast<uint8_t>(lane + kFirstEmbarkedStatus);
  }
  // Listed at once, so that the next unit's stacking check sees it.
  rebuildHexStacks(false, false, false);
}

// The two choice ranges do not overlap, so at most one branch acts; choice 0 leaves the unit
// waiting at its OMA.
void takeUnitAtOma(int unitIndex, UnitRecord& unit, int side) {
  unit.arrivalStatus = 0;
  const uint8_t choice = omaEntryChoice(unit);
  if (choice >= kFirstOmaNumberChoice && choice <= kLastOmaNumberChoice) moveToChosenOma(unit, side);
  if (choice >= kFirstPositionChoice && choice <= kLastPositionChoice) enterAtChosenPosition(unitIndex, unit, side);
}

bool choosesAnOma(const UnitRecord& unit) {
  const uint8_t choice = omaEntryChoice(unit);
  return choice >= kFirstOmaNumberChoice && choice <= kLastOmaNumberChoice;
}

}  // namespace

OmaRecord* sideOmaRecord(int side, int oma) {
  // The side number indexes the table directly, so sides other than these two must be turned away
  // before the lookup.
  if ((side != kSideAxis && side != kSideAllied) || oma < 0 || oma >= kOmasPerSide) return nullptr;
  return &gameDatabase().omas[static_cast<size_t>(side)][static_cast<size_t>(oma)];
}

int16_t classifyOmaEntryHex(int16_t side, int16_t oma, int16_t position, int16_t& lane) {
  // Set first, so that callers read -1 after every return except one that finds a lane.
  lane = -1;
  const OmaRecord* record = sideOmaRecord(side, oma);
  if (record == nullptr || position < 0 || position >= kOmaPositions || record->active == 0) return kOmaEntryUnusable;
  const HexCell* cell = positionCell(*record, position);
  if (isMapHex(cell)) {
    const uint8_t arrival = record->positionArrival[static_cast<size_t>(position)];
    // The arrival kind and the hex must agree: a position marked for rail on a hex with only a
    // road is unusable.
    if (arrival == kPositionByRoad && hasRoad(*cell)) return kOmaEntryByRoad;
    if (arrival == kPositionByRail && hexField(*cell, kRailroad) != 0) return kOmaEntryByRail;
    return kOmaEntryUnusable;
  }
  lane = firstLaneOf(cell);
  return kOmaEntryByLane;
}

void enterUnitsAtOmas() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Cleared for both sides before any entry, since boarding sets it again for the units that come
  // in during this call.
  for (UnitRecord& unit : units) unit.arrivedOnTransport = 0;
  const int side = gameState().sideToMove;
  // Units entering or waiting go first; units moving to another OMA then
  // take the room that is left.
  for (const bool secondPass : {false, true}) {
    for (size_t index = 0; index < units.size(); ++index) {
      UnitRecord& unit = units[index];
      // An OMA with 12 ready units takes nobody; if one of them enters in the first pass, 11
      // remain and a unit from another OMA can move in during the second.
      if (choosesAnOma(unit) != secondPass) continue;
      if (unit.side != side || unit.arrivalTurn != 0 || isHeldForAnOma(unit) || unit.omaIndex == 0) continue;
      takeUnitAtOma(static_cast<int>(index), unit, side);
    }
  }
  rebuildHexStacks(false, false, false);
}

void countDownOmaTravel() {
  const int side = gameState().sideToMove;
  for (UnitRecord& unit : gameDatabase().units) {
    // Closed and held units are left out, as their turn values are not countdowns to be lowered.
    if (unit.side != side || unit.arrivalStatus < kFirstTravelStatus || unit.arrivalStatus > kLastTravelStatus ||
        unit.arrivalTurn == kArrivalTurnClosed || unit.alertStatus >= kFirstHeldAlertStatus) {
      continue;
    }
    if (unit.arrivalTurn > 0) --unit.arrivalTurn;
    // A unit with 1 turn left arrives in this same pass, as does one that already stood at 0.
    if (unit.arrivalTurn != 0) continue;
    // The step that was held back on the way is present again.
    if (unit.stepStates[0] == kStepRecoveringFirstPass) unit.stepStates[0] = kStepPresent;
    // The travel status names the destination: kFirstTravelStatus leads to omaIndex 1, the next to
    // 2. It has to be read before it is cleared.
    unit.omaIndex = static_cast<uint8_t>(unit.arrivalStatus - kFirstTravelStatus + 1);
    unit.arrivalStatus = 0;
  }
}

bool countOmaArrivalsNextTurn(int16_t side, int16_t oma, int16_t& count) {
  // The count is filled in for both results; at 12 the answer is false.
  count = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side == side && unit.omaIndex == oma + 1 && unit.arrivalTurn == 0) ++count;
  }
  return count < kOmaArrivalRoom;
}

int16_t tallyOmaArrivals() {
  const int side = gameState().sideToMove;
  // One element more than there are OMAs, so that omaIndex, which starts at 1, can be the index
  // directly.
  std::array<int16_t, kOmasPerSide + 1> perOma{};
  int16_t ready = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side != side || unit.omaIndex == 0 || unit.omaIndex > kOmasPerSide || unit.arrivalTurn != 0) continue;
    // Units with a chosen entry use up room without being tallied: if 3 of them come first in the
    // list, at most 9 undecided units are counted for that OMA.
    const int16_t atOma = ++perOma[unit.omaIndex];
    if (omaEntryChoice(unit) == 0 && atOma <= kOmaArrivalRoom) ++ready;
  }
  return ready;
}

void updateOmaPositions(int16_t side) {
  for (int16_t oma = 0; oma < kOmasPerSide; ++oma) {
    OmaRecord* found = sideOmaRecord(side, oma);
    if (found == nullptr || found->active == 0) continue;
    OmaRecord& record = *found;
    for (int16_t position = 0; position < kOmaPositions; ++position) {
      const int column = record.positionColumn[static_cast<size_t>(position)];
      const int row = record.positionRow[static_cast<size_t>(position)];
      // An unset position keeps the flag it had.
      if (column == 0 || row == 0) continue;
      uint8_t closed = 0;
      int16_t lane = -1;
      // Lane positions keep the 0 above and so stay open; neither holder nor enemy range is asked
      // about.
      if (classifyOmaEntryHex(side, oma, position, lane) != kOmaEntryByLane) {
        const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
        const bool held = cell != nullptr && hexField(*cell, kControl) == side;
        // A hex not held by the side is closed without searching for enemies.
        closed = !held || enemyWithinTerminateRange(record, column, row, side) ? 1 : 0;
      }
      record.positionFlag[static_cast<size_t>(position)] = closed;
    }
  }
}

}  // namespace vostrel
