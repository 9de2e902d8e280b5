#include "rules/turns/ai_test_games.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "platform/files/file.h"
#include "platform/files/file_search.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "rules/turns/game_finish.h"
#include "rules/turns/start/scenario_start.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"

namespace vostrel {

namespace {

constexpr std::string_view kSaveFolder = "SaveGame";
constexpr std::string_view kResultsFile = "Results.txt";
// A few lines a game: a log past this is no log of these games.
constexpr size_t kMaxResultsLogBytes = 16u << 20;
constexpr std::string_view kAutosavePattern = "autosave_*.sav";
constexpr std::string_view kResultSavePrefix = "AI_TestResult_";
constexpr std::string_view kSaveExtension = ".sav";
constexpr int kFirstResultNumber = 1;
constexpr int kLastResultNumber = 99;
constexpr int kNoResultNumber = 0;
constexpr int16_t kScoreTextForResults = 1;
constexpr int32_t kGameStartScreen = 103;
constexpr uint8_t kListedObjective = 1;

// The saved-game folder; none while a link stands in its place.
std::optional<std::string> saveFolder() { return platform::ownFolder(folders().programFolder, kSaveFolder); }

std::string resultSaveName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%02d", std::string(kResultSavePrefix).c_str(), number);
  return name;
}

std::string resultSavePath(const std::string& folder, int number) {
  return platform::joinProgramPath(folder, resultSaveName(number) + std::string(kSaveExtension));
}

bool canOpenForReading(const std::string& path) {
  platform::File file;
  return file.open(path, platform::FileMode::Read);
}

int firstFreeResultNumber(const std::string& folder) {
  for (int number = kFirstResultNumber; number <= kLastResultNumber; ++number) {
    if (!canOpenForReading(resultSavePath(folder, number))) return number;
  }
  return kNoResultNumber;
}

template <typename... Values>
std::string formatted(const char* format, Values... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, values...);
  text.resize(static_cast<size_t>(length));
  return text;
}

// The folders are named for the person reading the log, as the program
// names them elsewhere.
std::string folderLine(const char* label, const std::string& folder) {
  return folder.empty() ? std::string() : formatted("%s%s\n", label, shownPathOf(folder).c_str());
}

std::string resultsHeading() {
  return "------------------ [ Test AI Results ] ------------------\n" +
         folderLine("Battle Directory = ", folders().battleFolder) +
         folderLine("Scenario Directory = ", folders().scenarioFolder);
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
std::string contestedObjectives() {
  std::string lines;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.namePriority != kListedObjective) continue;
    if (objective.turnsHeldAxis == 0 || objective.turnsHeldAllied == 0) continue;
    lines += formatted("axs [%2d] ald [%2d] %s\n", objective.turnsHeldAxis, objective.turnsHeldAllied,
                       objective.name.c_str());
  }
  return lines;
}

// The results so far: none when the log cannot be read, or is a link, which
// is neither read nor written through; a missing log is empty.
std::optional<std::vector<uint8_t>> readResultsLog(const std::string& hostPath) {
  std::optional<std::vector<uint8_t>> log =
      platform::readWholeHostFile(hostPath, kMaxResultsLogBytes, platform::Links::refuse);
  if (!log && platform::lastSystemError() == ENOENT) return std::vector<uint8_t>{};
  return log;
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
  const std::optional<std::string> folder = saveFolder();
  if (!folder) return;
  const std::string results = platform::joinProgramPath(*folder, kResultsFile);
  if (platform::isFile(results)) platform::deleteFile(results);
  deleteAutosaves();
  for (int number = kFirstResultNumber; number <= kLastResultNumber; ++number) {
    const std::string path = resultSavePath(*folder, number);
    if (platform::isFile(path)) platform::deleteFile(path);
  }
}

void deleteAutosaves() {
  const std::optional<std::string> folder = saveFolder();
  if (!folder) return;
  for (const std::string& name : platform::findFiles(platform::joinProgramPath(*folder, kAutosavePattern))) {
    platform::deleteFile(platform::joinProgramPath(*folder, name));
  }
}

void writeAiTestResult() {
  const std::optional<std::string> folder = saveFolder();
  if (!folder) return;
  const int number = firstFreeResultNumber(*folder);
  if (number == kNoResultNumber) return;
  // The log is appended in memory and written whole, so a failed write
  // loses none of the earlier results.
  const std::string resultsPath = platform::toHostPath(platform::joinProgramPath(*folder, kResultsFile));
  std::optional<std::vector<uint8_t>> log = readResultsLog(resultsPath);
  if (!log) return;

  // The game counts only once its result is in the log.
  AiTestRecord record = aiTestRecord();
  std::string text = record.headerPending ? resultsHeading() : std::string();
  const int32_t margin = scoreRecord().actualMargin;
  countResult(record, margin);
  text += formatted("\nGame Number %d  [ Wins Axis = %d, Allies = %d  Draws = %d ] Average = %d\n", number,
                    record.axisWins, record.alliedWins, record.draws, averageMargin(record));
  text += formatScoreText(margin, kScoreTextForResults);
  text += contestedObjectives();
  log->insert(log->end(), text.begin(), text.end());
  if (!platform::writeWholeHostFile(resultsPath, *log)) return;

  record.headerPending = false;
  aiTestRecord() = record;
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
  if (!savedGames().loadGame(std::string(kAiTestStartSaveName), kSaveKindPlayer)) return false;
  ++aiTestRecord().testGameNumber;
  beginScenarioTurns(false);
  screenServices().requestScreen(kGameStartScreen);
  return true;
}

}  // namespace vostrel
