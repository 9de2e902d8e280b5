/*
 * Writes and reads the scenario description, a numeric block followed by texts. The same two
 * serialize functions serve both directions, so the order of their fields is the file layout, and
 * changing it breaks existing files. Writing takes the active scenario; reading leaves that alone,
 * chooses the layout by version, and fills a temporary description that replaces the reader's own
 * one only when the whole read succeeded.
 */
#include "data/files/scenario_data_file.h"

#include <algorithm>
#include <string>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/path_routines.h"
#include "data/files/scenario_file_io.h"
#include "data/working_folder.h"

namespace vostrel {

namespace {

// readScenarioData returns a pointer to this one object: the pointer stays valid, but the next
// successful read changes what it shows.
ScenarioInfo& ownedScenarioInfo() {
  static ScenarioInfo scenario;
  return scenario;
}

bool folderHoldsPictureArchive(std::string_view folder) {
  std::string prefix(folder);
  // An empty folder must stay an empty prefix, since a lone backslash would name the root of the
  // drive.
  if (!prefix.empty()) prefix += '\\';
  return checkFileExists(kScenarioPictureArchive, prefix);
}

// The description read from an open file, or none when the file is bad.
std::optional<ScenarioInfo> readScenarioInfo(DataStream& in) {
  int16_t version = 0;
  in.value(version);
  ScenarioInfo scenario;
  if (version <= kLastScenarioDataVersionWithOldBlock) {
    // The old block is skipped; the new one keeps its defaults.
    in.seek(in.position() + kOldScenarioInfoBlockBytes);
  } else {
    serializeScenarioInfoBlock(scenario, in);
  }
  // Version 19 skips the old block and reads ten texts, version 25 reads the new block and ten
  // texts, and version 30 reads the new block and all fourteen.
  const int texts = version <= kLastScenarioDataVersionWithTenTexts ? kOldScenarioInfoTexts : kScenarioInfoTexts;
  serializeScenarioInfoTexts(scenario, in, texts);
  if (in.failed()) return std::nullopt;
  // The byte in the file can be as high as 255, which would index past the end of the turn tables.
  scenario.turnCount = std::min(scenario.turnCount, kMaxScenarioTurns);
  return scenario;
}

}  // namespace

void serializeScenarioInfoBlock(ScenarioInfo& scenario, DataStream& stream) {
  stream.value(scenario.scenarioWord);
  for (uint8_t* field : {&scenario.areaRight, &scenario.areaBottom, &scenario.areaLeft, &scenario.areaTop,
                         &scenario.firstSide, &scenario.reserved1, &scenario.turnCount, &scenario.prepared,
                         &scenario.mapColumns, &scenario.mapRows, &scenario.reserved2[0], &scenario.reserved2[1],
                         &scenario.playEndColumn, &scenario.playEndRow, &scenario.playFirstColumn,
                         &scenario.playFirstRow}) {
    stream.value(*field);
  }
  stream.interleavedReversed(scenario.fileChecksums, scenario.fileSizes);
  stream.valuesReversed(scenario.scenarioTable);
  stream.valuesReversed(scenario.reserved4);
  for (uint8_t* field : {&scenario.alliedTurnPicture, &scenario.axisTurnPicture, &scenario.badWeatherPicture,
                         &scenario.goodWeatherPicture, &scenario.overprintPicture, &scenario.axisRecommendedAi,
                         &scenario.alliedRecommendedAi, &scenario.windowOffsetColumn, &scenario.windowOffsetRow}) {
    stream.value(*field);
  }
  for (int16_t* field : {&scenario.scenarioWord2, &scenario.ownPictures, &scenario.windowed,
                         &scenario.scenarioWords[0], &scenario.scenarioWords[1]}) {
    stream.value(*field);
  }
  stream.valuesReversed(scenario.scenarioWords2);
}

void serializeScenarioInfoTexts(ScenarioInfo& scenario, DataStream& stream, int count) {
  std::string* const texts[kScenarioInfoTexts] = {
      &scenario.scenarioSubfolder, &scenario.scenarioName,   &scenario.bigMapName,      &scenario.badBigMapName,
      &scenario.scenarioText4,     &scenario.stratMapName,   &scenario.mapOverlayName,  &scenario.aiFileName,
      &scenario.scenarioText8,     &scenario.scenarioText9,  &scenario.goodWeatherName, &scenario.badWeatherName,
      &scenario.axisTurnName,      &scenario.alliedTurnName};
  // The clamp keeps the index inside the array: a count of 20 handles fourteen texts, a negative
  // one none.
  for (int i = 0; i < std::clamp(count, 0, kScenarioInfoTexts); ++i) serializeCheckedString(stream, *texts[i]);
}

bool writeScenarioData() {
  return writeUncountedFile(kScenarioDataFileName, kScenarioDataVersion, [](DataStream& out) {
    serializeScenarioInfoBlock(activeScenario(), out);
    serializeScenarioInfoTexts(activeScenario(), out, kScenarioInfoTexts);
  });
}

const ScenarioInfo* readScenarioData(std::optional<std::string_view> folder) {
  // No folder and an empty folder both read from the current directory, but only without a folder
  // does the subfolder name stored in the file survive.
  const std::string_view place = folder.value_or(std::string_view());
  InputFile file;
  if (openDataFileInFolder(file, place, kScenarioDataFileName) == 0) return nullptr;
  std::optional<ScenarioInfo> scenario = readScenarioInfo(file.stream());
  if (!scenario) return nullptr;
  if (folder) {
    // The name of the folder actually read replaces the stored one, so a renamed or copied folder
    // is described correctly: "C:\Game\Day1" gives "Day1". A name without a separator is kept
    // whole.
    std::string name(*folder);
    stripPathToFileName(name);
    scenario->scenarioSubfolder = std::move(name);
  }
  // Whatever the file says is overridden by whether the archive is there now.
  scenario->ownPictures = folderHoldsPictureArchive(place) ? 1 : 0;
  ScenarioInfo& owned = ownedScenarioInfo();
  owned = std::move(*scenario);
  return &owned;
}

}  // namespace vostrel
