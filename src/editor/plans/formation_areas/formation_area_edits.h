#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/records/forces/formation_area_record.h"

namespace vostrel {

// What the formation areas page does to the scenario's list of areas of
// operation. An area belongs to the formation whose key it holds; for one
// formation, variant and slot only the first such area counts.

inline constexpr int kFormationAreaSlots = 6;
inline constexpr uint8_t kLastAreaVariant = 10;
// Every variant's areas at once, for "paste all".
inline constexpr int16_t kEveryAreaVariant = -1;
// An area's hex count is stored in 16 bits.
inline constexpr size_t kAreaHexLimit = 32767;

// The page's values a new area takes.
struct AreaPageValues {
  uint8_t suppression = 0;
  uint8_t startTurn = 0;
  uint8_t stopTurn = 0;
  uint8_t type = 0;
  uint8_t priority = 0;
  uint8_t objectiveType = 1;
};

// Drops every area of an impossible slot or variant and, of a formation's
// areas of one variant and slot, every one after the first; the number
// dropped.
int removeInvalidFormationAreas();
// Drops every area without hexes.
void removeEmptyFormationAreas();
// Each formation's slot links name its areas of `variant`, -1 where it has none.
void linkFormationAreasOfVariant(uint8_t variant);

// Whether the formation has an area in any slot under the variant.
bool formationHasAreaInVariant(int16_t formation, uint8_t variant);
// Whether, in every variant where the formation has active areas, those
// areas' turns together reach from turn 1 to the scenario's last and none
// stops after it. A formation without active areas is covered.
bool formationAreasCoverTurns(int16_t formation, int turnCount);

// The formation's areas of `variant` replaced by copies of its historic ones.
void copyHistoricAreasToVariant(int16_t formation, uint8_t variant);
// The target's areas of the target variant (every variant when the source
// variant is kEveryAreaVariant) replaced by copies of the source's.
void pasteFormationAreas(int16_t source, int16_t sourceVariant, int16_t target, uint8_t targetVariant);

// Stores painted hexes as the area of (formation, slot 1..6, variant): a new
// area with the page's values when there is none; no hexes drop the area and
// number the formation's other areas of the variant 1, 2, ... again.
void storeFormationAreaHexes(int16_t formation, int slot, uint8_t variant, const std::vector<AreaHex>& hexes,
                             const AreaPageValues& values);

}  // namespace vostrel
