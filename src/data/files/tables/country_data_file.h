#pragma once

#include <cstdint>
#include <string_view>

#include "data/serializers/country_serializers.h"
#include "data/serializers/data_stream.h"
#include "data/records/side_rules.h"

namespace vostrel {

inline constexpr std::string_view kCountryDataFileName = "countryData";
inline constexpr int16_t kCountryDataVersion = 22;
// The only version that stores the third and fourth country texts.
inline constexpr int16_t kCountryDataVersionWithAllTexts = 22;

// Everything after the header: the weather and country tables, the side and
// country rules, the side texts and the country texts.
void serializeCountryData(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream,
                          int16_t version);

// "countryData" into the scenario folder; false when it cannot be written.
bool writeCountryDataFile();

// Reads "countryData" over the side rules and countries. The reader empties
// nothing: on a missing or bad file they keep their previous values, and
// fields an older version lacks keep theirs too.
bool readCountryDataFile();

// Files of the second extension predate the fort rules and the operation
// penalty bonus; their bytes there mean nothing, so those values become 0.
void fixupCountryData();

}  // namespace vostrel
