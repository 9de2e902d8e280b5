/*
 * Cleans up the loaded unit list and copies chosen groups of unit fields from one record to
 * another. The normalising pass works directly on the database's unit vector, while the paste
 * functions touch nothing but the two records they are given. A paste picks one field set by view
 * number, and fields outside that set keep the target's values. The sets overlap: unitOps, for
 * example, is in the combat, artillery, support and headquarters sets, so a new field may belong
 * in several of them.
 */
#include "editor/forces/units/fields/unit_field_rules.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/forces/units/units_page_state.h"
#include "game/counters/unit_counters.h"

namespace vostrel {

namespace {

// The same value as the "No Entrench" entry in both entrench lists; 0 there reads "Can Entrench".
constexpr uint8_t kUnitsNoEntrench = 1;

// Resets fields by comparing unitType with the one class that may use them. A support unit, for
// example, loses ifAttackRating, canDetach and replacementClass but keeps blowBonus. Headquarters
// are the reverse case: their entrenchRule is forced to 1, because clearing it to 0 would select
// the entry that allows entrenching.
void clearUnitsFieldsOfOtherClasses(UnitRecord& unit) {
  if (unit.unitType != kUnitTypeArtillery) unit.ifAttackRating = 0;
  if (unit.unitType == kUnitTypeHeadquarters) unit.entrenchRule = kUnitsNoEntrench;
  if (unit.unitType != kUnitTypeCombat) {
    unit.canDetach = 0;
    unit.replacementClass = 0;
  }
  if (unit.unitType != kUnitTypeSupport) unit.blowBonus = 0;
}

// Copies stepAttack and stepDefence whole, where the artillery, support and headquarters sets take
// just stepDefence[0]. unitType is not part of the set, so pasting does not turn the target into a
// combat unit.
void pasteUnitsCombatFields(const UnitRecord& from, UnitRecord& to) {
  to.stepAttack = from.stepAttack;
  to.stepDefence = from.stepDefence;
  to.supplyMax = from.supplyMax;
  to.supplyStart = from.supplyStart;
  to.bulletsMax = from.bulletsMax;
  to.bulletsStart = from.bulletsStart;
  to.startKias = from.startKias;
  to.bulletsUsed = from.bulletsUsed;
  to.replacementClass = from.replacementClass;
  to.directArmor = from.directArmor;
  to.canHedgehog = from.canHedgehog;
  to.reserved1[0] = from.reserved1[0];  // byte 7
  to.unitOps = from.unitOps;
  to.tankAttack = from.tankAttack;
  to.antiTankShock = from.antiTankShock;
  to.canRepairBridge = from.canRepairBridge;
  to.canDetach = from.canDetach;
  to.entrenchRule = from.entrenchRule;
  to.autoRepair = from.autoRepair;
  to.autoPool = from.autoPool;
  to.reconBonus = from.reconBonus;
  to.tankDefense = from.tankDefense;
  to.sapperShock = from.sapperShock;
  to.dfAttack = from.dfAttack;
  to.dfDefense = from.dfDefense;
  to.unknownTypeId = from.unknownTypeId;
}

// Takes element 0 of stepDefence and leaves the target's other elements as they were.
void pasteUnitsArtilleryFields(const UnitRecord& from, UnitRecord& to) {
  to.supplyMax = from.supplyMax;
  to.supplyStart = from.supplyStart;
  to.bulletsMax = from.bulletsMax;
  to.bulletsStart = from.bulletsStart;
  to.friendlySafeZone = from.friendlySafeZone;
  to.bulletsUsed = from.bulletsUsed;
  to.stepDefence[0] = from.stepDefence[0];
  to.artilleryRange = from.artilleryRange;
  to.unitOps = from.unitOps;
  to.antiTankShock = from.antiTankShock;
  to.entrenchRule = from.entrenchRule;
  to.ifAttackRating = from.ifAttackRating;
  to.dfDefense = from.dfDefense;
  to.counterBattery = from.counterBattery;
  to.artilleryType = from.artilleryType;
  to.armored = from.armored;
}

void pasteUnitsSupportFields(const UnitRecord& from, UnitRecord& to) {
  to.stepDefence[0] = from.stepDefence[0];
  to.unitOps = from.unitOps;
  to.supplyMax = from.supplyMax;
  to.supplyStart = from.supplyStart;
  to.antiTankShock = from.antiTankShock;
  to.canRepairBridge = from.canRepairBridge;
  to.entrenchRule = from.entrenchRule;
  to.aaFire = from.aaFire;
  to.supportAction = from.supportAction;
  to.blowBonus = from.blowBonus;
  to.reconBonus = from.reconBonus;
  to.armored = from.armored;
  to.dfDefense = from.dfDefense;
}

// entrenchRule is left out here although the other three class sets copy it, so a headquarters
// keeps the value it had before the paste.
void pasteUnitsHeadquartersFields(const UnitRecord& from, UnitRecord& to) {
  to.hqPower = from.hqPower;
  to.hqMobilePower = from.hqMobilePower;
  to.hqFriendlyModifier = from.hqFriendlyModifier;
  to.hqEnemyModifier = from.hqEnemyModifier;
  to.hqStepRevival = from.hqStepRevival;
  to.hqArtilleryResupply = from.hqArtilleryResupply;
  to.hqCombatResupply = from.hqCombatResupply;
  to.opsResupplyPercent = from.opsResupplyPercent;
  to.hqRefitAttack = from.hqRefitAttack;
  to.offRoadPenalty = from.offRoadPenalty;
  to.stepDefence[0] = from.stepDefence[0];
  to.unitOps = from.unitOps;
  to.traceRestrictions = from.traceRestrictions;
  to.traceMoveType = from.traceMoveType;
  to.seaLane = from.seaLane;
  to.burstOps = from.burstOps;
  to.burstMoveType = from.burstMoveType;
  to.mechMoveBonus = from.mechMoveBonus;
  to.legMoveBonus = from.legMoveBonus;
  to.attackBonus = from.attackBonus;
  to.ifBonus = from.ifBonus;
  to.dfBonus = from.dfBonus;
}

// Leaves uniqueId, country, side and unitType alone, so the target keeps its identity and owner.
// Place and formation do come across: a pasted unit gets the same column, row and formationKey as
// its template.
void pasteUnitsGeneralFields(const UnitRecord& from, UnitRecord& to) {
  to.equipment = from.equipment;
  to.name = from.name;
  to.evolveKind = from.evolveKind;
  to.alertStatus = from.alertStatus;
  to.arrivalStatus = from.arrivalStatus;
  to.column = from.column;
  to.row = from.row;
  to.counterSymbol = from.counterSymbol;
  to.formationKey = from.formationKey;
  to.subFormation = from.subFormation;
  to.unitSize = from.unitSize;
  to.graphicSuppressed = from.graphicSuppressed;
  to.kiaStatus = from.kiaStatus;
  to.arrivalTurn = from.arrivalTurn;
  to.victoryPoints = from.victoryPoints;
  to.transport = from.transport;
  to.startVariability = from.startVariability;
  to.startTerrain = from.startTerrain;
  to.withdrawalTurn = from.withdrawalTurn;
}

}  // namespace

// Erasing keeps the order of the remaining units but moves them down, so an index taken before the
// call may name a different unit afterwards. The result compares list sizes alone: fields reset in
// the loop do not make it true.
bool normaliseUnitsForEditing() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  const size_t before = units.size();
  std::erase_if(units, [](const UnitRecord& unit) { return unit.country >= kCountryCount; });
  for (UnitRecord& unit : units) {
    clearUnitsFieldsOfOtherClasses(unit);
    deriveUnitClassFromPicture(unit);
  }
  return units.size() != before;
}

// An unknown view number falls to the default and leaves the target unchanged, so callers need no
// range check for this call.
void pasteUnitTemplateFields(int16_t view, const UnitRecord& from, UnitRecord& to) {
  switch (view) {
    case kUnitsViewCombat: pasteUnitsCombatFields(from, to); break;
    case kUnitsViewArtillery: pasteUnitsArtilleryFields(from, to); break;
    case kUnitsViewSupport: pasteUnitsSupportFields(from, to); break;
    case kUnitsViewHeadquarters: pasteUnitsHeadquartersFields(from, to); break;
    case kUnitsViewGeneral: pasteUnitsGeneralFields(from, to); break;
    default: break;
  }
}

}  // namespace vostrel
