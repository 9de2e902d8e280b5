/*
 * Stores the side rules and country records, with their texts, as one block whose layout is the
 * call order in serializeCountryData, shared by reading and writing. The reader works on copies of
 * the current database values and puts them back only after the whole block was read. A file of
 * the second extension then gets a last pass that clears values it cannot supply.
 */
#include "data/files/tables/country_data_file.h"

#include <string>
#include <utility>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

namespace {

void serializeSideTexts(SideRulesBlock& sideRules, DataStream& stream) {
  // The order of this list is the order in the file; moving an entry would put texts into the
  // wrong fields.
  for (std::string* text : {&sideRules.goodGroundName, &sideRules.badGroundName, &sideRules.goodAirName,
                            &sideRules.badAirName, &sideRules.drawText, &sideRules.marginalVictoryText,
                            &sideRules.decisiveVictoryText, &sideRules.axisName, &sideRules.alliedName}) {
    serializeCheckedString(stream, *text);
  }
}

void serializeCountryTexts(SideRulesBlock& sideRules, DataStream& stream, int16_t version) {
  for (size_t country = 0; country < kCountryCount; ++country) {
    serializeCheckedString(stream, sideRules.countryNames[country]);
    serializeCheckedString(stream, sideRules.countryTexts2[country]);
    // Texts alternate by country, so with this version one country's four texts precede the next
    // country's first. A version 21 file has two per country, and the other two keep their values.
    if (version == kCountryDataVersionWithAllTexts) {
      serializeCheckedString(stream, sideRules.countryTexts3[country]);
      serializeCheckedString(stream, sideRules.countryTexts4[country]);
    }
  }
}

}  // namespace

void serializeCountryData(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream,
                          int16_t version) {
  serializeWeatherAndCountryTables(sideRules, countries, stream);
  serializeSideAndCountryRules(sideRules, countries, stream, version);
  serializeSideTexts(sideRules, stream);
  serializeCountryTexts(sideRules, stream, version);
}

bool writeCountryDataFile() {
  GameDatabase& database = gameDatabase();
  return writeTableFile(kCountryDataFileName, kCountryDataVersion, 0, [&](DataStream& out) {
    serializeCountryData(database.sideRules, database.countries, out, kCountryDataVersion);
  });
}

bool readCountryDataFile() {
  InputFile file;
  // The result is kept because the extension, not the version, decides on the fixup below.
  const int16_t opened = openScenarioFile(file, kCountryDataFileName);
  if (opened == 0) return false;
  DataStream& in = file.stream();
  TableStart start;
  if (!readTableStart(in, 0, start)) return false;

  GameDatabase& database = gameDatabase();
  // Starting from the current values, not from empty records, is what lets fields missing in an
  // older version survive the read.
  SideRulesBlock sideRules = database.sideRules;
  CountryRecords countries = database.countries;
  serializeCountryData(sideRules, countries, in, start.version);
  if (in.failed()) return false;
  database.sideRules = std::move(sideRules);
  database.countries = countries;
  // This must come after the copies are stored, as the fixup works on the database itself.
  if (opened == kOpenedSecondExtension) fixupCountryData();
  return true;
}

void fixupCountryData() {
  // The other fields of each country stay as read.
  for (CountryRecord& country : gameDatabase().countries) {
    country.fortCombatShift = 0;
    country.fortStrengthBonus = 0;
    country.fortHiddenBonus = 0;
    country.fortIndirectFireBonus = 0;
    country.fortRetreatBonus = 0;
    country.opPenaltyBonus = 0;
  }
}

}  // namespace vostrel
