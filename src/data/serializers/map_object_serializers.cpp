/*
 * Moves objectives, supply sources, reinforcements, strong points, bridges and OMA records between
 * memory and a file, with one static and one state routine for each kind. The stream decides the
 * direction, so a single sequence of calls serves both reading and writing, and that sequence is
 * the file layout. Moving, adding or dropping a call shifts what follows it, and existing files
 * would then load into the wrong fields. The byte counts in the header describe these sequences
 * and have to stay in step with them. No routine takes a version, so every file is expected to
 * have the same layout.
 */
#include "data/serializers/map_object_serializers.h"

#include <cstddef>

namespace vostrel {

namespace {

// Files keep a schedule period by period; the record keeps it row by row.
void serializeSchedulePeriodFirst(ScoringSchedule& schedule, DataStream& stream) {
  // The period is the outer loop because the file holds period 0 of all rows first, then period 1
  // of all rows. With two rows the order is [0][0], [1][0], [0][1], [1][1]; walking row by row
  // would put the same bytes into the wrong cells.
  for (size_t period = 0; period < kScoringPeriods; ++period) {
    for (auto& row : schedule) stream.value(row[period]);
  }
}

}  // namespace

// The two sides keep no common order here: axisReserves comes before alliedReserves, but the
// allied schedule before the axis one. Both orders are part of the file.
void serializeObjectiveStatic(ObjectiveRecord& objective, DataStream& stream) {
  stream.values(objective.sendToOma);
  stream.value(objective.axisReserves);
  stream.value(objective.sendToSide);
  stream.value(objective.alliedReserves);
  stream.value(objective.reserveBurst);
  stream.value(objective.aaFire);
  stream.values(objective.reserved1);
  stream.value(objective.captureRule);
  stream.value(objective.nameFont);
  stream.value(objective.townMarker);
  stream.value(objective.aaDefenseSide);
  stream.value(objective.aaRange);
  stream.value(objective.namePriority);
  stream.value(objective.capturedCountry);
  stream.value(objective.capturedAction);
  stream.value(objective.aiAdvice);
  stream.values(objective.capturePoints);
  stream.values(objective.sendToUnits);
  stream.values(objective.replacementPoints);
  stream.values(objective.replacementCountry);
  serializeSchedulePeriodFirst(objective.alliedSchedule, stream);
  serializeSchedulePeriodFirst(objective.axisSchedule, stream);
}

// turnsHeldAxis comes before turnsHeldAllied, while the per-period counts put allied first;
// evening this out would break existing files.
void serializeObjectiveState(ObjectiveRecord& objective, DataStream& stream) {
  stream.value(objective.objectiveState);
  stream.value(objective.captured);
  stream.value(objective.reserved2);
  stream.value(objective.aaActive);
  stream.value(objective.aiTarget);
  stream.values(objective.reserved3);
  stream.value(objective.pixelX);
  stream.value(objective.pixelY);
  stream.value(objective.column);
  stream.value(objective.row);
  stream.values(objective.reserved4);
  stream.value(objective.owner);
  stream.values(objective.captureResult);
  stream.value(objective.captureTurn);
  stream.value(objective.turnsHeldAxis);
  stream.value(objective.turnsHeldAllied);
  stream.values(objective.alliedPeriodTurns);
  stream.values(objective.axisPeriodTurns);
}

// Reserved fields are moved like the named ones, so what was read can be written back in its place
// and later fields keep their offsets.
void serializeSupplyStatic(SupplySourceRecord& source, DataStream& stream) {
  stream.value(source.whenCaptured);
  stream.value(source.sourceCountry);
  stream.value(source.country);
  stream.value(source.side);
  stream.value(source.kind);
  stream.value(source.arrivalTurn);
  stream.value(source.enemyDistance);
  stream.value(source.dumpOnly);
  stream.value(source.noReplacements);
  stream.value(source.burstOps);
  stream.value(source.opType);
  stream.value(source.freeBurst);
  stream.value(source.reserved1);
  stream.value(source.dropTerrain);
  stream.value(source.scatterRadius);
  stream.value(source.unitRadius);
  stream.value(source.landingStatus);
  stream.value(source.autoPlacement);
  stream.value(source.reserved2);
  stream.value(source.picture);
  stream.value(source.pictureNotWorking);
  stream.value(source.pictureAsDump);
  stream.value(source.suppressDisplay);
  stream.value(source.detachOnRoads);
  stream.values(source.reserved3);
  stream.value(source.pictureNormal);
  stream.value(source.pictureStopped);
  stream.value(source.pictureCaptured);
  stream.value(source.attrition);
  stream.value(source.attritionRange);
  stream.value(source.stepMultiple);
  stream.value(source.detachTime);
  stream.value(source.detachNumber);
  stream.value(source.detachRadius);
  stream.value(source.landingArea);
  stream.values(source.reserved4);
}

void serializeSupplyState(SupplySourceRecord& source, DataStream& stream) {
  stream.value(source.reserved5);
  stream.value(source.activated);
  stream.value(source.scenarioStartFlag);
  stream.value(source.destroyed);
  stream.values(source.reserved6);
  stream.value(source.stoppedCaptured);
  stream.value(source.stoppedByEnemy);
  stream.value(source.operatesForEnemy);
  stream.value(source.dumpInUse);
  stream.value(source.notYetActive);
  stream.value(source.operating);
  stream.value(source.reserved7);
  stream.value(source.dumpTurns);
  stream.value(source.rebuildTurns);
  // Three column and row pairs follow: drop, picture, then the plain column and row.
  stream.value(source.dropColumn);
  stream.value(source.dropRow);
  stream.value(source.pictureColumn);
  stream.value(source.pictureRow);
  stream.value(source.column);
  stream.value(source.row);
  stream.values(source.reserved8);
}

void serializeReinforcementStatic(ReinforcementRecord& reinforcement, DataStream& stream) {
  stream.value(reinforcement.locked);
  stream.value(reinforcement.country);
  stream.value(reinforcement.jumpDelay);
  stream.value(reinforcement.pictureMode);
  stream.values(reinforcement.reserved1);
}

void serializeReinforcementState(ReinforcementRecord& reinforcement, DataStream& stream) {
  // The entry hex follows the closing rule in files, unlike in the record.
  stream.value(reinforcement.terminateRange);
  // The alternate and objective pairs stand before the plain column and row. Swapping pairs would
  // still give 19 bytes, so a size check would not show the mistake.
  stream.value(reinforcement.alternateColumn);
  stream.value(reinforcement.alternateRow);
  stream.value(reinforcement.objectiveColumn);
  stream.value(reinforcement.objectiveRow);
  stream.value(reinforcement.column);
  stream.value(reinforcement.row);
  stream.values(reinforcement.reserved2);
}

// stepDefence is stored here but stepStates in the state block, so a strong point is complete only
// after both blocks have been read.
void serializeStrongPointStatic(StrongPointRecord& strongPoint, DataStream& stream) {
  stream.value(strongPoint.side);
  stream.value(strongPoint.legacyFlag);
  stream.value(strongPoint.supplySource);
  stream.value(strongPoint.country);
  stream.value(strongPoint.placeOnTurn);
  stream.value(strongPoint.garrisonUnit);
  stream.values(strongPoint.stepDefence);
  stream.value(strongPoint.victoryPoints);
  stream.value(strongPoint.autoRepair);
  stream.value(strongPoint.combatCrt);
  stream.value(strongPoint.reserved1);
  stream.value(strongPoint.startKias);
  stream.value(strongPoint.combatCrt2);
  stream.value(strongPoint.picture);
  stream.value(strongPoint.dfDefense);
  stream.values(strongPoint.reserved2);
}

void serializeStrongPointState(StrongPointRecord& strongPoint, DataStream& stream) {
  stream.values(strongPoint.stepStates);
  stream.value(strongPoint.topStepIndex);
  stream.value(strongPoint.column);
  stream.value(strongPoint.row);
  stream.value(strongPoint.releaseColumn);
  stream.value(strongPoint.releaseRow);
  stream.values(strongPoint.reserved3);
  stream.value(strongPoint.aiAdvice);
  // The numbers in the reserved names are no guide to the file order: reserved5 goes before
  // reserved4, which closes the block.
  stream.value(strongPoint.reserved5);
  stream.value(strongPoint.onMap);
  stream.value(strongPoint.destroyed);
  stream.value(strongPoint.inactiveMark);
  stream.value(strongPoint.released);
  stream.value(strongPoint.placedLater);
  stream.value(strongPoint.placementCounted);
  stream.value(strongPoint.reserved4);
}

// All seven values that the lists of the bridge data page edit are stored in this block;
// startsBlown is one of them, while blown is kept in the state block.
void serializeBridgeStatic(BridgeRecord& bridge, DataStream& stream) {
  stream.value(bridge.startsBlown);
  stream.value(bridge.hexside);
  stream.value(bridge.hexside2);
  stream.values(bridge.reserved1);
  stream.value(bridge.locked);
  stream.value(bridge.reserved2);
  stream.value(bridge.blowChance);
  stream.value(bridge.cannotRepair);
  stream.value(bridge.suppressGraphic);
  stream.value(bridge.onCapture);
  stream.value(bridge.bridgeCombat);
  stream.values(bridge.reserved3);
}

void serializeBridgeState(BridgeRecord& bridge, DataStream& stream) {
  stream.value(bridge.blown);
  stream.value(bridge.endColumn);
  stream.value(bridge.endRow);
  stream.value(bridge.endColumn2);
  stream.value(bridge.endRow2);
  stream.value(bridge.captureTested);
  stream.value(bridge.ownerSide);
  stream.values(bridge.reserved4);
}

void serializeOmaStatic(OmaRecord& oma, DataStream& stream) {
  // Column and row alternate: column 0, row 0, column 1, row 1. Two separate calls would put all
  // columns before all rows, with the same byte count but another layout.
  stream.interleaved(oma.positionColumn, oma.positionRow);
  stream.value(oma.omaType);
  stream.value(oma.active);
  stream.value(oma.startTurn);
  stream.value(oma.stopTurn);
  stream.value(oma.moveUnitsTo);
  // Start, stop and points alternate too, so the three values of one schedule entry stand together
  // in the file.
  stream.interleaved(oma.scheduleStart, oma.scheduleStop, oma.schedulePoints);
  stream.value(oma.maxExitSteps);
  stream.value(oma.exitFormation);
  stream.values(oma.positionArrival);
  stream.value(oma.hqKiaDelay);
  stream.values(oma.reserved1);
  stream.value(oma.pointsPerUnit);
  stream.value(oma.pointsForAllUnits);
  stream.value(oma.reserved2);
  stream.value(oma.unitKiaDelay);
  stream.value(oma.pictureActive);
  stream.value(oma.pictureNotWorking);
  stream.values(oma.reserved3);
  stream.value(oma.terminateRange);
  stream.values(oma.reserved4);
}

void serializeOmaState(OmaRecord& oma, DataStream& stream) {
  stream.value(oma.omaWord);
  stream.values(oma.omaBytes);
  // These three arrays run from their last element to their first in the file, unlike omaBytes
  // above. With plain forward calls, element 0 would receive what belongs to the last element.
  stream.valuesReversed(oma.positionFlag);
  stream.valuesReversed(oma.omaBytes2);
  stream.valuesReversed(oma.omaTable);
}

}  // namespace vostrel
