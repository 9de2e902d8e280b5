/*
 * Builds two plain-text reports as one string each and writes the string to a file in the
 * scenario's folder. The objectives text goes through the list twice: first a line for each
 * objective whose schedules fail a check, then an entry for each objective, with its tables if
 * they hold amounts. The units text groups the units by country. Both are built from the game
 * database, so a form edit not yet stored does not show in them.
 */
#include "editor/places/objectives/objectives_report.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "editor/places/objectives/objectives_records.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr int16_t kObjectivesReportKind = 1;
constexpr int16_t kNewUnitsReportKind = 2;
constexpr const char* kObjectivesReportFile = "objectives.txt";
constexpr const char* kNewUnitsReportFile = "newunits.txt";

// The rows of a scoring schedule that the report checks.
constexpr size_t kObjectivesReportStartRow = 0;
constexpr size_t kObjectivesReportStopRow = 1;
constexpr size_t kObjectivesReportPointsRow = 2;

// The error codes of one side's rows; the Allied ones are the Axis ones + 10,
// except for missing points, which both sides report alike.
constexpr int kObjectivesReportStartNotAfterPreviousStop = 1;
constexpr int kObjectivesReportStartAfterStop = 2;
constexpr int kObjectivesReportStopWithoutStart = 3;
constexpr int kObjectivesReportStartWithoutStop = 4;
constexpr int kObjectivesReportRowWithoutPoints = 5;
constexpr int kObjectivesReportAlliedErrorOffset = 10;

void appendObjectivesReportLine(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formats twice: the first pass has no buffer and just measures, the second fills a buffer of that
// length plus one for the closing NUL, which is not appended. A line therefore has no fixed limit.
// An empty or failed result adds nothing.
void appendObjectivesReportLine(std::string& text, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list measuring;
  // A va_list that has been read through cannot be read again, so the measuring pass gets its own
  // copy.
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length > 0) {
    std::vector<char> line(static_cast<size_t>(length) + 1);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    text.append(line.data(), static_cast<size_t>(length));
  }
  va_end(arguments);
}

std::string objectivesReportCountryName(int country) {
  const auto& names = gameDatabase().sideRules.countryNames;
  if (country >= 0 && static_cast<size_t>(country) < names.size()) return names[static_cast<size_t>(country)];
  return std::to_string(country);
}

// Carried from row to row for one side. previousStop begins at -1 so that a first filled row
// starting at 0 or later passes the test against an earlier stop.
struct ObjectivesReportRowCheck {
  int errorOffset;
  int previousStop = -1;
};

// One side's row: the last failing test in the order below wins.
int objectivesReportCheckScheduleRow(const ScoringSchedule& schedule, size_t row, ObjectivesReportRowCheck& check,
                                     int error) {
  // Worked example for an Axis row with previousStop 10: start 12, stop 0 and 5 points passes the
  // first test, gets 2 because 12 > 0, then 4 because the stop is missing, and 4 is returned. The
  // same Allied row gives 14.
  const int start = schedule[kObjectivesReportStartRow][row];
  const int stop = schedule[kObjectivesReportStopRow][row];
  // A blank row keeps both the error so far and the previous stop, so after a row ending at 10 and
  // a blank one, a start of 10 still gives error 1.
  if (start == 0 && stop == 0) return error;
  if (start <= check.previousStop) error = kObjectivesReportStartNotAfterPreviousStop + check.errorOffset;
  if (start > stop) error = kObjectivesReportStartAfterStop + check.errorOffset;
  if (start == 0 && stop != 0) error = kObjectivesReportStopWithoutStart + check.errorOffset;
  if (start != 0 && stop == 0) error = kObjectivesReportStartWithoutStop + check.errorOffset;
  if (schedule[kObjectivesReportPointsRow][row] == 0) error = kObjectivesReportRowWithoutPoints;
  check.previousStop = stop;
  return error;
}

// The rows are checked in turn, the Axis row before the Allied one, and the
// last error found is the one reported.
int objectiveScheduleError(const ObjectiveRecord& objective) {
  ObjectivesReportRowCheck axis{.errorOffset = 0};
  ObjectivesReportRowCheck allied{.errorOffset = kObjectivesReportAlliedErrorOffset};
  int error = 0;
  for (size_t row = 0; row < kScoringPeriods; ++row) {
    // The same error value goes through both calls. A row that passes returns it unchanged, so an
    // Axis error 2 in row 0 stays unless a later check replaces it.
    error = objectivesReportCheckScheduleRow(objective.axisSchedule, row, axis, error);
    error = objectivesReportCheckScheduleRow(objective.alliedSchedule, row, allied, error);
  }
  return error;
}

// Looks at amounts alone: start and stop turns or a replacement country do not by themselves bring
// out the tables.
bool objectivesReportHasReportedTables(const ObjectiveRecord& objective) {
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    if (objective.axisSchedule[kObjectivesReportPointsRow][row] != 0 ||
        objective.alliedSchedule[kObjectivesReportPointsRow][row] != 0 || objective.capturePoints[row] != 0 ||
        objective.sendToOma[row] != 0 || objective.replacementPoints[row] != 0) {
      return true;
    }
  }
  return false;
}

// A table cell: the value, or "-" for 0.
std::string objectivesReportCell(int value) { return value == 0 ? "-" : std::to_string(value); }

// Three tab-separated columns, right-aligned to five characters. The temporary strings live until
// the call returns, so their c_str() pointers stay valid while it formats.
void objectivesReportAppendScheduleRows(std::string& text, const ScoringSchedule& schedule) {
  for (size_t row = 0; row < kScoringPeriods; ++row) {
    appendObjectivesReportLine(text, "\t%5s\t%5s\t%5s\n",
                               objectivesReportCell(schedule[kObjectivesReportStartRow][row]).c_str(),
                               objectivesReportCell(schedule[kObjectivesReportStopRow][row]).c_str(),
                               objectivesReportCell(schedule[kObjectivesReportPointsRow][row]).c_str());
  }
}

void objectivesReportAppendCaptureRows(std::string& text, const ObjectiveRecord& objective) {
  for (size_t row = 0; row < kObjectiveRows; ++row) {
    appendObjectivesReportLine(text, "\t%5s\t%5s\t%5s", objectivesReportCell(objective.capturePoints[row]).c_str(),
                               objectivesReportCell(objective.sendToOma[row]).c_str(),
                               objectivesReportCell(objective.replacementPoints[row]).c_str());
    const uint8_t country = objective.replacementCountry[row];
    // Both branches end the line: the cells above are printed without a newline because a country
    // may still follow them.
    if (country == kNoCountry) {
      text += "\n";
    } else {
      appendObjectivesReportLine(text, "     --> %s\n", objectivesReportCountryName(country).c_str());
    }
  }
}

std::string objectivesReportText() {
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  std::string text = "------------------ [ Objectives ] ------------------\n";
  for (size_t n = 0; n < objectives.size(); ++n) {
    const ObjectiveRecord& objective = objectives[n];
    // Errors are listed ahead of the full listing. The bracketed number is the zero-based place in
    // the list, the same in both passes.
    const int error = objectiveScheduleError(objective);
    if (error == 0) continue;
    appendObjectivesReportLine(text, "[%3d] *** %s at (%d, %d) has an Error (%d) ****\n", static_cast<int>(n),
                               objective.name.c_str(), objective.column, objective.row, error);
  }
  for (size_t n = 0; n < objectives.size(); ++n) {
    const ObjectiveRecord& objective = objectives[n];
    appendObjectivesReportLine(text, "[%3d] - %s at (%d, %d) is %s\n", static_cast<int>(n), objective.name.c_str(),
                               objective.column, objective.row,
                               objectiveHexSide(objective) == kControlSide1 ? "Axis" : "Allied");
    if (!objectivesReportHasReportedTables(objective)) continue;
    text += "Axis Data\tStart\tStop\tPoints\n";
    objectivesReportAppendScheduleRows(text, objective.axisSchedule);
    text += "Allied Data\n";
    objectivesReportAppendScheduleRows(text, objective.alliedSchedule);
    text += "Captured Data \t*Units\t*Replace\n";
    objectivesReportAppendCaptureRows(text, objective);
  }
  return text;
}

std::string newUnitsReportText() {
  const GameDatabase& database = gameDatabase();
  std::string text;
  // Runs on across countries: if the first country prints three units, 0 to 2, the next one starts
  // at 3. It is not the unit's index in the database.
  int number = 0;
  for (int country = 0; country < kCountryCount; ++country) {
    if (database.countries[static_cast<size_t>(country)].side == 0) continue;
    appendObjectivesReportLine(text, "----------------[  %s Units  ]------------\n",
                               objectivesReportCountryName(country).c_str());
    // The unit list is gone through once for each used country, which groups the units by country
    // and keeps their database order within it. Units of a country on side 0 are left out.
    for (const UnitRecord& unit : database.units) {
      if (unit.country != country) continue;
      appendObjectivesReportLine(text, "[%3d] (%d, %d)\t%-30s", number, unit.column, unit.row, unit.name.c_str());
      // A unit with a second name has it printed after its name.
      if (unit.equipment.empty()) {
        text += "\n";
      } else {
        appendObjectivesReportLine(text, "\t%s \n", unit.equipment.c_str());
      }
      ++number;
    }
  }
  return text;
}

bool writeObjectivesReportFile(const char* fileName, const std::string& text) {
  std::string folder;
  getScenarioFolder(&folder, nullptr, nullptr);
  const std::string path = platform::joinProgramPath(folder, fileName);
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  if (platform::writeWholeFile(path, bytes)) return true;
  showMessagePrompt("Report Not Written",
                    shownPathOf(path) + ": " + platform::systemErrorText(platform::lastSystemError()));
  return false;
}

}  // namespace

bool writeObjectivesReport(int16_t kind) {
  if (kind == kObjectivesReportKind) return writeObjectivesReportFile(kObjectivesReportFile, objectivesReportText());
  if (kind == kNewUnitsReportKind) return writeObjectivesReportFile(kNewUnitsReportFile, newUnitsReportText());
  // Answers true though nothing is written, so false stands for a failed write.
  return true;
}

}  // namespace vostrel
