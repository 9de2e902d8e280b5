#include "ai/cards/card_attack.h"

#include <algorithm>

#include "ai/attacks/attack_choice.h"
#include "ai/cards/card_state.h"
#include "ai/matrices/attack_matrix.h"
#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"

namespace vostrel {

namespace {

// A neighbour looked at around an area hex: on the map, with terrain, held
// by a side and not given up as a target.
const HexCell* cardAttackCountingNeighbour(const NeighbourHex& neighbour) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
  if (cell == nullptr || hexField(*cell, kTerrain) == 0 || hexField(*cell, kControl) == 0) return nullptr;
  return hexField(*cell, kAiMark23) != 0 ? nullptr : cell;
}

// The latest matrix position among the area hex's candidates, -1 none.
int16_t cardAttackBestAround(const AiAreaHex& hex, int16_t lookAround) {
  int16_t best = findAttackMatrixEntryIndex(hex.column, hex.row);
  if (lookAround == 0) return best;
  NeighbourList neighbours;
  listNeighbourHexes(hex.column, hex.row, neighbours);
  bool bordersArea = false;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = cardAttackCountingNeighbour(neighbour);
    if (cell == nullptr) continue;
    bordersArea = bordersArea || hexField(*cell, kAiWorkMark) != 0;
    best = std::max(best, findAttackMatrixEntryIndex(neighbour.column, neighbour.row));
  }
  return bordersArea ? best : static_cast<int16_t>(-1);
}

// Whether the entry's odds reach what the card asks for, or the table's own
// least odds for the computer when the card asks for none.
bool cardAttackOddsSuffice(const AttackMatrixEntry& entry, const AiOperationRecord& card) {
  const CrtRecord* table = recordAt(gameDatabase().crts, entry.tableIndex);
  if (table == nullptr || entry.oddsLevel >= kCrtOddsLevels) return false;
  const int needed = card.minimumAttackOdds != 0 ? card.minimumAttackOdds : table->minimumOdds;
  return needed <= table->columnOdds[entry.oddsLevel];
}

}  // namespace

int16_t attackFromCardArea(int16_t lookAround, int16_t probe) {
  AiCardState& state = aiCardState();
  const AiOperationRecord* card = currentCardRecord();
  if (card == nullptr) return 0;
  setRegionOperation(state.cardIndex);
  if (state.cardType == kCardRegionalAttackAndClear) restrictAttackersToRegion();
  // The matrix's own marks of the last build are cleared; the card's stay.
  markUnitsLeftOutOfCard(card->countrySelection != 0);
  keepCardUnitMarks();
  buildAttackMatrix(1, state.cardCountry, probe != 0 ? 1 : 0, state.cardTargetRule > 0 ? 1 : 0);

  int16_t best = -1;
  for (const AiAreaHex& hex : card->areaHexes) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr || hexField(*cell, kAiMark23) != 0) continue;
    best = std::max(best, cardAttackBestAround(hex, lookAround));
  }
  const AttackMatrixEntry* entry = recordAt(attackMatrix(), best);
  if (entry == nullptr || !cardAttackOddsSuffice(*entry, *card)) return 0;

  setSpecialAttackUnitsRule(card->specialAttackUnits);
  if (startAttackMatrixEntry(best) == 0) return 0;
  ++state.cardAttackCount;
  return 1;
}

}  // namespace vostrel
