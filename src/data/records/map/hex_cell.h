#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vostrel {

// One hex of the map: 29 little-endian 16-bit words. The words are stored in
// terrain tables, saved games and undo snapshots exactly as laid out here, so
// word and bit numbers must not move.
struct HexCell {
  std::array<uint16_t, 29> words{};

  friend bool operator==(const HexCell&, const HexCell&) = default;
};
static_assert(sizeof(HexCell) == 58);
static_assert(std::is_trivially_copyable_v<HexCell>);

// The map, indexed [column][row].
using HexMap = std::vector<std::vector<HexCell>>;

// A run of bits inside one word of a cell.
struct HexField {
  uint8_t word = 0;
  uint16_t mask = 0;
  uint8_t shift = 0;
};

// Reads as 0 and ignores writes: what an out-of-range index gives.
constexpr HexField kNoHexField{};

constexpr HexField hexBits(uint8_t word, int firstBit, int bitCount) {
  return {word, static_cast<uint16_t>(((1u << bitCount) - 1u) << firstBit), static_cast<uint8_t>(firstBit)};
}

constexpr uint16_t hexField(const HexCell& cell, HexField field) {
  return static_cast<uint16_t>((cell.words[field.word] & field.mask) >> field.shift);
}

// Stores `value` (cut to the field's width); the other bits of the word keep their values.
constexpr void setHexField(HexCell& cell, HexField field, uint16_t value) {
  uint16_t& word = cell.words[field.word];
  word = static_cast<uint16_t>((word & ~field.mask) | ((value << field.shift) & field.mask));
}

// Word indexes.
constexpr uint8_t kSupplyBitsWord = 0;
constexpr uint8_t kControlWord = 1;
constexpr uint8_t kInterdictionWord = 2;
constexpr uint8_t kMarkWord3 = 3;
constexpr uint8_t kBombardWord = 4;
constexpr uint8_t kTerrainWord = 5;
constexpr uint8_t kRoadWord = 6;
constexpr uint8_t kRoadWord2 = 7;
constexpr uint8_t kHexsidesWord = 8;    // six words, one per direction
constexpr uint8_t kUnitSlotsWord = 14;  // four words
constexpr uint8_t kTopUnitWord = 18;
constexpr uint8_t kStrongPointWord = 19;
constexpr uint8_t kAiMarkWord = 20;
constexpr uint8_t kHqRangeWord = 21;
constexpr uint8_t kMarkWord22 = 22;
constexpr uint8_t kMarkWord23 = 23;
constexpr uint8_t kEnemyDistanceWord = 24;
constexpr uint8_t kSupplySourceWord = 25;
constexpr uint8_t kMarkWord26 = 26;
constexpr uint8_t kMarkWord27 = 27;
constexpr uint8_t kAiWord28 = 28;

// w0: two supply bits per country.
constexpr int kSupplyCountryCount = 7;
constexpr uint16_t kSupplyNone = 0;
constexpr uint16_t kSupplyLimited = 1;  // supplied, but no replacements
constexpr uint16_t kSupplyFull = 3;

// The `SupplyLevel` of country 0..6.
constexpr HexField supplyLevelField(int country) {
  if (country < 0 || country >= kSupplyCountryCount) return kNoHexField;
  return hexBits(kSupplyBitsWord, 2 * country, 2);
}

// w1
constexpr HexField kMarkerSide = hexBits(kControlWord, 0, 1);          // 0 side 1, 1 side 2
constexpr HexField kMarkerIsDetachment = hexBits(kControlWord, 1, 1);  // else a minefield
constexpr HexField kPenaltyLevelS1 = hexBits(kControlWord, 2, 4);
constexpr HexField kOutsideAreaMark = hexBits(kControlWord, 6, 1);
constexpr HexField kAreaTerrainMark = hexBits(kControlWord, 7, 1);
constexpr HexField kControl = hexBits(kControlWord, 8, 3);
constexpr HexField kMarkerLevel = hexBits(kControlWord, 11, 2);  // 0 no marker
constexpr HexField kLightResidueMark = hexBits(kControlWord, 13, 1);
constexpr HexField kHeavyResidueMark = hexBits(kControlWord, 14, 1);
constexpr HexField kLightCongestionMark = hexBits(kControlWord, 15, 1);

// Values of `control`. A hex taken this turn is held by neither side until the change of side.
constexpr uint16_t kControlNone = 0;
constexpr uint16_t kControlSide1 = 1;
constexpr uint16_t kControlSide2 = 2;
constexpr uint16_t kControlTakenBySide2 = 3;
constexpr uint16_t kControlTakenBySide1 = 4;

// w2
constexpr HexField kHeavyCongestionMark = hexBits(kInterdictionWord, 0, 1);
constexpr HexField kPlacementMark = hexBits(kInterdictionWord, 1, 1);
constexpr HexField kInterdictZoneGroundS2 = hexBits(kInterdictionWord, 2, 1);
constexpr HexField kInterdictZoneAirS2 = hexBits(kInterdictionWord, 3, 1);
constexpr HexField kAirInterdictS2 = hexBits(kInterdictionWord, 5, 1);
constexpr HexField kAirInterdictReducedS2 = hexBits(kInterdictionWord, 6, 1);
constexpr HexField kGroundInterdictS2 = hexBits(kInterdictionWord, 7, 1);
constexpr HexField kGroundInterdictReducedS2 = hexBits(kInterdictionWord, 8, 1);
constexpr HexField kInterdictZoneGroundS1 = hexBits(kInterdictionWord, 10, 1);
constexpr HexField kInterdictZoneAirS1 = hexBits(kInterdictionWord, 11, 1);
constexpr HexField kAirInterdictS1 = hexBits(kInterdictionWord, 13, 1);
constexpr HexField kAirInterdictReducedS1 = hexBits(kInterdictionWord, 14, 1);
constexpr HexField kGroundInterdictS1 = hexBits(kInterdictionWord, 15, 1);

// w3
constexpr HexField kGroundInterdictReducedS1 = hexBits(kMarkWord3, 0, 1);
constexpr HexField kDroppedDetachmentMark = hexBits(kMarkWord3, 2, 1);
constexpr HexField kPontoonHex = hexBits(kMarkWord3, 3, 1);
constexpr HexField kPenaltyLevelS2 = hexBits(kMarkWord3, 4, 4);
constexpr HexField kBattleFoughtMark = hexBits(kMarkWord3, 8, 1);
constexpr HexField kHqSupplyBits = hexBits(kMarkWord3, 9, 7);

// Set when country 0..6's supply on the hex came from a headquarters.
constexpr HexField hqSupplyField(int country) {
  if (country < 0 || country >= kSupplyCountryCount) return kNoHexField;
  return hexBits(kMarkWord3, 9 + country, 1);
}

// w4
constexpr HexField kUnitHitCount = hexBits(kBombardWord, 0, 3);
constexpr HexField kBombardCount = hexBits(kBombardWord, 3, 3);
constexpr HexField kMarkerCountry = hexBits(kBombardWord, 6, 3);

// w5
constexpr HexField kTerrain = hexBits(kTerrainWord, 0, 4);  // 0: not part of the map
constexpr HexField kRedraw = hexBits(kTerrainWord, 4, 1);
constexpr HexField kSelectedHighlight = hexBits(kTerrainWord, 5, 1);
constexpr HexField kTargetHighlight = hexBits(kTerrainWord, 6, 1);
constexpr HexField kStrongPointHighlight = hexBits(kTerrainWord, 7, 1);
constexpr HexField kAiWorkMark = hexBits(kTerrainWord, 9, 1);
constexpr HexField kLaneFlags = hexBits(kTerrainWord, 10, 6);

constexpr int kLaneCount = 6;

// Membership of lane 1..6.
constexpr HexField laneFlagField(int lane) {
  if (lane < 1 || lane > kLaneCount) return kNoHexField;
  return hexBits(kTerrainWord, 9 + lane, 1);
}

// w6
constexpr HexField kAiAttackTargetMark = hexBits(kRoadWord, 0, 1);
constexpr HexField kContentsDrawerMark6 = hexBits(kRoadWord, 1, 1);  // read when drawing, set by no rule
constexpr HexField kLesserRoad = hexBits(kRoadWord, 2, 1);
constexpr HexField kPlaceMarker = hexBits(kRoadWord, 3, 4);  // town marker + 1, 0 none
constexpr HexField kPlaceNamePriority = hexBits(kRoadWord, 7, 1);
constexpr HexField kPenaltyValueS2 = hexBits(kRoadWord, 8, 8);

// w7
constexpr HexField kMoveRouteArrow = hexBits(kRoadWord2, 0, 8);
constexpr HexField kFringeS2 = hexBits(kRoadWord2, 8, 1);
constexpr HexField kFringeS1 = hexBits(kRoadWord2, 9, 1);
constexpr HexField kAiMark7 = hexBits(kRoadWord2, 10, 1);
constexpr HexField kLandingDropMarks = hexBits(kRoadWord2, 11, 2);
// The two halves of `kLandingDropMarks`: a drop zone of that side was placed
// on the hex by the player this phase.
constexpr HexField kDropZonePlacedAllied = hexBits(kRoadWord2, 11, 1);
constexpr HexField kDropZonePlacedAxis = hexBits(kRoadWord2, 12, 1);
constexpr HexField kMinorRoad = hexBits(kRoadWord2, 13, 1);
constexpr HexField kMajorRoad = hexBits(kRoadWord2, 14, 1);
constexpr HexField kRailroad = hexBits(kRoadWord2, 15, 1);

// w8-w13: bits of the hexside word for direction d, the side shared with neighbour d.
constexpr uint16_t kMinorRiver = 1u << 0;
constexpr uint16_t kMajorRiver = 1u << 1;
constexpr uint16_t kMinorRoadSide = 1u << 2;
constexpr uint16_t kMajorRoadSide = 1u << 3;
constexpr uint16_t kRailroadSide = 1u << 4;
constexpr uint16_t kBridge = 1u << 5;
constexpr uint16_t kBridgeBlown = 1u << 6;
constexpr uint16_t kPontoon = 1u << 7;
constexpr uint16_t kLesserRoadSide = 1u << 8;
constexpr uint16_t kCliff = 1u << 9;
constexpr uint16_t kBridgeHidden = 1u << 10;
constexpr uint16_t kBridgeMayBlow = 1u << 11;
constexpr uint16_t kBridgeUnblowable = 1u << 12;
constexpr uint16_t kBridgeUnrepairable = 1u << 13;
constexpr uint16_t kBridgeCombatRule = 1u << 14;

constexpr int kHexsideCount = 6;

constexpr bool isHexsideDirection(int direction) { return direction >= 0 && direction < kHexsideCount; }

// The whole word of the side in direction 0..5, which the caller keeps in range.
constexpr uint16_t hexsideBits(const HexCell& cell, int direction) {
  return cell.words[static_cast<size_t>(kHexsidesWord + direction)];
}

// One hexside bit (a single-bit mask above) of the side in direction 0..5.
constexpr HexField hexsideField(int direction, uint16_t bit) {
  if (direction < 0 || direction >= kHexsideCount || !std::has_single_bit(bit)) return kNoHexField;
  return hexBits(static_cast<uint8_t>(kHexsidesWord + direction), std::countr_zero(bit), 1);
}

// w20
constexpr HexField kAiMarkValue = hexBits(kAiMarkWord, 0, 2);
constexpr HexField kAiMarkFlags = hexBits(kAiMarkWord, 2, 13);

// w21
constexpr HexField kHqRangeMark = hexBits(kHqRangeWord, 0, 8);

// w22
constexpr HexField kInfoOverlayPainted = hexBits(kMarkWord22, 1, 1);
constexpr HexField kOmaSide1Mark = hexBits(kMarkWord22, 2, 1);
constexpr HexField kMoveRouteState = hexBits(kMarkWord22, 3, 2);
constexpr HexField kDimMark = hexBits(kMarkWord22, 5, 1);
constexpr HexField kValidTargetMark = hexBits(kMarkWord22, 6, 1);
constexpr HexField kOverlayOutline = hexBits(kMarkWord22, 7, 1);
constexpr HexField kSelectedHexMark = hexBits(kMarkWord22, 8, 1);
constexpr HexField kInHqRangeMark = hexBits(kMarkWord22, 9, 1);
constexpr HexField kAiOperationAreaMark = hexBits(kMarkWord22, 10, 1);
constexpr HexField kBridgeActionMark = hexBits(kMarkWord22, 11, 2);
constexpr HexField kCaptureScratchMark = hexBits(kMarkWord22, 13, 1);
constexpr HexField kReplayCombatHexMark = hexBits(kMarkWord22, 14, 1);
constexpr HexField kOverlayAttackMark = hexBits(kMarkWord22, 15, 1);

// w23
constexpr HexField kMapMarkPairs = hexBits(kMarkWord23, 0, 6);  // kept from the terrain table
constexpr HexField kEditorMarks = hexBits(kMarkWord23, 6, 2);
constexpr HexField kContentsDrawerMark23 = hexBits(kMarkWord23, 8, 1);  // kept from the terrain table
constexpr HexField kOmaPositionFlag = hexBits(kMarkWord23, 9, 1);
constexpr HexField kAiMark23 = hexBits(kMarkWord23, 10, 1);
constexpr HexField kHqSpreadAllowed = hexBits(kMarkWord23, 11, 1);
constexpr HexField kRouteSightingMark = hexBits(kMarkWord23, 12, 2);
constexpr HexField kSupplyZone = hexBits(kMarkWord23, 14, 2);

// w24
constexpr HexField kNearestEnemyDistance = hexBits(kEnemyDistanceWord, 0, 8);
constexpr HexField kPenaltyValueS1 = hexBits(kEnemyDistanceWord, 8, 8);

// w26
constexpr HexField kAreaNumber = hexBits(kMarkWord26, 1, 3);
constexpr HexField kBombardTarget = hexBits(kMarkWord26, 4, 1);
constexpr HexField kOmaNumber = hexBits(kMarkWord26, 5, 4);
constexpr HexField kBombardOutOfReach = hexBits(kMarkWord26, 9, 1);
constexpr HexField kBombardClearedBits = hexBits(kMarkWord26, 10, 2);  // cleared with the bombard marks

// w27
constexpr HexField kRouteExcluded = hexBits(kMarkWord27, 0, 1);
constexpr HexField kRouteArrow = hexBits(kMarkWord27, 1, 8);
constexpr HexField kTerrainTableBits27 = hexBits(kMarkWord27, 9, 3);  // kept from the terrain table
constexpr HexField kArrivalMarker = hexBits(kMarkWord27, 12, 4);

// Index words (w14-w19, w25) hold signed list indexes; -1 means none.
constexpr int16_t kNoIndex = -1;
constexpr int kUnitSlotCount = 4;

constexpr int16_t indexWord(const HexCell& cell, uint8_t word) { return static_cast<int16_t>(cell.words[word]); }

constexpr void setIndexWord(HexCell& cell, uint8_t word, int16_t index) {
  cell.words[word] = static_cast<uint16_t>(index);
}

// Slot 0..3; any other slot reads as none and is not written.
constexpr int16_t unitSlot(const HexCell& cell, int slot) {
  if (slot < 0 || slot >= kUnitSlotCount) return kNoIndex;
  return indexWord(cell, static_cast<uint8_t>(kUnitSlotsWord + slot));
}

constexpr void setUnitSlot(HexCell& cell, int slot, int16_t unit) {
  if (slot < 0 || slot >= kUnitSlotCount) return;
  setIndexWord(cell, static_cast<uint8_t>(kUnitSlotsWord + slot), unit);
}

constexpr int16_t topUnit(const HexCell& cell) { return indexWord(cell, kTopUnitWord); }
constexpr void setTopUnit(HexCell& cell, int16_t unit) { setIndexWord(cell, kTopUnitWord, unit); }

constexpr int16_t strongPoint(const HexCell& cell) { return indexWord(cell, kStrongPointWord); }
constexpr void setStrongPoint(HexCell& cell, int16_t index) { setIndexWord(cell, kStrongPointWord, index); }

constexpr int16_t supplySource(const HexCell& cell) { return indexWord(cell, kSupplySourceWord); }
constexpr void setSupplySource(HexCell& cell, int16_t index) { setIndexWord(cell, kSupplySourceWord, index); }

}  // namespace vostrel
