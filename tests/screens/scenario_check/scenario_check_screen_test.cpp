#include "screens/scenario_check/scenario_check_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files/data_fingerprints.h"
#include "data/game_database.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "kit/demo_battle/demo_battle.h"
#include "screens/scenario_check/best_fit_report.h"
#include "shell/shell_state.h"
#include "support/files/temp_folder.h"
#include "support/graphics/recorded_texts.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/interface_manager.h"
#include "ui/control_table/control_record.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace scenario_check_screen_test {
namespace {

namespace fs = std::filesystem;

void putScenarioCheckBack() {
  closeScreen();
  screenState() = ScreenState{};
  resetScenarioCheckState();
  resetDataFileSearch();
  gameSettings().playModeWords.fill(0);
  setInterfaceManager(nullptr);
  appState().interfaceManager.reset();
}

// The text of a slot's file: a differing one is longer.
std::string slotFileContents(int slot, bool differing) {
  return std::string(static_cast<size_t>(20 + slot), static_cast<char>('a' + slot)) + (differing ? "changed" : "");
}

// The screen over the demo battle's game folder; the screens it asks for are recorded.
class ScenarioCheckScreenTest : public ::testing::Test {
protected:
  explicit ScenarioCheckScreenTest(int32_t layout = kDisplayLayout1024x768) : view_(layout) {}

  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    putScenarioCheckBack();
  }
  void TearDown() override { putScenarioCheckBack(); }

  // A program folder of its own whose "Scenarios" holds the folders the
  // search compares; the scenario's recorded check values are those of the
  // reference files, every slot present.
  void useSearchFolder() {
    for (int slot = 0; slot < kFingerprintedFileCount; ++slot) {
      search_.writeFile("Reference/" + std::string(dataFileSlotNames[static_cast<size_t>(slot)]),
                        slotFileContents(slot, false));
    }
    folders().programFolder = kit::programPath(search_.path());
    scanDataFiles(folders().programFolder + "\\Reference", false, nullptr, nullptr);
  }

  // A folder below "Scenarios" with the files of `present`, those of `differing` changed.
  std::string writeScenarioFolder(const std::string& name, const std::vector<int>& present,
                                  const std::vector<int>& differing) {
    search_.makeFolder("Scenarios/" + name);
    for (const int slot : present) {
      const bool differs = std::find(differing.begin(), differing.end(), slot) != differing.end();
      search_.writeFile("Scenarios/" + name + "/" + std::string(dataFileSlotNames[static_cast<size_t>(slot)]),
                        slotFileContents(slot, differs));
    }
    std::string programName = name;
    std::replace(programName.begin(), programName.end(), '/', '\\');
    return folders().programFolder + "\\Scenarios\\" + programName;
  }

  // Whether any pixel of the overlay's rectangle is drawn.
  bool inked(int32_t x, int32_t y, int32_t width, int32_t height) {
    const uint16_t key = uiColours().colourKey.packed;
    const DisplayLock lock(&view_.graphics());
    const PictureSurface* work = view_.graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        if (work->pixels[static_cast<size_t>(row * work->width + column)] != key) return true;
      }
    }
    return false;
  }

  static std::vector<int> allSlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < kFingerprintedFileCount; ++slot) slots.push_back(slot);
    return slots;
  }

  DemoView view_;
  TempFolder search_;
  RecordingScreen screen_;
  RecordingFrontEnd frontEnd_;
};

TEST_F(ScenarioCheckScreenTest, TheSearchKeepsTheFolderWithMostMatchingFilesAndOfEqualOnesTheFirst) {
  useSearchFolder();
  const struct {
    const char* name;
    std::vector<int> differingInA;
    std::vector<int> differingInB;
    const char* best;
    uint32_t score;
  } cases[] = {
      {"equal scores keep the first", {0, 1}, {2, 3}, "a", 13},
      {"a higher score wins", {0, 1, 2}, {4}, "B", 14},
  };
  int round = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string root = "round" + std::to_string(round++);
    const std::string first = writeScenarioFolder(root + "/a", allSlots(), test.differingInA);
    const std::string second = writeScenarioFolder(root + "/B", allSlots(), test.differingInB);
    // What an earlier search left must not stop this one.
    dataFileSearch().matchingDataFound = true;
    dataFileSearch().bestFitMatchCount = 15;

    EXPECT_EQ(findBestFitDataFolder(), 1);

    const DataFileSearchState& search = dataFileSearch();
    EXPECT_EQ(search.bestFitFolder, std::string(test.best) == "a" ? first : second);
    EXPECT_EQ(search.bestFitMatchCount, test.score);
    EXPECT_FALSE(search.bestFitReportMode);
    fs::remove_all(search_.path() / "Scenarios" / root);
  }
}

TEST_F(ScenarioCheckScreenTest, TheReportShowsPerFileEqualDifferentOrNotThere) {
  useSearchFolder();
  // bridges.tev (1) differs, supply.tev (2) is missing, the rest match.
  std::vector<int> present = allSlots();
  present.erase(present.begin() + 2);
  const std::string best = writeScenarioFolder("Moved", present, {1});
  setScenarioCheckMessage(0, "Game", 7);
  openScenarioCheckScreen();
  ASSERT_NE(screenState().table, nullptr);
  const RecordedTexts drawn;

  EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckSearch, 0), 9);

  EXPECT_EQ(scenarioCheckState().bestFitFolderText, best);
  // The folder reads as the game's pages name a folder, below the game
  // folder, not as the game folder's host path joined to it.
  EXPECT_TRUE(drawn.drew("Scenarios\\Moved")) << ::testing::PrintToString(drawn.names());
  const struct {
    int slot;
    const char* text;
  } slots[] = {{0, "="}, {1, "Different"}, {2, "Not There"}, {14, "="}};
  for (const auto& expected : slots) {
    SCOPED_TRACE(expected.slot);
    EXPECT_EQ(bestFitResultText(dataFileSearch().bestFitFileStates[static_cast<size_t>(expected.slot)]),
              expected.text);
    // Each file's line stands at 100 + 40 x (slot + 1): its name ends left of
    // 210 and its result starts at 220, a "=" narrow, the words wider.
    const int32_t y = 100 + 40 * (expected.slot + 1);
    EXPECT_TRUE(inked(120, y, 90, 14));
    EXPECT_TRUE(inked(220, y, 12, 14));
    EXPECT_EQ(inked(240, y, 60, 14), std::string(expected.text) != "=");
  }
  EXPECT_EQ(bestFitResultText(5), "Error");
  // "Best fit directory :" and the folder on the first line.
  EXPECT_TRUE(inked(100, 100, 110, 14));
  EXPECT_TRUE(inked(220, 100, 200, 14));
}

TEST_F(ScenarioCheckScreenTest, TryToStartAnywayWaitsForThisOpeningsSearchAndNeverStartsASecureEmailGame) {
  useSearchFolder();
  writeScenarioFolder("Moved", allSlots(), {1});
  const struct {
    const char* name;
    int16_t email;
    int16_t secure;
    bool folderThere;
    int16_t beforeSearch;
    int16_t afterSearch;
    bool secureLine;
  } cases[] = {
      {"a saved game", 0, 0, true, 1, 0, false},
      {"nothing found enables it all the same", 0, 0, false, 1, 0, false},
      {"an e-mail game", 1, 0, true, 1, 0, false},
      {"a secure game not played by e-mail", 0, 1, true, 1, 0, false},
      {"a secure e-mail game", 1, 1, true, 1, 1, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putScenarioCheckBack();
    if (!test.folderThere) folders().programFolder = kit::programPath(search_.path() / "Reference");
    gameSettings().playModeWords[kPlayModeEmailGame] = test.email;
    gameSettings().playModeWords[kPlayModeSecurity] = test.secure;
    // A search in an earlier opening counts for nothing in this one.
    scenarioCheckState().searchDone = 1;

    openScenarioCheckScreen();
    ASSERT_NE(screenState().table, nullptr);
    EXPECT_EQ(findScreenControl(kScenarioCheckTryAnyway)->requestedState, 1);
    EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckTryAnyway), test.beforeSearch);
    EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckSearch), 0);
    EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckReturnToStart), 0);
    EXPECT_EQ(queryScenarioCheckControlState(3), -1);
    EXPECT_EQ(inked(250, 70, 300, 14), test.secureLine);

    EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckSearch, 0), 9);
    EXPECT_EQ(queryScenarioCheckControlState(kScenarioCheckTryAnyway), test.afterSearch);
    // Nothing found draws no report.
    EXPECT_EQ(inked(220, 100, 200, 14), test.folderThere);
    folders().programFolder = kit::programPath(search_.path());
  }
}

TEST_F(ScenarioCheckScreenTest, AnEmailGameStartedAnywayTakesTheBestFitFolderNameForItsSeat) {
  useSearchFolder();
  writeScenarioFolder("Moved", allSlots(), {1});
  const struct {
    const char* name;
    bool folderThere;
    const char* seatFolder;
  } cases[] = {
      {"the best folder's last name", true, "Moved"},
      {"nothing found leaves the name empty", false, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    putScenarioCheckBack();
    folders().programFolder = kit::programPath(test.folderThere ? search_.path() : search_.path() / "Reference");
    gameSettings().playModeWords[kPlayModeEmailGame] = 1;
    gameSettings().currentSeat = 1;
    gameSettings().seatScenarioFolder = {"Axis Folder", "Allied Folder"};
    setScenarioCheckMessage(1, "Turn", 0);
    openScenarioCheckScreen();
    ASSERT_NE(screenState().table, nullptr);
    handleScenarioCheckCommand(kScenarioCheckSearch, 0);

    EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckTryAnyway, 0), 9);

    EXPECT_EQ(gameSettings().seatScenarioFolder[1], test.seatFolder);
    EXPECT_EQ(gameSettings().seatScenarioFolder[0], "Axis Folder");
  }
}

TEST_F(ScenarioCheckScreenTest, TheLabelsNameTheSavedGamesScenarioAndItsFolder) {
  activeScenario().scenarioName = "Bridgehead";
  activeScenario().scenarioSubfolder = "Bridgehead";
  openScenarioCheckScreen();
  ASSERT_NE(screenState().table, nullptr);
  EXPECT_EQ(scenarioCheckState().labelsDrawn, 1);
  const struct {
    int32_t y;
  } lines[] = {{10}, {40}};
  for (const auto& line : lines) {
    SCOPED_TRACE(line.y);
    // Labels end at 200, values start at 250.
    EXPECT_TRUE(inked(100, line.y, 100, 14));
    EXPECT_FALSE(inked(201, line.y, 48, 14));
    EXPECT_TRUE(inked(250, line.y, 40, 14));
  }
}

// The screen's longest caption, in the kit's font, reads large and stands as
// clear of its marker (the marker's last pixel 25 in) as of the rim (pixel
// 225), its edge a pixel past its width, where it stood 2 pixels from the
// marker and 6 from the rim.
TEST_F(ScenarioCheckScreenTest, TryToStartAnywayStandsAsClearOfItsMarkerAsOfTheRim) {
  openScenarioCheckScreen();
  ASSERT_NE(screenState().table, nullptr);
  const ControlRecord* button = nullptr;
  forEachControl(screenState().table, [&button](const ControlRecord& control) {
    if (control.id == kScenarioCheckTryAnyway) button = &control;
  });
  ASSERT_NE(button, nullptr);
  GraphicsSystem& graphics = view_.graphics();
  int16_t width = 0;
  ASSERT_TRUE(graphics.qvgsMeasureBitmapText(button->caption, 0, &width, nullptr));
  EXPECT_EQ(captionedButtonFont(graphics, *button), 0);
  const int32_t dx = captionedButtonCaptionDx(graphics, *button);
  const int32_t besideTheMarker = dx - 26;
  const int32_t besideTheRim = 225 - (dx + width + 1);
  EXPECT_GE(std::min(besideTheMarker, besideTheRim), 4);
  EXPECT_LE(std::abs(besideTheMarker - besideTheRim), 1);
}

// No graphics system to load the buttons picture into.
TEST(ScenarioCheckWithoutDisplayTest, TheScreenStaysClosedWithoutItsButtonsPicture) {
  putScenarioCheckBack();
  scenarioCheckState().searchDone = 1;
  openScenarioCheckScreen();
  EXPECT_EQ(screenState().table, nullptr);
  EXPECT_EQ(scenarioCheckState().searchDone, 0);
  putScenarioCheckBack();
}

class ScenarioCheckLargeLayoutTest : public ScenarioCheckScreenTest {
protected:
  ScenarioCheckLargeLayoutTest() : ScenarioCheckScreenTest(kDisplayLayout1280x1024) {}
};

TEST_F(ScenarioCheckLargeLayoutTest, ReturnToStartLandsOnTheStartMenuAt1024x768) {
  openScenarioCheckScreen();
  ASSERT_NE(screenState().table, nullptr);
  ASSERT_EQ(view_.graphics().qvgsGetScreenWidth(), 1280);

  EXPECT_EQ(handleScenarioCheckCommand(kScenarioCheckReturnToStart, 0), 9);

  EXPECT_EQ(displayLayout, kDisplayLayout1024x768);
  EXPECT_EQ(view_.graphics().qvgsGetScreenWidth(), 1024);
  EXPECT_EQ(view_.graphics().qvgsGetScreenHeight(), 768);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{1});
}

}  // namespace
}  // namespace scenario_check_screen_test
}  // namespace vostrel::test
