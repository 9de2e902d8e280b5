/*
 * Turns country and side numbers into records, names and sides, with unknown numbers giving null,
 * empty or 0. The pointers and views lead into the game database, so they own nothing, and a write
 * through a country record changes the loaded data.
 */
#include "rules/map/hex_state/country_sides.h"

#include "data/game_database.h"

namespace vostrel {

CountryRecord* countryRecord(int country) {
  if (country < 0 || country >= kCountryCount) return nullptr;
  return &gameDatabase().countries[static_cast<size_t>(country)];
}

std::string_view countryName(int country) {
  if (country < 0 || country >= kCountryCount) return {};
  return gameDatabase().sideRules.countryNames[static_cast<size_t>(country)];
}

uint8_t countrySide(int country) {
  const CountryRecord* record = countryRecord(country);
  return record != nullptr ? record->side : 0;
}

bool isMajorCountry(int country) {
  const CountryRecord* record = countryRecord(country);
  return record != nullptr && record->majorCountry != 0;
}

bool countriesShareHexes(int country, int other) {
  return country == other || isMajorCountry(country) || isMajorCountry(other);
}

const SideRecord* sideRecord(int side) {
  if (side == kSideAxis) return &gameDatabase().sideRules.axisRules;
  if (side == kSideAllied) return &gameDatabase().sideRules.alliedRules;
  return nullptr;
}

int opposingSide(int side) {
  if (side == kSideAxis) return kSideAllied;
  if (side == kSideAllied) return kSideAxis;
  return 0;
}

// A unit's side is a stored copy. Run this again after a country changes side or a unit changes
// country, or code that reads unit.side works with the old one.
void copyCountrySideToUnits() {
  for (UnitRecord& unit : gameDatabase().units) unit.side = countrySide(unit.country);
}

}  // namespace vostrel
