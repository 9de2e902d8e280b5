#include "rules/turns/ai_test_games.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "platform/files/file.h"
#include "platform/files/file_search.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "rules/turns/game_finish.h"
#include "rules/turns/scenario_start.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"

namespace vostrel {

namespace {

constexpr std::string_view kSaveFolder = "SaveGame";
constexpr std::string_view kResultsFile = "Results.txt";
constexpr std::string_view kAutosavePattern = "autosave_*.sav";
constexpr std::string_view kResultSavePrefix = "AI_TestResult_";
constexpr std::string_view kSaveExtension = ".sav";
constexpr std::string_view kStartSaveName = "AITestGame (do not load)";
constexpr int kFirstResultNumber = 1;
constexpr int kLastResultNumber = 99;
constexpr int kNoResultNumber = 0;
constexpr int16_t kScoreTextForResults = 1;
constexpr int32_t kGameStartScreen = 103;
constexpr uint8_t kListedObjective = 1;

std::string saveFolderPath() { return platform::joinProgramPath(folders().programFolder, kSaveFolder); }

std::string inSaveFolder(std::string_view name) { return platform::joinProgramPath(saveFolderPath(), name); }

std::string resultSaveName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d", std::string(kResultSavePrefix).c_str(), number);
  return name;
}

std::string resultSavePath(int number) { return inSaveFolder(resultSaveName(number) + std::string(kSaveExtension)); }

bool canOpenForReading(const std::string& path) {
  platform::File file;
  return file.open(path, platform::FileMode::Read);
}

int firstFreeResultNumber() {
  for (int number = kFirstResultNumber; number <= kLastResultNumber; ++number) {
    if (!canOpenForReading(resultSavePath(number))) return number;
  }
  return kNoResultNumber;
}

void writeText(platform::File& file, const std::string& text) { file.write(text.data(), text.size()); }

template <typename... Values>
std::string formatted(const char* format, Values... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, values...);
  text.resize(static_cast<size_t>(length));
  return text;
}

void writeFolderLine(platform::File& file, const char* label, const std::string& folder) {
  if (!folder.empty()) writeText(file, formatted("%s%s\n", label, folder.c_str()));
}

void writeResultsHeading(platform::File& file) {
  writeText(file, "------------------ [ Test AI Results ] ------------------\n");
  writeFolderLine(file, "Battle Directory = ", folders().battleFolder);
  writeFolderLine(file, "Scenario Directory = ", folders().scenarioFolder);
}

void countResult(AiTestRecord& record, int32_t margin) {
  record.marginSum += margin;
  ++record.gamesScored;
  if (margin == 0) ++record.draws;
  if (margin < 0) ++record.axisWins;
  if (margin > 0) ++record.alliedWins;
}

int32_t averageMargin(const AiTestRecord& record) {
  return record.gamesScored == 0 ? 0 : record.marginSum / record.gamesScored;
}

// Objectives both sides have held at some time show how the front moved.
void writeContestedObjectives(platform::File& file) {
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.namePriority != kListedObjective) continue;
    if (objective.turnsHeldAxis == 0 || objective.turnsHeldAllied == 0) continue;
    writeText(file, formatted("axs [%2d] ald [%2d] %s\n", objective.turnsHeldAxis, objective.turnsHeldAllied,
                              objective.name.c_str()));
  }
}

// The result save is for looking at the final position: both sides are
// then a person's and every unit shows.
void saveFinalPosition(int number) {
  markGameFinished();
  savedGames().saveGameAs(resultSaveName(number), kSaveKindPlayer, true);
}

}  // namespace

AiTestRecord& aiTestRecord() {
  static AiTestRecord record;
  return record;
}

void setAiTestMode() { aiTestRecord().testMode = 1; }

bool isAiTestMode() { return aiTestRecord().testMode != 0; }

void clearAiTestResults() {
  const std::string results = inSaveFolder(kResultsFile);
  if (platform::isFile(results)) platform::deleteFile(results);
  deleteAutosaves();
  for (int number = kFirstResultNumber; number <= kLastResultNumber; ++number) {
    const std::string path = resultSavePath(number);
    if (platform::isFile(path)) platform::deleteFile(path);
  }
}

void deleteAutosaves() {
  for (const std::string& name : platform::findFiles(inSaveFolder(kAutosavePattern))) {
    platform::deleteFile(inSaveFolder(name));
  }
}

void writeAiTestResult() {
  const int number = firstFreeResultNumber();
  if (number == kNoResultNumber) return;
  platform::File file;
  if (!file.open(inSaveFolder(kResultsFile), platform::FileMode::Append)) return;

  AiTestRecord& record = aiTestRecord();
  if (record.headerPending) writeResultsHeading(file);
  const int32_t margin = scoreRecord().actualMargin;
  countResult(record, margin);
  writeText(file, formatted("\nGame Number %d  [ Wins Axis = %d, Allies = %d  Draws = %d ] Average = %d\n", number,
                            record.axisWins, record.alliedWins, record.draws, averageMargin(record)));
  writeText(file, formatScoreText(margin, kScoreTextForResults));
  writeContestedObjectives(file);
  file.close();

  record.headerPending = false;
  saveFinalPosition(number);
}

int16_t aiTestAverage(int16_t& average) {
  const AiTestRecord& record = aiTestRecord();
  average = static_cast<int16_t>(averageMargin(record));
  return record.testGameNumber;
}

bool restartAiTestGame() {
  writeAiTestResult();
  deleteAutosaves();
  if (!savedGames().loadGame(std::string(kStartSaveName), kSaveKindPlayer)) return false;
  ++aiTestRecord().testGameNumber;
  beginScenarioTurns(false);
  screenServices().requestScreen(kGameStartScreen);
  return true;
}

}  // namespace vostrel
