#include "loading/saved_games/country_save_state.h"

#include <cstdint>

#include "data/serializers/country_serializers.h"

namespace vostrel {

namespace {

// Nothing in the record stands behind a spare byte.
void serializeSpareByte(DataStream& stream) {
  uint8_t spare = 0;
  stream.value(spare);
}

}  // namespace

void serializeSavedCountryState(CountryRecord& country, DataStream& stream) {
  serializeCountryStateHead(country, stream);
  serializeSpareByte(stream);
  stream.values(country.assetCounts);
  stream.values(country.assetSlots);
  for (auto& kindTargets : country.assetTargets) {
    for (AssetTarget& target : kindTargets) {
      stream.value(target.column);
      stream.value(target.row);
    }
  }
  serializeCountryPoolsAndTurnTable(country, stream);
  serializeSpareByte(stream);
  serializeCountryStateTail(country, stream);
  stream.values(country.reserved5);
}

void serializeSavedWeatherState(WeatherRecord& weather, DataStream& stream) {
  stream.values(weather.turnWeather);
  stream.value(weather.axisDeactivationPoints);
  stream.value(weather.alliedDeactivationPoints);
  stream.value(weather.reserved1);
  serializeSpareByte(stream);
  stream.values(weather.reserved2);
}

}  // namespace vostrel
