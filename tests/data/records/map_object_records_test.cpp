/*
 * Checks the starting contents of the map object records byte by byte, the numbering of OMA
 * records, and the copying of one. For each record, a pair of helpers ties its static fields and
 * its state fields into tuples of references, in block order. The defaults test passes those
 * tuples to test::fieldBytes to get bytes, while the copy test sends them through fillBlock to
 * write a distinct value into each byte. The order inside each tie call therefore decides which
 * offset a field gets, and the expected offsets depend on it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/forces/oma_record.h"
#include "data/records/forces/reinforcement_record.h"
#include "data/records/map/bridge_record.h"
#include "data/records/map/objective_record.h"
#include "data/records/map/strong_point_record.h"
#include "data/records/map/supply_source_record.h"
#include "support/files/field_bytes.h"

using namespace vostrel;

namespace {

// Each record's static and state fields in their order, as references, so a
// test can lay them out as little-endian bytes or write a pattern into them.

template <typename Record>
auto objectiveStaticFields(Record& r) {
  // The tuple refers to the record and copies nothing, so the record must outlive it. Record is
  // deduced as const for the defaults test, which only reads, and as non-const where fillBlock
  // writes.
  return std::tie(r.sendToOma, r.axisReserves, r.sendToSide, r.alliedReserves, r.reserveBurst,
                  r.aaFire, r.reserved1, r.captureRule, r.nameFont, r.townMarker,
                  r.aaDefenseSide, r.aaRange, r.namePriority, r.capturedCountry,
                  r.capturedAction, r.aiAdvice, r.capturePoints, r.sendToUnits,
                  r.replacementPoints, r.replacementCountry, r.alliedSchedule, r.axisSchedule);
}

// The first field here is byte 0 of the state block, and it is the one state field of an objective
// that does not start at 0.
template <typename Record>
auto objectiveStateFields(Record& r) {
  return std::tie(r.objectiveState, r.captured, r.reserved2, r.aaActive, r.aiTarget, r.reserved3,
                  r.pixelX, r.pixelY, r.column, r.row, r.reserved4, r.owner, r.captureResult, r.captureTurn,
                  r.turnsHeldAxis, r.turnsHeldAllied, r.alliedPeriodTurns, r.axisPeriodTurns);
}

// The fields up to opType take one byte each, which puts country at offset 2 and opType at offset
// 10, the two offsets the defaults test names.
template <typename Record>
auto supplyStaticFields(Record& r) {
  return std::tie(r.whenCaptured, r.sourceCountry, r.country, r.side, r.kind, r.arrivalTurn,
                  r.enemyDistance, r.dumpOnly, r.noReplacements, r.burstOps, r.opType,
                  r.freeBurst, r.reserved1, r.dropTerrain, r.scatterRadius, r.unitRadius,
                  r.landingStatus, r.autoPlacement, r.reserved2, r.picture, r.pictureNotWorking,
                  r.pictureAsDump, r.suppressDisplay, r.detachOnRoads, r.reserved3,
                  r.pictureNormal, r.pictureStopped, r.pictureCaptured, r.attrition,
                  r.attritionRange, r.stepMultiple, r.detachTime, r.detachNumber, r.detachRadius,
                  r.landingArea, r.reserved4);
}

template <typename Record>
auto supplyStateFields(Record& r) {
  return std::tie(r.reserved5, r.activated, r.scenarioStartFlag, r.destroyed, r.reserved6,
                  r.stoppedCaptured, r.stoppedByEnemy, r.operatesForEnemy, r.dumpInUse,
                  r.notYetActive, r.operating, r.reserved7, r.dumpTurns, r.rebuildTurns,
                  r.dropColumn, r.dropRow, r.pictureColumn, r.pictureRow, r.column, r.row,
                  r.reserved8);
}

template <typename Record>
auto reinforcementStaticFields(Record& r) {
  return std::tie(r.locked, r.country, r.jumpDelay, r.pictureMode, r.reserved1);
}

template <typename Record>
auto reinforcementStateFields(Record& r) {
  return std::tie(r.column, r.row, r.terminateRange, r.alternateColumn, r.alternateRow,
                  r.objectiveColumn, r.objectiveRow, r.reserved2);
}

template <typename Record>
auto strongPointStaticFields(Record& r) {
  return std::tie(r.side, r.legacyFlag, r.supplySource, r.country, r.placeOnTurn,
                  r.garrisonUnit, r.stepDefence, r.victoryPoints, r.autoRepair, r.combatCrt,
                  r.reserved1, r.startKias, r.combatCrt2, r.picture, r.dfDefense, r.reserved2);
}

// reserved5 stands ahead of reserved4 in this block. Position in the list counts, not the number
// in the name, so sorting the names would shift the bytes between them.
template <typename Record>
auto strongPointStateFields(Record& r) {
  return std::tie(r.stepStates, r.topStepIndex, r.column, r.row, r.releaseColumn, r.releaseRow,
                  r.reserved3, r.aiAdvice, r.reserved5, r.onMap, r.destroyed, r.inactiveMark, r.released,
                  r.placedLater, r.placementCounted, r.reserved4);
}

template <typename Record>
auto bridgeStaticFields(Record& r) {
  return std::tie(r.startsBlown, r.hexside, r.hexside2, r.reserved1, r.locked, r.reserved2,
                  r.blowChance, r.cannotRepair, r.suppressGraphic, r.onCapture, r.bridgeCombat,
                  r.reserved3);
}

template <typename Record>
auto bridgeStateFields(Record& r) {
  return std::tie(r.blown, r.endColumn, r.endRow, r.endColumn2, r.endRow2, r.captureTested,
                  r.ownerSide, r.reserved4);
}

// The static block is 55 bytes and the state block 72. Together they make 127, few enough for a
// one-byte counter to give each byte a different value.
template <typename Record>
auto omaStaticFields(Record& r) {
  return std::tie(r.positionColumn, r.positionRow, r.omaType, r.active, r.startTurn, r.stopTurn,
                  r.moveUnitsTo, r.scheduleStart, r.scheduleStop, r.schedulePoints,
                  r.maxExitSteps, r.exitFormation, r.positionArrival, r.hqKiaDelay, r.reserved1,
                  r.pointsPerUnit, r.pointsForAllUnits, r.reserved2, r.unitKiaDelay,
                  r.pictureActive, r.pictureNotWorking, r.reserved3, r.terminateRange,
                  r.reserved4);
}

template <typename Record>
auto omaStateFields(Record& r) {
  return std::tie(r.omaWord, r.omaBytes, r.positionFlag, r.omaBytes2, r.omaTable);
}

// Gives every byte of the fields its own value: next, next + 1, ...
void fillPattern(uint8_t& field, uint8_t& next) {
  field = next++;
}

// Takes two counter steps, low byte first, to match little-endian storage. Starting from 1 the
// field becomes 0x0201 and the counter ends at 3. The two reads are separate statements because
// their order inside one expression would not be guaranteed.
void fillPattern(int16_t& field, uint8_t& next) {
  const uint8_t low = next++;
  const uint8_t high = next++;
  field = static_cast<int16_t>(low | high << 8);
}

// Walks the elements in order and picks the overload for their type. The overloads for single
// values must stay above this template: for built-in types, a call inside it finds only functions
// already declared here.
template <typename Element, std::size_t N>
void fillPattern(std::array<Element, N>& values, uint8_t& next) {
  for (Element& value : values) fillPattern(value, next);
}

// Unpacks the tuple and fills its fields from left to right, an order the comma fold guarantees.
// The tuple is const, but its elements are references, so the record behind them can still be
// written.
template <typename FieldTuple>
void fillBlock(const FieldTuple& fields, uint8_t& next) {
  std::apply([&](auto&... field) { (fillPattern(field, next), ...); }, fields);
}

// Builds an OMA with no two equal bytes in its blocks. The counter is shared by both calls, so
// from a first byte of 1 the static block gets 1 to 55 and the state block starts at 56.
OmaRecord patternedOma(uint8_t firstByte, const std::string& name) {
  OmaRecord oma;
  uint8_t next = firstByte;
  fillBlock(omaStaticFields(oma), next);
  fillBlock(omaStateFields(oma), next);
  // The name is in neither tuple, so it has to be set on its own.
  oma.name = name;
  return oma;
}

// Describes an expected block by its length and its few bytes that are not 0, which is shorter
// than spelling out up to 72 bytes.
struct BlockDefaultsCase {
  std::string block;
  std::vector<uint8_t> bytes;
  std::size_t size;
  std::map<std::size_t, uint8_t> nonZeroBytes;  // offset -> value; all other bytes are 0
};

}  // namespace

// The records are default-constructed and nothing is assigned to them, so the bytes are purely
// their initial values. Two-byte defaults appear as two entries: garrisonUnit at -1 is 0xFF at
// offsets 5 and 6.
TEST(MapObjectRecords, NewRecordsFillTheirBlocksWithTheirDefaults) {
  const ObjectiveRecord objective;
  const SupplySourceRecord supply;
  const ReinforcementRecord reinforcement;
  const StrongPointRecord strongPoint;
  const BridgeRecord bridge;
  const OmaRecord oma;

  const std::vector<BlockDefaultsCase> cases = {
      // captureRule, then the three replacementCountry bytes.
      {"objective static", test::fieldBytes(objectiveStaticFields(objective)), 69,
       {{12, 100}, {30, 100}, {31, 100}, {32, 100}}},
      {"objective state", test::fieldBytes(objectiveStateFields(objective)), 48, {{0, 1}}},
      // country and opType.
      {"supply static", test::fieldBytes(supplyStaticFields(supply)), 48, {{2, 100}, {10, 1}}},
      {"supply state", test::fieldBytes(supplyStateFields(supply)), 34, {}},
      {"reinforcement static", test::fieldBytes(reinforcementStaticFields(reinforcement)), 24,
       {{1, 100}}},
      {"reinforcement state", test::fieldBytes(reinforcementStateFields(reinforcement)), 19, {}},
      // country, then garrisonUnit -1.
      {"strong point static", test::fieldBytes(strongPointStaticFields(strongPoint)), 26,
       {{3, 100}, {5, 0xFF}, {6, 0xFF}}},
      {"strong point state", test::fieldBytes(strongPointStateFields(strongPoint)), 24, {}},
      {"bridge static", test::fieldBytes(bridgeStaticFields(bridge)), 31, {{7, 3}}},
      {"bridge state", test::fieldBytes(bridgeStateFields(bridge)), 11, {}},
      {"oma static", test::fieldBytes(omaStaticFields(oma)), 55, {}},
      {"oma state", test::fieldBytes(omaStateFields(oma)), 72, {}},
  };

  for (const BlockDefaultsCase& c : cases) {
    SCOPED_TRACE(c.block);
    // Comparing whole vectors checks the length too, so a field added to or dropped from a block
    // fails even if it is 0. Offsets are not range-checked when written, so each must be below
    // size.
    std::vector<uint8_t> expected(c.size, 0);
    for (const auto& [offset, value] : c.nonZeroBytes) expected[offset] = value;
    EXPECT_EQ(c.bytes, expected);
  }
}

// Names are outside the byte blocks and need their own check. Objectives and supply sources start
// with a placeholder text, the other four with an empty name.
TEST(MapObjectRecords, NewRecordsHaveTheirDefaultNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {ObjectiveRecord{}.name, "New Object"}, {SupplySourceRecord{}.name, "New Dump"},
      {ReinforcementRecord{}.name, ""},       {StrongPointRecord{}.name, ""},
      {BridgeRecord{}.name, ""},              {OmaRecord{}.name, ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

// Sets a town marker and an owner first, so the -1 is shown to hold for an objective with those
// fields filled in, not just for a new one.
TEST(MapObjectRecords, ObjectivesHaveNoMarkerPicture) {
  ObjectiveRecord objective;
  objective.townMarker = 7;
  objective.owner = kSideAxis;
  EXPECT_EQ(getObjectiveMarkerPicture(objective), -1);
}

// The first two records carry the numbers 11 and 12, and the ten after them carry 1 to 10. Record
// 5 therefore shows number 4, and number 4 must lead back to record 5.
TEST(OmaNumbering, RecordIndexesAndDisplayNumbersMapBothWays) {
  const std::array<int, kOmasPerSide> displayNumberOfRecord = {11, 12, 1, 2, 3, 4,
                                                               5,  6,  7, 8, 9, 10};
  for (int index = 0; index < kOmasPerSide; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(omaDisplayNumber(index), displayNumberOfRecord[index]);
    EXPECT_EQ(omaRecordIndex(displayNumberOfRecord[index]), index);
  }
}

// The two ranges differ by one: indexes run from 0 to 11 and display numbers from 1 to 12. So 0 is
// a good index but a bad number, and 12 is the reverse.
TEST(OmaNumbering, OutOfRangeInputGivesMinusOne) {
  for (int badIndex : {-1, 12, 100}) EXPECT_EQ(omaDisplayNumber(badIndex), -1) << badIndex;
  for (int badNumber : {-1, 0, 13}) EXPECT_EQ(omaRecordIndex(badNumber), -1) << badNumber;
}

// Assigns over a record that is already full, because an empty target would not show a field that
// the assignment skips.
TEST(OmaRecordCopy, KeepsNothingOfTheTarget) {
  // Byte k of the two patterns is 1 + k and 101 + k: they differ everywhere.
  const OmaRecord source = patternedOma(101, "Source");
  // The bytes run from 1 to 127 here and from 101 to 227 in the source, so neither pattern wraps
  // past 255. A skipped byte would stay 100 below its source. The longer name would show any text
  // left behind.
  OmaRecord target = patternedOma(1, "Target with a longer name");

  target = source;

  EXPECT_EQ(target, source);
}
