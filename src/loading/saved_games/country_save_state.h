#pragma once

#include "data/records/forces/country_record.h"
#include "data/records/side_rules.h"
#include "data/serializers/data_stream.h"

namespace vostrel {

// One country's state part as a saved game stores it (1284 bytes): the asset
// table kind-major, a spare byte after the leading five and after the turn
// table, and both reserved bytes at the end. The spare bytes are written as 0
// and skipped on reading. The two picture flags are written as they stand and
// left as they are on reading: they tell this run's loaded pictures.
void serializeSavedCountryState(CountryRecord& country, DataStream& stream);

// The weather state as a saved game stores it (328 bytes): the Axis points
// before the Allied ones, and a spare byte before the reserved words.
void serializeSavedWeatherState(WeatherRecord& weather, DataStream& stream);

}  // namespace vostrel
