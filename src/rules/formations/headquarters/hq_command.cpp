/*
 * Decides which units of a side stand under a headquarters. Both public passes run the same path:
 * clear the old flags, then for each formation check that its headquarters is in play, supplied
 * and allowed to command, store its range, draw it on the map and test each unit's hex against the
 * drawn mark. The range mark on the map is shared, so a formation's units are tested right after
 * its range is drawn. The attaching pass also collects units of superior formations, which
 * attachUnitsToHqs settles once every formation has been handled.
 */
#include "rules/formations/headquarters/hq_command.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/formations/headquarters/hq_range_marks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

enum class CommandPass { kRangeActive, kAttach };

constexpr int kMobileShareTenths = 10;
constexpr int kMaxStoredRange = 255;

bool takesPartInCommand(const UnitRecord& unit, int side) {
  return unit.side == side && isOnMapInPlay(unit) && unit.arrivalTurn == 0;
}

bool isEmbarked(const UnitRecord& unit) {
  return unit.arrivalStatus >= kFirstEmbarkedStatus && unit.arrivalStatus <= kLastEmbarkedStatus;
}

const HexCell* unitCell(const UnitRecord& unit) { return hexAt(gameDatabase().hexMap, unit.column, unit.row); }

bool suppliedForCountry(const HexCell* cell, int country) {
  return cell != nullptr && hexField(*cell, supplyLevelField(country)) != 0;
}

bool inDrawnRange(const HexCell* cell) { return cell != nullptr && hexField(*cell, kInHqRangeMark) != 0; }

template <typename Visit>
void forEachFormationUnit(const FormationRecord& formation, Visit&& visit) {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (const auto& slots : formation.entrySlots) {
    for (const int16_t slot : slots) {
      if (UnitRecord* unit = recordAt(units, slot)) visit(*unit);
    }
  }
}

void markUnitCommand(UnitRecord& unit, CommandPass pass) {
  const HexCell* cell = unitCell(unit);
  if (pass == CommandPass::kRangeActive) {
    // This pass asks for no supply on the unit's hex, and writes nothing when out of range because
    // runCommandPass has cleared the flag.
    if (inDrawnRange(cell)) unit.hqRangeActive = 1;
    return;
  }
  // A unit inside the range but on an unsupplied hex counts as out of range.
  unit.attachedToHq = suppliedForCountry(cell, unit.country) && inDrawnRange(cell) ? kAttachedInRange : kAttachedOutOfRange;
}

void markSuperiorUnitsInRange(const FormationRecord& superior) {
  forEachFormationUnit(superior, [](UnitRecord& unit) {
    const HexCell* cell = unitCell(unit);
    // Kept apart from `attachedToHq`, because the superior's own headquarters may be handled later
    // and would overwrite it.
    if (suppliedForCountry(cell, unit.country) && inDrawnRange(cell)) unit.inHqRange = 1;
  });
}

// The last formation of `country` with command patch `patch` whose headquarters commands.
const FormationRecord* commandingFormationWithPatch(uint8_t patch, uint8_t country) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  const auto found = std::find_if(formations.rbegin(), formations.rend(), [&](const FormationRecord& other) {
    return other.commandPatch == patch && other.country == country && commandsInItsArea(other);
  });
  return found != formations.rend() ? &*found : nullptr;
}

// Units of the superior formations standing in this range count as in range
// too. Patches read from a file may loop, so the walk stops after as many
// steps as there are formations.
void markSuperiorsInRange(const FormationRecord& formation) {
  uint8_t patch = formation.superiorPatch;
  size_t steps = gameDatabase().formations.size();
  while (patch != 0 && steps-- > 0) {
    const FormationRecord* superior = commandingFormationWithPatch(patch, formation.country);
    // A superior that can't command ends the walk, so formations above it aren't reached.
    if (superior == nullptr) return;
    markSuperiorUnitsInRange(*superior);
    patch = superior->superiorPatch;
  }
}

void markFormationCommand(int formationIndex, CommandPass pass) {
  markHqRangeHexes(formationIndex, 0, 0, 0);
  const FormationRecord& formation = gameDatabase().formations[static_cast<size_t>(formationIndex)];
  forEachFormationUnit(formation, [pass](UnitRecord& unit) { markUnitCommand(unit, pass); });
  if (pass == CommandPass::kAttach) markSuperiorsInRange(formation);
}

void attachEmbarkedUnits(const FormationRecord& formation) {
  forEachFormationUnit(formation, [](UnitRecord& unit) {
    if (isEmbarked(unit)) unit.attachedToHq = kAttachedInRange;
  });
}

int commandRange(const FormationRecord& formation, int hqUnit) {
  const int range = hqRangeWithAdvantage(hqUnit, 0);
  if (formation.hqMoved == 0) return range;
  // A range of 15 with 3 tenths kept after a move gives 15 * 3 / 10 = 4.
  return range * hqRangeWithAdvantage(hqUnit, 1) / kMobileShareTenths;
}

void exertCommand(int formationIndex, CommandPass pass) {
  FormationRecord& formation = gameDatabase().formations[static_cast<size_t>(formationIndex)];
  // runCommandPass has already checked that `hqUnit` names a record.
  UnitRecord& hq = gameDatabase().units[static_cast<size_t>(formation.hqUnit)];
  if (!isPlaced(hq) || hq.onMap == 0 || hq.arrivalTurn != 0) return;
  // Comes before the supply and area tests, so an embarked headquarters is attached even where it
  // can't exert command.
  if (pass == CommandPass::kAttach && isEmbarked(hq)) hq.attachedToHq = kAttachedInRange;
  const HexCell* cell = unitCell(hq);
  if (!suppliedForCountry(cell, hq.country) || !commandsInItsArea(formation)) return;
  const int range = commandRange(formation, formation.hqUnit);
  // Set before the range test, so a moved headquarters left with a range of 0 is still flagged as
  // reduced.
  if (formation.hqMoved != 0) formation.hqRangeReduced = 1;
  if (!hasTerrainAndSide(*cell) || range == 0) return;
  if (pass == CommandPass::kRangeActive) {
    hq.hqRangeActive = 1;
  } else {
    hq.attachedToHq = kAttachedInRange;
  }
  formation.hqColumn = hq.column;
  formation.hqRow = hq.row;
  // Without the cap a range of 300 would wrap to 44 in the byte.
  formation.hqRange = static_cast<uint8_t>(std::min(range, kMaxStoredRange));
  markFormationCommand(formationIndex, pass);
}

void runCommandPass(int side, CommandPass pass) {
  for (UnitRecord& unit : gameDatabase().units) {
    // Units that take no part keep their flags from earlier runs.
    if (!takesPartInCommand(unit, side)) continue;
    if (pass == CommandPass::kRangeActive) {
      unit.hqRangeActive = 0;
    } else {
      unit.attachedToHq = 0;
      unit.inHqRange = 0;
    }
  }
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    FormationRecord& formation = formations[index];
    if (formation.side != side) continue;
    // Reset ahead of the headquarters checks, so a formation that can't command ends with range 0.
    formation.hqColumn = 0;
    formation.hqRow = 0;
    formation.hqRange = 0;
    formation.hqRangeReduced = 0;
    if (recordAt(gameDatabase().units, formation.hqUnit) == nullptr) continue;
    if (pass == CommandPass::kAttach) attachEmbarkedUnits(formation);
    exertCommand(static_cast<int>(index), pass);
  }
}

}  // namespace

// Command is refused only by a suppressed area in force; a side without areas, a formation without
// a slot and a slot without a record all leave it free. The slot test also guards the array index
// below.
bool commandsInItsArea(const FormationRecord& formation) {
  if (sideOption(formation.side, kOptionAreasOfOps) == kNoAreasOfOps) return true;
  if (formation.currentAreaSlot >= kFormationAreaSlotCount) return true;
  const FormationAreaRecord* area =
      recordAt(gameGlobals().formationAreas, formation.areaIndexes[formation.currentAreaSlot]);
  return area == nullptr || area->suppressed == 0;
}

void markUnitsInHqCommand(int side) { runCommandPass(side, CommandPass::kRangeActive); }

void attachUnitsToHqs(int side) {
  runCommandPass(side, CommandPass::kAttach);
  // A unit of a superior formation in a subordinate's range is attached
  // through it, unless its own headquarters attached it already.
  for (UnitRecord& unit : gameDatabase().units) {
    if (!takesPartInCommand(unit, side) || unit.inHqRange == 0) continue;
    // For a unit its own headquarters left out of range, `inHqRange` stays 1 and so shows that the
    // attachment came through a subordinate; for one already attached it is dropped.
    if (unit.attachedToHq == kAttachedInRange) {
      unit.inHqRange = 0;
    } else {
      unit.attachedToHq = kAttachedInRange;
    }
  }
}

}  // namespace vostrel
