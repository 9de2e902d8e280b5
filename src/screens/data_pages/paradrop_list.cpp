/*
 * Works out which paradrops can be paged through, which units belong to them and what they have
 * lost, reading the supply sources and units of the game database. The pages hold a drop as an
 * index into the supply list while units name it by ordinal, so dropZoneOrdinal translates and
 * dropUnits matches units by the result. listParadrops fills the navigation in one pass over the
 * sources.
 */
#include "screens/data_pages/paradrop_list.h"

#include <cstddef>

#include "data/game_database.h"

namespace vostrel {

namespace {

// Step states above this are kinds of lost step.
constexpr uint8_t kLastStandingStepState = 3;

bool isListedParadrop(const SupplySourceRecord& source, int16_t ordinal) {
  if (source.kind != kSupplyKindDropZone || source.suppressDisplay != 0) return false;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.dropZoneNumber == ordinal) return true;
  }
  return false;
}

}  // namespace

int16_t dropZoneOrdinal(int16_t source) {
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  if (source < 0 || static_cast<size_t>(source) >= sources.size()) return 0;
  if (sources[static_cast<size_t>(source)].kind != kSupplyKindDropZone) return 0;
  int16_t ordinal = 0;
  for (size_t index = 0; index <= static_cast<size_t>(source); ++index) {
    if (sources[index].kind == kSupplyKindDropZone) ++ordinal;
  }
  return ordinal;
}

std::vector<int16_t> dropUnits(int16_t source) {
  std::vector<int16_t> units;
  const int16_t ordinal = dropZoneOrdinal(source);
  if (ordinal == 0) return units;
  const std::vector<UnitRecord>& all = gameDatabase().units;
  for (size_t index = 0; index < all.size(); ++index) {
    if (all[index].dropZoneNumber == ordinal) units.push_back(static_cast<int16_t>(index));
  }
  return units;
}

void listParadrops(DropNavigation& drops) {
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  drops.count = 0;
  drops.next = -1;
  drops.previous = -1;
  drops.nextNumber = 0;
  drops.previousNumber = 0;
  bool pastCurrent = false;
  int16_t ordinal = 0;
  for (size_t index = 0; index < sources.size(); ++index) {
    if (sources[index].kind != kSupplyKindDropZone) continue;
    // Counted before the listing test, because unit numbers refer to the unlisted drop zones too;
    // counting later would match units to the wrong zone.
    ++ordinal;
    if (!isListedParadrop(sources[index], ordinal)) continue;
    ++drops.count;
    const auto source = static_cast<int16_t>(index);
    if (drops.current == -1) drops.current = source;
    if (source == drops.current) {
      drops.currentNumber = drops.count;
      pastCurrent = true;
    } else if (!pastCurrent) {
      // Overwritten until the current drop is reached, so the nearest one before it remains, while
      // next keeps the first one after it. With drops listed at 2, 5 and 9 and 5 current, previous
      // is 2, next is 9 and the current number is 2 of 3.
      drops.previous = source;
      drops.previousNumber = drops.count;
    } else if (drops.next == -1) {
      drops.next = source;
      drops.nextNumber = drops.count;
    }
  }
}

DropLosses dropLosses(int16_t source) {
  DropLosses losses;
  for (const int16_t index : dropUnits(source)) {
    const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(index)];
    for (const uint8_t state : unit.stepStates) losses.stepsLost += state > kLastStandingStepState ? 1 : 0;
    losses.unitsLost += unit.eliminationCount != 0 ? 1 : 0;
  }
  return losses;
}

}  // namespace vostrel
