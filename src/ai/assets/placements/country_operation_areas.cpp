/*
 * Rebuilds the map's operation-area marks for the acting country. One pass clears the work mark
 * and flag word across the play area, then the area hexes of each matching formation's operation
 * are written in formation order. The work mark tells a first write, which copies the flags, from
 * a later one, which merges them, so the clearing has to finish before the first area is written.
 */
#include "ai/assets/placements/country_operation_areas.h"

#include <algorithm>
#include <cstdint>

#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// What a second area adds to a hex it shares with an earlier one; the other
// flags say who garrisons or parks there, which the first area decided.
constexpr AiAreaHexFlags kAreaMarkSharedFlags = kMainLineOfResistance | kNoGoArea | kHqPark | kArtilleryPark |
                                                kAaDeploymentArea | kBridgeActionHere | kPontoonDeployment |
                                                kAntiPartisan | kExitUnitsHere;

// Class values compare as plain numbers: 2 met by 1 becomes 1, and 0 wins over both. Merging an
// entry a second time changes nothing, so formations that share an operation do no harm.
uint16_t areaMarkMergedFlags(uint16_t current, AiAreaHexFlags entry) {
  const uint16_t hexClass = std::min<uint16_t>(current & kHexClassMask, entry & kHexClassMask);
  const uint16_t kept = current & static_cast<uint16_t>(~kHexClassMask);
  return static_cast<uint16_t>(kept | hexClass | (entry & kAreaMarkSharedFlags));
}

// An entry that names no map hex is skipped.
void areaMarkHex(const AiAreaHex& entry) {
  HexCell* cell = hexAt(gameDatabase().hexMap, entry.column, entry.row);
  if (cell == nullptr) return;
  uint16_t& flags = cell->words[kAiMarkWord];
  if (hexField(*cell, kAiWorkMark) == 0) {
    flags = entry.flags;
    setHexField(*cell, kAiWorkMark, 1);
  } else {
    flags = areaMarkMergedFlags(flags, entry.flags);
  }
}

}  // namespace

void markCountryOperationAreas() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kAiWorkMark, 0);
    cell.words[kAiMarkWord] = 0;
  });
  const int16_t country = aiPhaseState().actingCountry;
  const int16_t side = gameState().sideToMove;
  for (const FormationRecord& formation : gameDatabase().formations) {
    if (formation.side != side || formation.country != country) continue;
    const AiOperationRecord* operation = sideOperationRecord(formation.aiOperationIndex);
    if (operation == nullptr) continue;
    for (const AiAreaHex& entry : operation->areaHexes) areaMarkHex(entry);
  }
}

}  // namespace vostrel
