/*
 * Checks the text reports on objectives and on new units: each test fills the in-memory database,
 * calls writeObjectivesReport with a kind number and inspects the test folder. Kind 1 leaves
 * objectives.txt and kind 2 newunits.txt, while the other kinds tried leave the folder empty.
 * Several tests compare the complete text, so tabs, padding and dashes are part of what the report
 * must keep. The database and the prompt state are shared globals, so the fixture gives each test
 * a fresh map and clears the prompts before and after it.
 */
#include "editor/places/objectives/objectives_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "shell/prompts/prompt.h"
#include "support/files/scenario_folder_fixture.h"

namespace vostrel::test {
namespace {

constexpr const char* kObjectivesReportHeading = "------------------ [ Objectives ] ------------------\n";

class ObjectivesReportTest : public ScenarioFolderTest {
protected:
  void SetUp() override {
    ScenarioFolderTest::SetUp();
    resetPromptState();
    // The map is indexed by column first, 12 columns of 10 rows. Each objective placed below must
    // lie inside it, as (9, 4) and (7, 8) do, because the report looks up who holds that hex.
    gameDatabase().hexMap.assign(12, std::vector<HexCell>(10));
  }
  void TearDown() override {
    resetPromptState();
    ScenarioFolderTest::TearDown();
  }

  static ObjectiveRecord objective(const std::string& name, uint8_t column, uint8_t row) {
    ObjectiveRecord record;
    record.name = name;
    record.column = column;
    record.row = row;
    return record;
  }

  // Sets who controls one hex. The indexes are not checked, so column must be 0 to 11 and row 0 to
  // 9.
  static void holdHex(int column, int row, uint16_t side) {
    setHexField(gameDatabase().hexMap[static_cast<size_t>(column)][static_cast<size_t>(row)], kControl, side);
  }

  std::string report(const char* fileName) const {
    // The bytes go into the string unchanged, so a comparison sees each tab, padding space and
    // line end just as the file holds it.
    const std::vector<uint8_t> bytes = fileBytes(fileName);
    return std::string(bytes.begin(), bytes.end());
  }
};

// A scoring row: start, stop and points of schedule period `row`.
void setObjectiveScoringRow(ScoringSchedule& schedule, size_t row, uint8_t start, uint8_t stop, uint8_t points) {
  // The first index picks the quantity and the second the period, so one row of the printed table
  // is spread over three arrays here.
  schedule[0][row] = start;
  schedule[1][row] = stop;
  schedule[2][row] = points;
}

// Each case gives its rows to Kessel, the second objective, so the error line carries index 1.
// That line has to start right where the heading ends: errors come before the ordinary entries,
// even that of Plain, which has index 0 and no fault.
TEST_F(ObjectivesReportTest, EachFaultyScheduleReportsItsErrorCode) {
  struct Row {
    bool allied;
    size_t row;
    uint8_t start;
    uint8_t stop;
    uint8_t points;
  };
  // Axis and Allied faults have separate codes: start 5 with stop 3 gives 2 for the Axis and 12
  // for the Allies. Missing points give 5 for both. Periods may not touch: a second row starting
  // at 5 after a stop at 5 is error 1, while a start at 6 is good. With an Allied fault in row 0
  // (12 by itself) and an Axis fault in row 1 (3), the first error line shows 3.
  const struct {
    const char* name;
    std::vector<Row> rows;
    int error;  // 0: no error line
  } cases[] = {
      {"start after stop", {{false, 0, 5, 3, 10}}, 2},
      {"stop without start", {{false, 0, 0, 4, 10}}, 3},
      {"start without stop", {{false, 0, 4, 0, 10}}, 4},
      {"second row starts at the first's stop", {{false, 0, 1, 5, 10}, {false, 1, 5, 8, 10}}, 1},
      {"no points", {{false, 0, 3, 8, 0}}, 5},
      {"Allied start after stop", {{true, 0, 5, 3, 10}}, 12},
      {"Allied second row before the first's stop", {{true, 0, 2, 6, 10}, {true, 1, 4, 9, 10}}, 11},
      {"Allied row without points", {{true, 2, 3, 8, 0}}, 5},
      {"a later Axis row wins over an earlier Allied one", {{true, 0, 5, 3, 10}, {false, 1, 0, 4, 10}}, 3},
      {"good rows", {{false, 0, 1, 5, 10}, {false, 1, 6, 8, 10}, {true, 0, 1, 9, 3}}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ObjectiveRecord record = objective("Kessel", 4, 5);
    for (const Row& row : test.rows) {
      setObjectiveScoringRow(row.allied ? record.alliedSchedule : record.axisSchedule, row.row, row.start, row.stop,
                             row.points);
    }
    gameDatabase().objectives = {objective("Plain", 1, 1), record};
    // A faulty schedule is reported in the text only; the call still answers true, since the file
    // was written.
    ASSERT_TRUE(writeObjectivesReport(1));
    const std::string text = report("objectives.txt");
    const std::string errorLine = "[  1] *** Kessel at (4, 5) has an Error (" + std::to_string(test.error) + ") ****\n";
    if (test.error == 0) {
      EXPECT_EQ(text.find("has an Error"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find(errorLine), std::string(kObjectivesReportHeading).size()) << text;
    }
  }
}

// Without schedule or capture data an objective gets no tables. Only the hex held by side 1 reads
// Axis; a hex with no controller and the untouched hex at (2, 3) both read Allied.
TEST_F(ObjectivesReportTest, AnObjectiveWithoutDataHasItsOneLineAndTheSideThatHoldsIt) {
  gameDatabase().objectives = {objective("Nowhere", 2, 3), objective("Axis Town", 5, 6), objective("Free", 7, 8)};
  holdHex(5, 6, kControlSide1);
  holdHex(7, 8, kControlNone);
  ASSERT_TRUE(writeObjectivesReport(1));
  EXPECT_EQ(report("objectives.txt"), std::string(kObjectivesReportHeading) +
                                          "[  0] - Nowhere at (2, 3) is Allied\n"
                                          "[  1] - Axis Town at (5, 6) is Axis\n"
                                          "[  2] - Free at (7, 8) is Allied\n");
}

TEST_F(ObjectivesReportTest, TablesShowEveryValueOrADash) {
  ObjectiveRecord record = objective("Bridgehead", 9, 4);
  holdHex(9, 4, kControlSide2);
  setObjectiveScoringRow(record.axisSchedule, 0, 1, 5, 10);
  setObjectiveScoringRow(record.alliedSchedule, 1, 6, 9, 4);
  record.capturePoints = {12, 0, 3};
  record.sendToOma = {0, 13, 0};
  record.replacementPoints = {0, 7, 0};
  // The country name depends on the country index and not on the points beside it. Row 0 has
  // kNoCountry and so no arrow, row 1 shows 7 points for Freedonia, and row 2 names Ruritania
  // although its points are 0 and print as a dash. Index 0 is thus a real country.
  record.replacementCountry = {kNoCountry, 2, 0};
  gameDatabase().sideRules.countryNames[0] = "Ruritania";
  gameDatabase().sideRules.countryNames[2] = "Freedonia";
  gameDatabase().objectives = {record};
  ASSERT_TRUE(writeObjectivesReport(1));
  EXPECT_EQ(report("objectives.txt"), std::string(kObjectivesReportHeading) +
                                          "[  0] - Bridgehead at (9, 4) is Allied\n"
                                          "Axis Data\tStart\tStop\tPoints\n"
                                          "\t    1\t    5\t   10\n"
                                          "\t    -\t    -\t    -\n"
                                          "\t    -\t    -\t    -\n"
                                          "Allied Data\n"
                                          "\t    -\t    -\t    -\n"
                                          "\t    6\t    9\t    4\n"
                                          "\t    -\t    -\t    -\n"
                                          "Captured Data \t*Units\t*Replace\n"
                                          "\t   12\t    -\t    -\n"
                                          "\t    -\t   13\t    7     --> Freedonia\n"
                                          "\t    3\t    -\t    -     --> Ruritania\n");
}

// Units are grouped by country in country order, and the number in brackets counts printed units,
// not database positions: 3rd Guards is the fourth record but prints as 1, ahead of 2nd Tanks as
// 2. Country 1 has a name but is given no side here, so its unit Ghost is left out and uses up no
// number.
TEST_F(ObjectivesReportTest, NewUnitsListsTheUsedCountriesWithUnitsNumberedAcrossThem) {
  GameDatabase& database = gameDatabase();
  database.sideRules.countryNames = {"Ruritania", "Unused", "Freedonia", "", "", "", ""};
  database.countries[0].side = 1;
  database.countries[2].side = 2;
  const auto unit = [](const char* name, uint8_t country, uint8_t column, uint8_t row, const char* second) {
    UnitRecord record;
    record.name = name;
    record.country = country;
    record.column = column;
    record.row = row;
    // The equipment text is printed after a further tab, and only when it is not empty, as for the
    // Panthers.
    record.equipment = second;
    return record;
  };
  database.units = {unit("1st Rifles", 0, 3, 4, ""), unit("Ghost", 1, 1, 1, ""),
                    unit("2nd Tanks", 2, 10, 2, "Panthers"), unit("3rd Guards", 0, 0, 0, "")};
  ASSERT_TRUE(writeObjectivesReport(2));
  EXPECT_EQ(report("newunits.txt"),
            "----------------[  Ruritania Units  ]------------\n"
            "[  0] (3, 4)\t1st Rifles                    \n"
            "[  1] (0, 0)\t3rd Guards                    \n"
            "----------------[  Freedonia Units  ]------------\n"
            "[  2] (10, 2)\t2nd Tanks                     \tPanthers \n");
}

// An unknown kind counts as success with nothing to do, so callers can't take a true answer as
// proof that a file exists.
TEST_F(ObjectivesReportTest, OtherKindsWriteNothing) {
  gameDatabase().objectives = {objective("Plain", 1, 1)};
  for (int16_t kind : {0, 3, 10}) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(writeObjectivesReport(kind));
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
  }
}

TEST_F(ObjectivesReportTest, AReportThatCannotBeWrittenIsToldAndAnswersFalse) {
  // A folder under the report's name cannot be replaced by the report.
  temp.writeFile("objectives.txt/kept.txt", "kept");
  gameDatabase().objectives = {objective("Plain", 1, 1)};
  EXPECT_FALSE(writeObjectivesReport(1));
  // The failed attempt must leave the folder's content as it was, and the user is told through a
  // message prompt that begins with the path.
  EXPECT_EQ(readWholeFile(temp.path() / "objectives.txt" / "kept.txt"), "kept");
  EXPECT_EQ(promptState().dialog, kPromptMessage);
  // A folder outside the game folder is named by its host path, not joined
  // to the report's name with a backslash.
  EXPECT_EQ(promptState().message.rfind((temp.path() / "objectives.txt").string() + ": ", 0), 0u)
      << promptState().message;
}

}  // namespace
}  // namespace vostrel::test
