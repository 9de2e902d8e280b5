/*
 * Writes the files a new battle starts from, made out of the demo battle's art and rules. The
 * pictures are drawn once, written as loose files and then packed into an archive, and the country
 * data comes last. Making that data borrows the global game database for a moment and puts it
 * back. The first failure ends the work, leaving the files already written and their entries in
 * the list.
 */
#include "kit/new_battle/new_battle_defaults.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "data/files/scenario_data_file.h"
#include "data/files/tables/country_data_file.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "data/serializers/data_stream.h"
#include "kit/art/screens/briefing_picture_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/demo_battle/demo_pictures.h"
#include "kit/demo_battle/scenario_folder_writing.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "screens/new_battle/new_battle_making.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// These are slots in the country table. The demo keeps its Allied country in 2 and its Axis one in
// 0, so the two change places on the way over.
constexpr int kNewBattleUsDefault = 0;
constexpr int kNewBattleGermanyDefault = 2;
// The demo's countries whose rules the two take: an Allied and an Axis one.
constexpr int kDemoAlliedCountry = 2;
constexpr int kDemoAxisCountry = 0;

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> newBattleBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string newBattleTurnPicture(const std::string& side, uint32_t colour) {
  return encodeBmp(art::drawBriefingPicture({side, "", {"New Battle"}, colour}));
}

// The pictures, named as the files and the archive entries are.
std::vector<DemoPicture> drawNewBattlePictures() {
  return {{"Allied.bmp", encodeBmp(demo::drawSideSheet(kDemoAlliedColour))},
          {"Allied_Turn.bmp", newBattleTurnPicture("Allied", kDemoAlliedColour)},
          {"Axis.bmp", encodeBmp(demo::drawSideSheet(kDemoAxisColour))},
          {"Axis_Turn.bmp", newBattleTurnPicture("Axis", kDemoAxisColour)},
          {"Germany.bmp", encodeBmp(demo::drawCounterSheet(kDemoAxisCountry))},
          {"Germany_Data.bmp", encodeBmp(demo::drawDataPicture(kDemoAxisCountry))},
          {"US.bmp", encodeBmp(demo::drawCounterSheet(kDemoAlliedCountry))},
          {"US_Data.bmp", encodeBmp(demo::drawDataPicture(kDemoAlliedCountry))}};
}

// The demo's rules for the sides and for one country of each, renamed; the
// data set is left as it was.
std::vector<uint8_t> encodeNewBattleCountryData() {
  // The demo builders work on the global database, so all of it is copied first.
  const GameDatabase saved = gameDatabase();
  demo::buildDemoSides();
  demo::buildDemoCountries();
  GameDatabase& database = gameDatabase();
  // A copy, so that the clearing and renaming below leave the demo's own texts readable in the
  // database.
  SideRulesBlock rules = database.sideRules;
  CountryRecords countries{};
  rules.axisName = "Axis";
  rules.alliedName = "Allied";
  // Empties every country's texts, so that only the two countries taken below have any.
  for (auto* texts : {&rules.countryNames, &rules.countryTexts2, &rules.countryTexts3, &rules.countryTexts4}) {
    texts->fill("");
  }
  // Reads from the database and writes to the copies. Reading from `rules` would find the texts
  // just cleared, and with slots 0 and 2 changing places the second call would pick up the first
  // one's result.
  const auto takeCountry = [&](int to, int from, const char* name) {
    countries[to] = database.countries[from];
    rules.countryNames[to] = name;
    rules.countryTexts2[to] = database.sideRules.countryTexts2[from];
    rules.countryTexts3[to] = database.sideRules.countryTexts3[from];
    rules.countryTexts4[to] = database.sideRules.countryTexts4[from];
  };
  takeCountry(kNewBattleUsDefault, kDemoAlliedCountry, "US");
  takeCountry(kNewBattleGermanyDefault, kDemoAxisCountry, "Germany");
  // Everything needed is now in `rules` and `countries`, so the database can go back before the
  // encoding.
  database = saved;
  DataStream out = DataStream::writer();
  // The header and the body must be written for the same version.
  writeTableFileHeader(out, kCountryDataVersion, 0);
  serializeCountryData(rules, countries, out, kCountryDataVersion);
  return out.written();
}

std::string writeNewBattleFile(const fs::path& folder, std::string_view name, std::span<const uint8_t> bytes,
                             std::vector<std::string>& written) {
  const fs::path file = folder / kNewBattleDefaultsFolder / name;
  if (!platform::writeWholeHostFile(file.string(), bytes)) {
    return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  // Listed only after the write has succeeded, with '/' on every platform.
  written.push_back(std::string(kNewBattleDefaultsFolder) + "/" + std::string(name));
  return {};
}

}  // namespace

// Goes by the shared list of names, not by what writeNewBattleDefaults writes, so a file added
// there belongs in the list too. A listed name without its folder gives false.
bool isNewBattleDefaultFile(std::string_view path) {
  const std::string prefix = std::string(kNewBattleDefaultsFolder) + "/";
  if (!path.starts_with(prefix)) return false;
  path.remove_prefix(prefix.size());
  return std::find(std::begin(kNewBattleDefaultFiles), std::end(kNewBattleDefaultFiles), path) !=
         std::end(kNewBattleDefaultFiles);
}

std::string writeNewBattleDefaults(const fs::path& folder, std::vector<std::string>& written) {
  const fs::path defaults = folder / kNewBattleDefaultsFolder;
  std::error_code error;
  // A folder that is already there is no error.
  fs::create_directories(defaults, error);
  if (error) return "cannot write " + defaults.string() + ": " + error.message();
  const std::vector<DemoPicture> pictures = drawNewBattlePictures();
  for (const DemoPicture& picture : pictures) {
    if (std::string failure = writeNewBattleFile(folder, picture.entryName, newBattleBytes(picture.bytes), written);
        !failure.empty()) {
      return failure;
    }
  }
  // Packs the very bytes written above, so loose and archived pictures cannot differ.
  if (std::string failure = writePictureArchive(defaults / kScenarioPictureArchive, pictures); !failure.empty()) {
    return failure;
  }
  // writePictureArchive is not given the list, so its path is added here.
  written.push_back(std::string(kNewBattleDefaultsFolder) + "/" + std::string(kScenarioPictureArchive));
  return writeNewBattleFile(folder, "countryData.tev", encodeNewBattleCountryData(), written);
}

}  // namespace vostrel::kit
