/*
 * Turns points from captures into replacements and released units. A country's points are divided
 * by its prices and the part already received is subtracted; a side's points free its deactivated
 * units at once. An OMA's points are only stored when added: checkOmaCollapse later weighs them
 * against the OMA's limits and calls activateOmaUnits, which binds held units to the OMA while it
 * has room. All tallies live in the records of the game database, so they last between calls.
 */
#include "rules/arrivals/capture_effects.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "data/game_database.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr int kByteLimit = 255;

// The bytes of an OMA's collapse state.
constexpr size_t kCollapsed = 0;
constexpr size_t kUnitsActivated = 1;
constexpr size_t kCollapseOccurred = 2;

// The sum is formed as an int and cut to 0..255 before it is narrowed: 250 + 10 gives 255, not 4.
uint8_t addSaturated(uint8_t value, int amount) {
  return static_cast<uint8_t>(std::clamp(value + amount, 0, kByteLimit));
}

// Replacement points of one pool earned by the capture points so far and
// not yet received.
void grantReplacements(uint8_t accumulated, uint8_t pointsPerReplacement, uint8_t& received, uint8_t& pool) {
  // A price of 0 means this pool earns nothing, and the test also keeps the division below from
  // dividing by zero.
  if (pointsPerReplacement == 0) return;
  // The total earned less what was handed out: 23 points at 5 each earn 4, so with 3 received 1 is
  // due. Calling again with the same points grants nothing.
  const int due = accumulated / pointsPerReplacement - received;
  if (due <= 0) return;
  received = addSaturated(received, due);
  // The received count takes the whole amount due even when the pool stops at its limit, so what
  // the limit cuts off is not granted later.
  pool = static_cast<uint8_t>(std::min(pool + due, kReplacementPoolLimit));
}

// A held unit's alert status carries its OMA: the record index plus kFirstHeldAlertStatus.
bool isHeldFor(const UnitRecord& unit, int side, int oma) {
  return unit.side == side && unit.alertStatus == oma + kFirstHeldAlertStatus;
}

// Points into the weather record, so the caller's write changes the stored tally; nullptr for a
// side that is neither of the two.
uint8_t* deactivationPointsOf(int side) {
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  if (side == kSideAxis) return &weather.axisDeactivationPoints;
  if (side == kSideAllied) return &weather.alliedDeactivationPoints;
  return nullptr;
}

// The deactivated unit of the side nearest to the hex; the first in the list
// among equals, -1 when none is left.
int nearestDeactivatedUnit(int16_t column, int16_t row, int16_t side) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int nearest = -1;
  int16_t nearestDistance = std::numeric_limits<int16_t>::max();
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isDeactivatedUnitOf(static_cast<int16_t>(index), side)) continue;
    const int16_t distance = hexDistance(column, row, units[index].column, units[index].row);
    // Strictly less, so a later unit at the same distance does not replace an earlier one.
    if (distance < nearestDistance) {
      nearest = static_cast<int>(index);
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

void addCapturePointsToCountry(int16_t countryIndex, int16_t points) {
  CountryRecord* country = countryRecord(countryIndex);
  if (country == nullptr || points <= 0) return;
  // The byte only grows: it stops at its top rather than wrapping, which
  // would hand out the replacements already received a second time.
  country->capturePointsAccumulated = addSaturated(country->capturePointsAccumulated, points);
  grantReplacements(country->capturePointsAccumulated, country->pointsPerInfReplacement,
                    country->infReplacementsReceived, country->infantryPool);
  grantReplacements(country->capturePointsAccumulated, country->pointsPerArmReplacement,
                    country->mechReplacementsReceived, country->mechanizedPool);
}

void addOmaCollapsePoints(int16_t side, int16_t omaNumber, int16_t points) {
  OmaRecord* oma = sideOmaRecord(side, omaNumber - 1);
  if (oma == nullptr) return;
  // The sum is an int, so it is clamped before it could wrap to a negative int16_t.
  oma->omaWord = static_cast<int16_t>(std::clamp(oma->omaWord + points, 0, static_cast<int>(std::numeric_limits<int16_t>::max())));
}

void checkOmaCollapse(int16_t side) {
  for (int16_t index = kOmasPerSide - 1; index >= 0; --index) {
    const OmaRecord* oma = sideOmaRecord(side, index);
    // Once activateOmaUnits has found no unit held for the OMA, this byte is set and the OMA is
    // passed over.
    if (oma == nullptr || oma->omaBytes[kCollapsed] != 0) continue;
    if (oma->pointsForAllUnits != 0 && oma->omaWord >= oma->pointsForAllUnits) {
      activateOmaUnits(side, index, 0, true);
    } else if (oma->pointsPerUnit != 0) {
      // 25 points at 10 per unit pay for 2 units; with 1 activated, 1 is due. Units that found no
      // room were not counted as activated, so they stay due at the next check.
      const int due = oma->omaWord / oma->pointsPerUnit - oma->omaBytes[kUnitsActivated];
      if (due > 0) activateOmaUnits(side, index, static_cast<int16_t>(due), false);
    }
  }
}

void activateOmaUnits(int16_t side, int16_t omaIndex, int16_t n, bool all) {
  OmaRecord* oma = sideOmaRecord(side, omaIndex);
  if (oma == nullptr || oma->active == 0) return;
  // Marked before the search for held units, so it is recorded even when there are none left to
  // release.
  if (all) oma->omaBytes[kCollapseOccurred] = 1;
  std::vector<UnitRecord>& units = gameDatabase().units;
  const bool anyHeld =
      std::any_of(units.begin(), units.end(), [&](const UnitRecord& unit) { return isHeldFor(unit, side, omaIndex); });
  if (!anyHeld) {
    oma->omaBytes[kCollapsed] = 1;
    return;
  }
  int16_t arrivals = 0;
  // Fills `arrivals` with the units already ready at the OMA; a full OMA releases nobody now, and
  // the held units keep their status.
  if (!countOmaArrivalsNextTurn(side, omaIndex, arrivals)) return;
  int16_t released = 0;
  for (UnitRecord& unit : units) {
    // Room binds even with `all`: with 10 units ready, 2 are released and the rest stay held. `n`
    // counts only without `all`.
    if (arrivals >= kOmaArrivalRoom || (!all && released >= n)) break;
    if (!isHeldFor(unit, side, omaIndex)) continue;
    unit.alertStatus = 0;
    // Stored one higher than the record index, because 0 means bound to no OMA. With arrival turn
    // 0 the unit counts as ready there.
    unit.omaIndex = static_cast<uint8_t>(omaIndex + 1);
    unit.arrivalTurn = 0;
    oma->omaBytes[kUnitsActivated] = addSaturated(oma->omaBytes[kUnitsActivated], 1);
    ++arrivals;
    ++released;
  }
}

void addSideCollapsePoints(int16_t side, int16_t points, int16_t col, int16_t row) {
  uint8_t* deactivationPoints = deactivationPointsOf(side);
  const SideRecord* rules = sideRecord(side);
  if (deactivationPoints == nullptr || rules == nullptr) return;
  const uint8_t allLimit = rules->pointsForAllUnits;
  // At the limit everything has been freed already, so later points change nothing; a limit of 0
  // is met from the start.
  if (*deactivationPoints >= allLimit) return;
  *deactivationPoints = addSaturated(*deactivationPoints, points);
  // Only this call's points are divided: 7 points at 3 per unit free 2 units, and the remainder
  // adds only to the tally towards the all-units limit.
  const int16_t n = rules->pointsPerUnitReinforcement != 0
                        ? static_cast<int16_t>(points / rules->pointsPerUnitReinforcement)
                        : int16_t{0};
  const bool reached = *deactivationPoints >= allLimit;
  if (reached || n > 0) releaseDeactivatedUnits(col, row, side, n, reached);
}

void releaseDeactivatedUnits(int16_t col, int16_t row, int16_t side, int16_t n, bool all) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  if (all) {
    for (size_t index = 0; index < units.size(); ++index) {
      if (isDeactivatedUnitOf(static_cast<int16_t>(index), side)) units[index].alertStatus = 0;
    }
    return;
  }
  // Each release clears the alert status that the search looks for, so the next search finds the
  // next nearest unit.
  for (; n > 0; --n) {
    const int nearest = nearestDeactivatedUnit(col, row, side);
    if (nearest < 0) return;
    units[static_cast<size_t>(nearest)].alertStatus = 0;
  }
}

bool isDeactivatedUnitOf(int16_t unitIndex, int16_t side) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr && unit->column != 0 && unit->row != 0 && unit->onMap != 0 && unit->withdrawn == 0 &&
         unit->alertStatus == kAlertDeactivated && unit->side == side;
}

}  // namespace vostrel
