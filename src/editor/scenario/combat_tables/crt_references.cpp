/*
 * Walks the bytes in terrain types and strong points that name a combat table and shifts them
 * after an insertion or deletion.
 */
#include "editor/scenario/combat_tables/crt_references.h"

#include <functional>

#include "data/game_database.h"

namespace vostrel {

namespace {

void forEachCrtReference(const std::function<void(uint8_t&)>& change) {
  GameDatabase& database = gameDatabase();
  for (TerrainTypeRecord& terrain : database.terrainTypes) {
    for (uint8_t* number : {&terrain.crtGoodSide2, &terrain.crtGood, &terrain.crtBadSide2, &terrain.crtBad}) {
      change(*number);
    }
  }
  for (StrongPointRecord& strongPoint : database.strongPoints) {
    change(strongPoint.combatCrt);
    change(strongPoint.combatCrt2);
  }
}

}  // namespace

void renumberCrtReferencesAfterInsert(int16_t index) {
  const int inserted = index + 1;
  forEachCrtReference([inserted](uint8_t& number) {
    // An insertion at index 2 turns number 3 into 4 and leaves 2 alone. UINT8_MAX is not raised,
    // as it would wrap to 0, which means no table.
    if (number != 0 && number >= inserted && number < UINT8_MAX) ++number;
  });
}

void renumberCrtReferencesAfterDelete(int16_t index) {
  const int deleted = index + 1;
  forEachCrtReference([deleted](uint8_t& number) {
    if (number == deleted) {
      number = 0;
    } else if (number > deleted) {
      --number;
    }
  });
}

}  // namespace vostrel
