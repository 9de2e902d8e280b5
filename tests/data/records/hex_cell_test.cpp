/*
 * Checks where each field of a HexCell sits in its array of 16-bit words, and that reading or
 * writing one field disturbs no other bit. A HexField carries a word number, a mask and a shift;
 * setHexField and hexField use it to write and read a cell. The expected words and masks are
 * written out here as literals, either in the kLayout table or as formulas over an index, so a
 * moved constant shows up as a mismatch. Most tests fill a whole cell with a known pattern first,
 * write through one field, then compare the raw words.
 */
#include "data/records/map/hex_cell.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

using namespace vostrel;

namespace {

// One row of the expected layout. The field comes from the header under test, while word and mask
// are typed in by hand. The rows are brace-initialised, so the order of these members must match
// the order of the values in kLayout.
struct NamedField {
  std::string name;
  // The shift is left out of the row because it follows from the mask: it is the number of zero
  // bits below the lowest set bit.
  HexField field;
  uint8_t word;
  uint16_t mask;
};

// The layout is a file format: every field pinned to its word and bits.
const std::vector<NamedField> kLayout = {
    {"markerSide", kMarkerSide, 1, 0x0001},
    {"markerIsDetachment", kMarkerIsDetachment, 1, 0x0002},
    {"penaltyLevelS1", kPenaltyLevelS1, 1, 0x003C},
    {"outsideAreaMark", kOutsideAreaMark, 1, 0x0040},
    {"areaTerrainMark", kAreaTerrainMark, 1, 0x0080},
    {"control", kControl, 1, 0x0700},
    {"markerLevel", kMarkerLevel, 1, 0x1800},
    {"lightResidueMark", kLightResidueMark, 1, 0x2000},
    {"heavyResidueMark", kHeavyResidueMark, 1, 0x4000},
    {"lightCongestionMark", kLightCongestionMark, 1, 0x8000},
    {"heavyCongestionMark", kHeavyCongestionMark, 2, 0x0001},
    {"placementMark", kPlacementMark, 2, 0x0002},
    {"interdictZoneGroundS2", kInterdictZoneGroundS2, 2, 0x0004},
    {"interdictZoneAirS2", kInterdictZoneAirS2, 2, 0x0008},
    {"airInterdictS2", kAirInterdictS2, 2, 0x0020},
    {"airInterdictReducedS2", kAirInterdictReducedS2, 2, 0x0040},
    {"groundInterdictS2", kGroundInterdictS2, 2, 0x0080},
    {"groundInterdictReducedS2", kGroundInterdictReducedS2, 2, 0x0100},
    {"interdictZoneGroundS1", kInterdictZoneGroundS1, 2, 0x0400},
    {"interdictZoneAirS1", kInterdictZoneAirS1, 2, 0x0800},
    {"airInterdictS1", kAirInterdictS1, 2, 0x2000},
    {"airInterdictReducedS1", kAirInterdictReducedS1, 2, 0x4000},
    {"groundInterdictS1", kGroundInterdictS1, 2, 0x8000},
    {"groundInterdictReducedS1", kGroundInterdictReducedS1, 3, 0x0001},
    {"droppedDetachmentMark", kDroppedDetachmentMark, 3, 0x0004},
    {"pontoonHex", kPontoonHex, 3, 0x0008},
    {"penaltyLevelS2", kPenaltyLevelS2, 3, 0x00F0},
    {"battleFoughtMark", kBattleFoughtMark, 3, 0x0100},
    {"hqSupplyBits", kHqSupplyBits, 3, 0xFE00},
    {"unitHitCount", kUnitHitCount, 4, 0x0007},
    {"bombardCount", kBombardCount, 4, 0x0038},
    {"markerCountry", kMarkerCountry, 4, 0x01C0},
    {"terrain", kTerrain, 5, 0x000F},
    {"redraw", kRedraw, 5, 0x0010},
    {"selectedHighlight", kSelectedHighlight, 5, 0x0020},
    {"targetHighlight", kTargetHighlight, 5, 0x0040},
    {"strongPointHighlight", kStrongPointHighlight, 5, 0x0080},
    {"aiWorkMark", kAiWorkMark, 5, 0x0200},
    {"laneFlags", kLaneFlags, 5, 0xFC00},
    {"aiAttackTargetMark", kAiAttackTargetMark, 6, 0x0001},
    {"contentsDrawerMark6", kContentsDrawerMark6, 6, 0x0002},
    {"lesserRoad", kLesserRoad, 6, 0x0004},
    {"placeMarker", kPlaceMarker, 6, 0x0078},
    {"placeNamePriority", kPlaceNamePriority, 6, 0x0080},
    {"penaltyValueS2", kPenaltyValueS2, 6, 0xFF00},
    {"moveRouteArrow", kMoveRouteArrow, 7, 0x00FF},
    {"fringeS2", kFringeS2, 7, 0x0100},
    {"fringeS1", kFringeS1, 7, 0x0200},
    {"aiMark7", kAiMark7, 7, 0x0400},
    {"landingDropMarks", kLandingDropMarks, 7, 0x1800},
    {"minorRoad", kMinorRoad, 7, 0x2000},
    {"majorRoad", kMajorRoad, 7, 0x4000},
    {"railroad", kRailroad, 7, 0x8000},
    {"aiMarkValue", kAiMarkValue, 20, 0x0003},
    {"aiMarkFlags", kAiMarkFlags, 20, 0x7FFC},
    {"hqRangeMark", kHqRangeMark, 21, 0x00FF},
    {"infoOverlayPainted", kInfoOverlayPainted, 22, 0x0002},
    {"omaSide1Mark", kOmaSide1Mark, 22, 0x0004},
    {"moveRouteState", kMoveRouteState, 22, 0x0018},
    {"dimMark", kDimMark, 22, 0x0020},
    {"validTargetMark", kValidTargetMark, 22, 0x0040},
    {"overlayOutline", kOverlayOutline, 22, 0x0080},
    {"selectedHexMark", kSelectedHexMark, 22, 0x0100},
    {"inHqRangeMark", kInHqRangeMark, 22, 0x0200},
    {"aiOperationAreaMark", kAiOperationAreaMark, 22, 0x0400},
    {"bridgeActionMark", kBridgeActionMark, 22, 0x1800},
    {"captureScratchMark", kCaptureScratchMark, 22, 0x2000},
    {"replayCombatHexMark", kReplayCombatHexMark, 22, 0x4000},
    {"overlayAttackMark", kOverlayAttackMark, 22, 0x8000},
    {"mapMarkPairs", kMapMarkPairs, 23, 0x003F},
    {"editorMarks", kEditorMarks, 23, 0x00C0},
    {"contentsDrawerMark23", kContentsDrawerMark23, 23, 0x0100},
    {"omaPositionFlag", kOmaPositionFlag, 23, 0x0200},
    {"aiMark23", kAiMark23, 23, 0x0400},
    {"hqSpreadAllowed", kHqSpreadAllowed, 23, 0x0800},
    {"routeSightingMark", kRouteSightingMark, 23, 0x3000},
    {"supplyZone", kSupplyZone, 23, 0xC000},
    {"nearestEnemyDistance", kNearestEnemyDistance, 24, 0x00FF},
    {"penaltyValueS1", kPenaltyValueS1, 24, 0xFF00},
    {"areaNumber", kAreaNumber, 26, 0x000E},
    {"bombardTarget", kBombardTarget, 26, 0x0010},
    {"omaNumber", kOmaNumber, 26, 0x01E0},
    {"bombardOutOfReach", kBombardOutOfReach, 26, 0x0200},
    {"bombardClearedBits", kBombardClearedBits, 26, 0x0C00},
    {"routeExcluded", kRouteExcluded, 27, 0x0001},
    {"routeArrow", kRouteArrow, 27, 0x01FE},
    {"terrainTableBits27", kTerrainTableBits27, 27, 0x0E00},
    {"arrivalMarker", kArrivalMarker, 27, 0xF000},
};

// Gives a background against which a stray write shows. A cell of zeros reveals bits set by
// mistake, and a cell of ones reveals bits cleared by mistake.
HexCell filledCell(uint16_t pattern) {
  HexCell cell;
  cell.words.fill(pattern);
  return cell;
}

// Every word except `word` still holds `pattern`.
void expectOtherWordsUntouched(const HexCell& cell, uint8_t word, uint16_t pattern) {
  // The written word is skipped because its expected value depends on the field, so the caller
  // compares that one itself.
  for (size_t i = 0; i < cell.words.size(); ++i) {
    if (i == word) continue;
    EXPECT_EQ(cell.words[i], pattern) << "word " << i;
  }
}

// Compares each constant with its row. For penaltyLevelS1 the mask 0x003C has two zero bits at the
// bottom, so its shift must be 2.
TEST(HexCellTest, FieldsSitOnTheirWordAndBits) {
  for (const auto& entry : kLayout) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.field.word, entry.word);
    EXPECT_EQ(entry.field.mask, entry.mask);
    EXPECT_EQ(entry.field.shift, std::countr_zero(entry.mask));
  }
}

// A shared bit would let a write to one field change another. Starting b at a + 1 visits each pair
// once and keeps a field from being compared with itself.
TEST(HexCellTest, NamedFieldsOfOneWordDoNotOverlap) {
  for (size_t a = 0; a < kLayout.size(); ++a) {
    for (size_t b = a + 1; b < kLayout.size(); ++b) {
      // The same bits in different words are no conflict: markerSide and heavyCongestionMark both
      // use 0x0001, but in words 1 and 2.
      if (kLayout[a].field.word != kLayout[b].field.word) continue;
      EXPECT_EQ(kLayout[a].field.mask & kLayout[b].field.mask, 0) << kLayout[a].name << " / " << kLayout[b].name;
    }
  }
}

// Writes the largest value, then 0, then 1 into the same cell, so each write must replace what the
// one before it left. With mask 0x003C over 0x5AC3 the word goes to 0x5AFF, back to 0x5AC3, then
// to 0x5AC7.
TEST(HexCellTest, SettingAFieldLeavesEveryOtherBitUntouched) {
  // The last two patterns are complements of each other, as are the first two, so each bit is
  // tried over both a 0 and a 1. The mixed pair also gives neighbouring bits different values.
  for (const uint16_t pattern : {uint16_t{0x0000}, uint16_t{0xFFFF}, uint16_t{0x5AC3}, uint16_t{0xA53C}}) {
    for (const auto& entry : kLayout) {
      SCOPED_TRACE(entry.name + " over " + std::to_string(pattern));
      // The largest value the field can hold, found by moving the mask down to bit 0: 0x003C >> 2
      // is 0x000F, so a four-bit field reads back 15 after 0xFFFF is written.
      const uint16_t widest = static_cast<uint16_t>(entry.mask >> entry.field.shift);

      HexCell cell = filledCell(pattern);
      setHexField(cell, entry.field, 0xFFFF);  // cut to the field's width
      EXPECT_EQ(cell.words[entry.word], pattern | entry.mask);
      EXPECT_EQ(hexField(cell, entry.field), widest);
      expectOtherWordsUntouched(cell, entry.word, pattern);

      // The field is all ones at this point, so writing 0 proves that old bits are cleared and not
      // merely combined with the new value.
      setHexField(cell, entry.field, 0);
      EXPECT_EQ(cell.words[entry.word], pattern & ~entry.mask);
      EXPECT_EQ(hexField(cell, entry.field), 0);

      // The lowest bit of the value lands on the field's lowest bit.
      setHexField(cell, entry.field, 1);
      // A mask ANDed with its own negative keeps just its lowest set bit: 0x003C gives 0x0004, and
      // 0xFF00 gives 0x0100.
      EXPECT_EQ(cell.words[entry.word], (pattern & ~entry.mask) | (entry.mask & -entry.mask));
      expectOtherWordsUntouched(cell, entry.word, pattern);
    }
  }
}

// Pins the stored numbers as well as the names: with the field starting at bit 8, 0x0300 is the
// value 3 and 0x0400 is the value 4.
TEST(HexCellTest, ControlValuesOfHexesTakenThisTurn) {
  HexCell cell = filledCell(0);
  setHexField(cell, kControl, kControlTakenBySide2);
  EXPECT_EQ(cell.words[kControlWord], 0x0300);
  // Written over the earlier 3 on purpose. If the old bits stayed, 3 | 4 would leave 7 and the
  // word would read 0x0700.
  setHexField(cell, kControl, kControlTakenBySide1);
  EXPECT_EQ(cell.words[kControlWord], 0x0400);
  EXPECT_NE(hexField(cell, kControl), kControlSide1);
  EXPECT_NE(hexField(cell, kControl), kControlSide2);
}

// Like NamedField, but for fields that a function builds from an index. The expected word and mask
// are worked out from that index in the test.
struct IndexedFieldCase {
  std::string name;
  HexField field;
  uint8_t word;
  uint16_t mask;
};

// Collects the cases from three loops first, then puts them all through the same checks.
TEST(HexCellTest, IndexedFieldsFollowTheirIndex) {
  std::vector<IndexedFieldCase> cases;
  for (int country = 0; country < kSupplyCountryCount; ++country) {
    const auto suffix = std::to_string(country);
    // Each country has two bits in word 0, so country 2 owns bits 4 and 5, mask 0x0030.
    cases.push_back({"supply " + suffix, supplyLevelField(country), 0, static_cast<uint16_t>(3u << (2 * country))});
    // One bit for each country, starting at bit 9: country 0 has 0x0200 and country 6 has 0x8000.
    // Together those seven bits are the 0xFE00 that kLayout lists as hqSupplyBits.
    cases.push_back({"hq supply " + suffix, hqSupplyField(country), 3, static_cast<uint16_t>(1u << (9 + country))});
  }
  // Lanes count from 1, not 0. Lane 1 is bit 10 and lane 6 is bit 15, which makes up the 0xFC00 of
  // laneFlags.
  for (int lane = 1; lane <= kLaneCount; ++lane) {
    cases.push_back({"lane " + std::to_string(lane), laneFlagField(lane), 5, static_cast<uint16_t>(1u << (9 + lane))});
  }
  // Each direction has a word of its own, 8 + direction, and the same mask means the same thing in
  // each of them. The three masks tried are bit 0, bit 8 and bit 14.
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const auto suffix = std::to_string(direction);
    cases.push_back(
        {"river " + suffix, hexsideField(direction, kMinorRiver), static_cast<uint8_t>(8 + direction), 0x0001});
    cases.push_back({"lesser road " + suffix, hexsideField(direction, kLesserRoadSide),
                     static_cast<uint8_t>(8 + direction), 0x0100});
    cases.push_back({"combat rule " + suffix, hexsideField(direction, kBridgeCombatRule),
                     static_cast<uint8_t>(8 + direction), 0x4000});
  }
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.field.word, entry.word);
    EXPECT_EQ(entry.field.mask, entry.mask);
    // The background has a mix of set and clear bits, so the OR below is a real change for many
    // masks: country 1, mask 0x000C, turns 0x1234 into 0x123C.
    HexCell cell = filledCell(0x1234);
    setHexField(cell, entry.field, 0xFFFF);
    EXPECT_EQ(cell.words[entry.word], 0x1234 | entry.mask);
    expectOtherWordsUntouched(cell, entry.word, 0x1234);
  }
}

// The list is in bit order, so the position of a mask is its bit number: kMinorRiver is bit 0,
// kBridge is bit 5 and kBridgeCombatRule is bit 14. Reordering the list breaks the check.
TEST(HexCellTest, HexsideMasksAreTheSideBits) {
  const std::vector<uint16_t> masks = {
      kMinorRiver,   kMajorRiver,    kMinorRoadSide,    kMajorRoadSide,      kRailroadSide,
      kBridge,       kBridgeBlown,   kPontoon,          kLesserRoadSide,     kCliff,
      kBridgeHidden, kBridgeMayBlow, kBridgeUnblowable, kBridgeUnrepairable, kBridgeCombatRule};
  for (size_t bit = 0; bit < masks.size(); ++bit) EXPECT_EQ(masks[bit], 1u << bit) << "bit " << bit;
}

// Uses two neighbouring countries, whose bit pairs touch. Full is 3 in bits 4 and 5 (0x0030),
// limited is 1 in bits 6 and 7 (0x0040), and country 1 just below must still read as none.
TEST(HexCellTest, SupplyLevelOfOneCountryLeavesTheOthers) {
  HexCell cell = filledCell(0);
  setHexField(cell, supplyLevelField(2), kSupplyFull);
  setHexField(cell, supplyLevelField(3), kSupplyLimited);
  EXPECT_EQ(cell.words[kSupplyBitsWord], 0x0030 | 0x0040);
  EXPECT_EQ(hexField(cell, supplyLevelField(2)), kSupplyFull);
  EXPECT_EQ(hexField(cell, supplyLevelField(3)), kSupplyLimited);
  EXPECT_EQ(hexField(cell, supplyLevelField(1)), kSupplyNone);
}

// A bad index must yield a field that is harmless to use, so callers need not check it first. The
// last entry has a good direction but a mask of two sides at once, which is refused in the same
// way.
TEST(HexCellTest, OutOfRangeIndexesReadZeroAndWriteNothing) {
  const std::vector<HexField> fields = {
      supplyLevelField(-1), supplyLevelField(7),       hqSupplyField(7),         laneFlagField(0),
      laneFlagField(7),     hexsideField(-1, kBridge), hexsideField(6, kBridge), hexsideField(0, kBridge | kPontoon)};
  for (const HexField& field : fields) {
    for (const uint16_t pattern : {uint16_t{0x0000}, uint16_t{0xFFFF}}) {
      HexCell cell = filledCell(pattern);
      EXPECT_EQ(hexField(cell, field), 0);
      // Writes the inverse of the background, so a write that reached even one bit would change
      // the cell.
      setHexField(cell, field, static_cast<uint16_t>(~pattern));
      EXPECT_EQ(cell.words, filledCell(pattern).words);
    }
  }
}

// Slots 0 to 3 are words 14 to 17. An empty slot is -1, stored as 0xFFFF, so a zero-filled cell
// does not have empty slots: it reads as index 0 in each of them.
TEST(HexCellTest, UnitSlotsHoldSignedIndexes) {
  HexCell cell = filledCell(0);
  for (int slot = 0; slot < kUnitSlotCount; ++slot) setUnitSlot(cell, slot, kNoIndex);
  // 517 is 0x0205, which needs more than one byte, so a slot cut to eight bits would read back 5.
  setUnitSlot(cell, 2, 517);
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    EXPECT_EQ(unitSlot(cell, slot), slot == 2 ? 517 : -1) << "slot " << slot;
    EXPECT_EQ(cell.words[14 + slot], slot == 2 ? 517 : 0xFFFF) << "slot " << slot;
  }

  // A fifth unit has no slot.
  const HexCell before = cell;
  // Without a range check, slot 4 would land in word 18, which holds the top unit, and slot -1 in
  // word 13, which belongs to direction 5.
  setUnitSlot(cell, 4, 9);
  setUnitSlot(cell, -1, 9);
  EXPECT_EQ(cell.words, before.words);
  EXPECT_EQ(unitSlot(cell, 4), kNoIndex);
}

// These three values each take a whole word, at 18, 19 and 25. Two are set to -1 and one to 40,
// which shows both that the sign survives and that the setters do not write each other's word.
TEST(HexCellTest, TopUnitStrongPointAndSupplySourceWords) {
  HexCell cell = filledCell(0);
  setTopUnit(cell, kNoIndex);
  setStrongPoint(cell, 40);
  setSupplySource(cell, kNoIndex);
  EXPECT_EQ(topUnit(cell), -1);
  EXPECT_EQ(strongPoint(cell), 40);
  EXPECT_EQ(supplySource(cell), -1);
  EXPECT_EQ(cell.words[18], 0xFFFF);
  EXPECT_EQ(cell.words[19], 40);
  EXPECT_EQ(cell.words[25], 0xFFFF);
}

}  // namespace
