/*
 * Keeps the bridge and pontoon bits in the map's hexside words in step with the bridge and unit
 * records, and finds a bridge by either of its ends. The records are the source:
 * recomputeBridgeHexsides wipes the derived bits and sets them anew, so a change to a bridge's
 * state or a unit's pontoon reaches those bits only when it runs. The lookups read the bridge list
 * itself and do not depend on the bits.
 */
#include "rules/map/bridges/bridge_hexsides.h"

#include <vector>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

// These are the bits wiped before each rebuild. River and cliff bits share the words and must stay
// out of this mask; a derived bit left out of it would stay set after its cause has gone.
constexpr uint16_t kDerivedHexsideBits = kBridge | kBridgeBlown | kPontoon | kBridgeHidden | kBridgeMayBlow |
                                         kBridgeUnblowable | kBridgeUnrepairable | kBridgeCombatRule;

uint16_t bridgeHexsideBits(const BridgeRecord& bridge) {
  uint16_t bits = kBridge;
  if (bridge.bridgeCombat != 0) bits |= kBridgeCombatRule;
  if (bridge.blowChance == 0) bits |= kBridgeUnblowable;
  if (bridge.cannotRepair != 0) bits |= kBridgeUnrepairable;
  // This depends on the side to move, so after a change of side the bit is out of date until the
  // next rebuild.
  if (bridge.ownerSide != gameState().sideToMove && bridge.captureTested == 0 && bridge.onCapture != 0) {
    bits |= kBridgeMayBlow;
  }
  if (bridge.suppressGraphic != 0) bits |= kBridgeHidden;
  if (bridge.blown != 0) bits |= kBridgeBlown;
  return bits;
}

void markHexside(HexCell* cell, int direction, uint16_t bits) {
  if (cell == nullptr || !isHexsideDirection(direction)) return;
  // Bits are added, not assigned, so the river bits and other marks on the side survive.
  cell->words[static_cast<size_t>(kHexsidesWord + direction)] |= bits;
}

void markBridge(const BridgeRecord& bridge) {
  HexCell* firstEnd = hexWithColumnAndRow(bridge.endColumn, bridge.endRow);
  // A missing first end drops the whole bridge, its second end included.
  if (firstEnd == nullptr) return;
  const uint16_t bits = bridgeHexsideBits(bridge);
  markHexside(firstEnd, bridge.hexside, bits);
  markHexside(hexUnlessUnplaced(bridge.endColumn2, bridge.endRow2), bridge.hexside2, bits);
}

bool hasLaidPontoon(const UnitRecord& unit) {
  return unit.withdrawn == 0 && unit.onMap != 0 && unit.unitType == kUnitTypeSupport &&
         unit.supportAction == kSupportActionPontoons && unit.pontoonLaid != 0;
}

// A pontoon toward a hex beyond the map's edge spans nothing and is not marked.
void markPontoon(const UnitRecord& unit) {
  HexCell* unitHex = hexWithColumnAndRow(unit.column, unit.row);
  if (unitHex == nullptr) return;
  const int direction = unit.pontoonHexside;
  int16_t column = unit.column;
  int16_t row = unit.row;
  // column and row start at the unit's hex and are moved by stepHex to the hex across the side.
  if (stepHex(column, row, direction, 1) == 0) return;
  HexCell* acrossHex = hexAt(gameDatabase().hexMap, column, row);
  if (acrossHex == nullptr) return;
  setHexField(*unitHex, kPontoonHex, 1);
  setHexField(*acrossHex, kPontoonHex, 1);
  markHexside(unitHex, direction, kPontoon);
  markHexside(acrossHex, oppositeDirection(static_cast<HexDirection>(direction)), kPontoon);
}

bool hasEnd(int column, int row, int direction, int endColumn, int endRow, int endDirection) {
  return column == endColumn && row == endRow && direction == endDirection;
}

// The first bridge with an end at (column, row) facing `direction`; with
// placedOnly, bridges whose first end lacks a column or a row are passed by.
int16_t bridgeAt(int column, int row, int direction, bool placedOnly) {
  // Unplaced ends sit at (0, 0); nothing is found there.
  if (column == 0 && row == 0) return kNoIndex;
  const std::vector<BridgeRecord>& bridges = gameDatabase().bridges;
  for (size_t index = 0; index < bridges.size(); ++index) {
    const BridgeRecord& bridge = bridges[index];
    // A 0 in either coordinate rules the bridge out here, even when its second end would match.
    if (placedOnly && (bridge.endColumn == 0 || bridge.endRow == 0)) continue;
    if (hasEnd(column, row, direction, bridge.endColumn, bridge.endRow, bridge.hexside) ||
        hasEnd(column, row, direction, bridge.endColumn2, bridge.endRow2, bridge.hexside2)) {
      // If two bridges share an end, the one earlier in the list is found.
      return static_cast<int16_t>(index);
    }
  }
  return kNoIndex;
}

}  // namespace

void recomputeBridgeHexsides(bool clearOnly) {
  forEachMapCell([](HexCell& cell) {
    setHexField(cell, kPontoonHex, 0);
    for (int direction = 0; direction < kHexsideCount; ++direction) {
      cell.words[static_cast<size_t>(kHexsidesWord + direction)] &= static_cast<uint16_t>(~kDerivedHexsideBits);
    }
  });
  if (clearOnly) return;
  for (const BridgeRecord& bridge : gameDatabase().bridges) markBridge(bridge);
  for (const UnitRecord& unit : gameDatabase().units) {
    if (hasLaidPontoon(unit)) markPontoon(unit);
  }
}

int16_t findBridgeAtHexside(int column, int row, int direction) { return bridgeAt(column, row, direction, false); }

int16_t bridgeIndexAtHexside(int column, int row, int direction) { return bridgeAt(column, row, direction, true); }

}  // namespace vostrel
