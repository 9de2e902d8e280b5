#pragma once

#include <cstdint>
#include <string_view>

#include "data/records/side_rules.h"

namespace vostrel {

// The record of country 0..6; nullptr for a country byte that names none.
CountryRecord* countryRecord(int country);

// The name of country 0..6 as the country page set it; empty for a country
// byte that names none.
std::string_view countryName(int country);

// The side (1 or 2) of country 0..6; 0 for a country byte that names no country.
uint8_t countrySide(int country);

// Whether country 0..6 may share a hex with units of other countries.
bool isMajorCountry(int country);
// Units of two countries may stand together unless both are minor countries
// of their own.
bool countriesShareHexes(int country, int other);

// The rules of side 1 or 2; nullptr for any other side number.
const SideRecord* sideRecord(int side);

// The other side of side 1 or 2; 0 for any other side number.
int opposingSide(int side);

// Every unit's `side` becomes its country's side (0 when its country byte names none).
void copyCountrySideToUnits();

}  // namespace vostrel
