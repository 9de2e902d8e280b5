#include "editor/places/reinforcements/card_generation.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// Alert states from 2 on hold a unit back until an OMA calls it.
constexpr uint8_t kCardFirstOmaAlert = 2;

// A unit not yet given a hex has no arrival hex to make a card for.
bool cardUnitStillToArrive(const UnitRecord& unit) {
  if (!isRecordPlaced(unit.column, unit.row)) return false;
  return unit.arrivalTurn != 0 || unit.alertStatus >= kCardFirstOmaAlert;
}

bool countryHasCardAtHex(uint8_t country, uint8_t column, uint8_t row) {
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  return std::any_of(cards.begin(), cards.end(), [&](const ReinforcementRecord& card) {
    return card.country == country && card.column == column && card.row == row;
  });
}

}  // namespace

void generateReinforcementCardsFromUnits() {
  std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  std::erase_if(cards, [](const ReinforcementRecord& card) { return card.locked == 0; });
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == 0) continue;
    for (const UnitRecord& unit : gameDatabase().units) {
      if (unit.country != country || !cardUnitStillToArrive(unit)) continue;
      if (countryHasCardAtHex(unit.country, unit.column, unit.row)) continue;
      ReinforcementRecord card;
      card.country = unit.country;
      card.column = unit.column;
      card.row = unit.row;
      cards.push_back(card);
    }
  }
}

}  // namespace vostrel
