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
  // Whether the country's counter sheet and data picture are in their slots
  // is a fact of this run, set when the scenario was loaded: the flags a save
  // carries are those of the run that wrote it (none at all when a tool
  // without a display wrote it), so reading keeps this run's flags.
  const uint8_t counterSheetLoaded = country.counterSheetLoaded;
  const uint8_t countryPictureLoaded = country.countryPictureLoaded;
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
  if (stream.isReading()) {
    country.counterSheetLoaded = counterSheetLoaded;
    country.countryPictureLoaded = countryPictureLoaded;
  }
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
