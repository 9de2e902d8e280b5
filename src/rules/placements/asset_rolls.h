#pragma once

#include <cstdint>

#include "data/records/forces/country_record.h"

namespace vostrel {

// Once per scenario: gives the computer sides their bonuses, then rolls every
// country's per-turn interdiction and air strike counts down by their
// weather-dependent arrival chances, and notes which assets and transports
// the country ever gets.
void rollAssetArrivals();

// The asset table of a country for the current turn: counts by kind and the
// slots made available, plus the replacement pools and transports on hand.
void computeCountryAssets(int16_t country);

// The country's strong points due to be placed on `turn` (at most 4); they
// alone keep the counted mark that a strong-point placement takes.
int16_t countStrongPointsOfKind(int16_t country, int16_t turn);

}  // namespace vostrel
