/*
 * Runs the file list on real files in temporary folders and checks which rows it shows, in what
 * order, and how presses, scrolling and thumb drags change them. A panel test prepares files,
 * calls showFileList, sends input, and reads the global list state, the current folder or the
 * recorded callbacks. The clock moves only when a test advances it, so the time between two
 * presses is exact. The last two tests check display names and sort order directly, without a
 * panel.
 */
#include "ui/file_list/file_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "platform/clock/millisecond_clock.h"
#include "rules/front_end_services.h"
#include "file_list_fixture.h"
#include "support/files/archive_fixture.h"
#include "support/files/temp_folder.h"
#include "ui/services/editor_screen_services.h"
#include "ui/file_list/file_list_entry.h"
#include "ui/file_list/file_list_order.h"
#include "ui/file_list/file_list_state.h"
#include "ui/input/input_event.h"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

using test::kFileListPanelX;
using test::kFileListPanelY;
using test::setWriteTime;
// The control numbers scrollFileList takes for one row up and one row down. Another number, such
// as 207, leaves the list where it is.
constexpr int16_t kScrollUp = 205;
constexpr int16_t kScrollDown = 206;

// One call of the pick callback. The name is copied into a string, so it can be compared after the
// callback has returned.
struct Pick {
  std::string name;
  int16_t index = 0;
  bool operator==(const Pick&) const = default;
};
// The callbacks are plain functions with no object to write to, so their calls are collected in
// these file-level vectors, which SetUp empties for each test.
std::vector<Pick> picks;
void recordPick(const char* name, int16_t index) { picks.push_back({name, index}); }

std::vector<std::pair<int16_t, int16_t>> scrollCalls;
void recordScroll(int16_t a, int16_t b) { scrollCalls.emplace_back(a, b); }

// Switches the game list to tutorial lessons while it is installed as the front end.
class TutorialFrontEnd : public HeadlessFrontEnd {
public:
  bool isTutorialActive() const override { return true; }
};

// Counts how often the list asks the start menu to refresh its own lists.
class CountingEditorScreens : public NoEditorScreens {
public:
  void refreshStartMenuLists() override { ++refreshes; }
  int refreshes = 0;
};

// The program folder is a fresh temporary folder; the list starts hidden and
// the clock at a second.
class FileListTest : public ::testing::Test {
protected:
  // The reset comes first, so the folder, clock and editor screens set after it stay in force for
  // the test.
  void SetUp() override {
    resetGameGlobals();
    folders().programFolder = program_.path().string();
    fileListState() = {};
    picks.clear();
    scrollCalls.clear();
    test::runFileListClock(1000);
    installEditorScreens(&editor_);
  }

  void TearDown() override {
    hideFileList();
    fileListState() = {};
    // The installed pointer refers to a member of this fixture, so it is taken out before the
    // fixture is destroyed.
    installEditorScreens(nullptr);
    platform::setMillisecondSource(nullptr);
    resetGameGlobals();
  }

  // The time is set after the file is written, because writing stamps the file with the real time.
  // The value is in seconds since 1970, and 0 stands for a file without a usable time.
  fs::path writeGame(std::string_view relative, int64_t seconds) const {
    const fs::path file = program_.writeFile(relative, "game");
    setWriteTime(file, seconds);
    return file;
  }

  void writeSaves(int count) const { test::writeSavedGames(program_, count); }

  // The scenario description of `folder`, named `name`, a main battle's
  // when `marker` is not 0: the folder then holds the battle's pictures. The
  // description's map type word says nothing about it.
  static void writeScenario(const fs::path& folder, const std::string& name, int16_t marker) {
    // The scenario is written through the game's own globals: the folder, the name and the first
    // word are set, then saved. The folder is cleared again at the end, so the list can't find the
    // scenario through that global and has to look in the current folder.
    folders().scenarioFolder = folder.string();
    activeScenario().scenarioName = name;
    activeScenario().scenarioWords[0] = static_cast<int16_t>(marker == 0 ? 1 : 0);
    ASSERT_TRUE(writeScenarioData());
    if (marker != 0) std::ofstream(folder / "ScenarioPicts.qvr") << "pictures";
    folders().scenarioFolder.clear();
  }

  // Reads the rows from top to bottom and puts the type prefix before the name, such as "F " for a
  // folder or "B " for the parent. Slots that are not shown are skipped, so the result's length is
  // the number of visible rows.
  static std::vector<std::string> shownRows() {
    std::vector<std::string> rows;
    for (const FileListEntry& row : fileListState().rows) {
      if (row.shown != 0) rows.push_back(std::string(fileListPrefix(row.type)) + row.name);
    }
    return rows;
  }

  // Opening a folder row changes the current folder of the process, so this tells which folder the
  // list has moved to.
  static std::string currentFolderName() { return fs::current_path().filename().string(); }

  static void pointAtRow(int row, bool press, uint32_t clockStep = 150) {
    test::pointAtFileListRow(row, press, clockStep);
  }

  test::TempFolder program_;
  CountingEditorScreens editor_;
};

TEST_F(FileListTest, SavedGamesShowNewestFirstAndScrollOneRow) {
  writeSaves(12);
  // A saved game with time 0 and a file of another type must both be left out, which keeps the
  // total at 12 instead of 14.
  writeGame("SaveGame/Timeless.sav", 0);
  program_.writeFile("SaveGame/Notes.txt", "not a game");
  showFileList(kFileListGames, 12, kFileListPanelX, kFileListPanelY);

  const FileListState& state = fileListState();
  EXPECT_EQ(state.title, "Current Saved Games");
  EXPECT_EQ(state.total, 12);
  EXPECT_EQ(state.visible, 11);
  const std::vector<std::string> newest = {"Game12.sav", "Game11.sav", "Game10.sav", "Game09.sav",
                                           "Game08.sav", "Game07.sav", "Game06.sav", "Game05.sav",
                                           "Game04.sav", "Game03.sav", "Game02.sav"};
  EXPECT_EQ(shownRows(), newest);
  int16_t up = 0;
  int16_t down = 0;
  getFileListScrollState(up, down);
  // A 1 says that the list can't move that way: at the top up is 1 and down is 0, and after the
  // one possible step they change places.
  EXPECT_EQ(std::make_pair(up, down), std::make_pair(int16_t{1}, int16_t{0}));

  scrollFileList(kScrollDown);
  std::vector<std::string> older(newest.begin() + 1, newest.end());
  older.push_back("Game01.sav");
  EXPECT_EQ(state.first, 1);
  EXPECT_EQ(shownRows(), older);
  getFileListScrollState(up, down);
  EXPECT_EQ(std::make_pair(up, down), std::make_pair(int16_t{0}, int16_t{1}));

  // At the end another step down does nothing; a step up goes back.
  scrollFileList(kScrollDown);
  EXPECT_EQ(state.first, 1);
  scrollFileList(207);
  EXPECT_EQ(state.first, 1);
  scrollFileList(kScrollUp);
  EXPECT_EQ(state.first, 0);
  EXPECT_EQ(shownRows(), newest);
}

TEST_F(FileListTest, GameListFollowsThePlayMode) {
  // The files of the other modes lie beside the expected ones, so a case fails if the list reads
  // the wrong folder. In the first case new.sav, at 900, comes before Old.SAV, at 500, and both
  // names are shown with a capital first letter and the rest in small letters.
  const struct {
    const char* name;
    bool tutorial;
    int16_t mode;
    std::vector<std::pair<const char*, int64_t>> files;
    const char* title;
    std::vector<std::string> rows;
  } cases[] = {
      {"saved games", false, 0, {{"SaveGame/Old.SAV", 500}, {"SaveGame/new.sav", 900}, {"SaveEmail/Play/T.vsl", 7}},
       "Current Saved Games", {"New.sav", "Old.sav"}},
      {"e-mail games", false, 1, {{"SaveGame/Old.sav", 500}, {"SaveEmail/Play/turn.vsl", 700}},
       "Current Email Games", {"Turn.vsl"}},
      // Lessons keep their listing order, whatever their times.
      {"tutorial", true, 0, {{"Tutorial/Lesson1.les", 0}, {"Tutorial/Lesson2.LES", 900}, {"SaveGame/Old.sav", 500}},
       "Current Saved Games", {"Lesson1", "Lesson2"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test::TempFolder program;
    folders().programFolder = program.path().string();
    for (const auto& [file, seconds] : test.files) setWriteTime(program.writeFile(file, "game"), seconds);
    TutorialFrontEnd tutorial;
    // The mode and the front end are set before the list is shown, since the list is filled at
    // that point. Both are put back at the end of the pass, and the front end must be, because it
    // is a local object.
    if (test.tutorial) installFrontEnd(&tutorial);
    setFileListMode(test.mode);
    showFileList(kFileListGames, 12, kFileListPanelX, kFileListPanelY);
    EXPECT_EQ(fileListState().title, test.title);
    EXPECT_EQ(shownRows(), test.rows);
    hideFileList();
    installFrontEnd(nullptr);
    setFileListMode(0);
  }
}

TEST_F(FileListTest, ScenariosFolderHasNoParentRowButItsSubfoldersDo) {
  program_.makeFolder("Scenarios/Alpha/Deep");
  program_.makeFolder("Scenarios/beta");
  const test::CurrentFolderSwitch inScenarios(program_.path() / "Scenarios");
  showFileList(kFileListFolders, 12, kFileListPanelX, kFileListPanelY);
  EXPECT_EQ(fileListState().title, "Select Battle Folder");
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"F Alpha", "F Beta"}));
  EXPECT_EQ(fileListState().total, 2);

  // A press on a folder row opens the folder at once. It counts as no choice: selected stays -1
  // and the pick callback is not called.
  pointAtRow(0, true);
  EXPECT_EQ(currentFolderName(), "Alpha");
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"B ..", "F Deep"}));
  EXPECT_EQ(fileListState().selected, -1);

  pointAtRow(0, true);
  EXPECT_EQ(currentFolderName(), "Scenarios");
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"F Alpha", "F Beta"}));
  // The start menu heard of the first showing and of both changes of folder.
  EXPECT_EQ(editor_.refreshes, 3);
  EXPECT_TRUE(picks.empty());
}

TEST_F(FileListTest, FolderWithScenarioShowsOneScenarioRow) {
  // The marker decides the prefix, "* " with the battle's pictures and "+ " without them. A
  // description that can't be read costs only its own row; the parent and the subfolder stay
  // listed.
  const struct {
    const char* name;
    int16_t marker;
    const char* extension;
    bool corrupt;
    std::vector<std::string> rows;
  } cases[] = {
      {"main battle", 1, "tev", false, {"B ..", "F Maps", "* Kursk"}},
      {"scenario", 0, "tev", false, {"B ..", "F Maps", "+ Kursk"}},
      {"second extension", 2, "vts", false, {"B ..", "F Maps", "* Kursk"}},
      {"corrupt description", 1, "tev", true, {"B ..", "F Maps"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test::TempFolder battle;
    battle.makeFolder("Maps");
    writeScenario(battle.path(), "Kursk", test.marker);
    // writeScenario writes the "tev" name, so the other extension is made by renaming. The corrupt
    // case cuts the "tev" file to 9 bytes and therefore has to keep that extension.
    if (std::string_view(test.extension) != "tev") {
      fs::rename(battle.path() / "ScenarioData.tev", battle.path() / ("ScenarioData." + std::string(test.extension)));
    }
    if (test.corrupt) fs::resize_file(battle.path() / "ScenarioData.tev", 9);
    const test::CurrentFolderSwitch inBattle(battle.path());
    showFileList(kFileListFolders, 12, kFileListPanelX, kFileListPanelY);
    EXPECT_EQ(shownRows(), test.rows);
    hideFileList();
  }
}

TEST_F(FileListTest, PickingTheScenarioRowHandsItsNameToTheScreen) {
  test::TempFolder battle;
  writeScenario(battle.path(), "Kursk", 0);
  const test::CurrentFolderSwitch inBattle(battle.path());
  showFileList(kFileListFolders, 12, kFileListPanelX, kFileListPanelY);
  setFileListPickCallback(recordPick, 0, 0, 0);
  ASSERT_EQ(shownRows(), (std::vector<std::string>{"B ..", "+ Kursk"}));
  pointAtRow(1, true);
  // The callback gets the name without its "+ " prefix and the row index counted with the parent
  // row, so the scenario is 1.
  EXPECT_EQ(picks, (std::vector<Pick>{{"Kursk", 1}}));
  EXPECT_EQ(fs::current_path(), fs::path(battle.path()));
}

TEST_F(FileListTest, OnlyFoldersOfOneNameComponentAreListedAndLinksAreNot) {
  program_.makeFolder("Scenarios/Top/Plain");
  // Where the backslash is an ordinary character, this makes one folder whose name looks like a
  // path of two parts, and the list leaves it out.
  program_.makeFolder("Scenarios/Top/Two\\Parts");
  program_.makeFolder("Outside");
  fs::create_directory_symlink(program_.path() / "Outside", program_.path() / "Scenarios/Top/Shortcut");
  const test::CurrentFolderSwitch inTop(program_.path() / "Scenarios/Top");
  showFileList(kFileListFolders, 12, kFileListPanelX, kFileListPanelY);
  EXPECT_EQ(shownRows(), (std::vector<std::string>{"B ..", "F Plain"}));
  // Rows 2 and 3 are where the two left-out entries would stand. Pressing there must not change
  // the current folder.
  for (int row = 2; row < 4; ++row) pointAtRow(row, true);
  EXPECT_EQ(currentFolderName(), "Top");
}

TEST_F(FileListTest, APressWithinAHundredMillisecondsOfTheLastPressIsIgnored) {
  // The limit is inclusive: 99 ms after the last press is too soon, 100 ms is enough. A press that
  // comes too soon doesn't even move the hovered row.
  const struct {
    uint32_t gap;
    bool handled;
  } cases[] = {{1, false}, {99, false}, {100, true}};
  writeGame("SaveGame/First.sav", 2000);
  writeGame("SaveGame/Second.sav", 1000);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.gap);
    showFileList(kFileListGames, 12, kFileListPanelX, kFileListPanelY);
    setFileListPickCallback(recordPick, 0, 0, 0);
    picks.clear();
    // The default step of 150 ms puts this press clear of the last one from the pass before, so
    // only the second press is under test.
    pointAtRow(0, true);
    ASSERT_EQ(fileListState().selected, 0);
    pointAtRow(1, true, test.gap);
    EXPECT_EQ(fileListState().hovered, test.handled ? 1 : 0);
    EXPECT_EQ(fileListState().selected, test.handled ? 1 : 0);
    std::vector<Pick> expected{{"First.sav", 0}};
    if (test.handled) expected.push_back({"Second.sav", 1});
    EXPECT_EQ(picks, expected);
    hideFileList();
  }
}

// The pointer's arrival over a row, a release or a wheel step just before a
// click takes nothing from it: the folder opens on the first press.
TEST_F(FileListTest, AFolderOpensOnTheFirstClickHoweverSoonThePointerArrived) {
  // The gap is the time from the earlier event to the press. Each one is below the 100 ms limit,
  // which therefore must count from presses alone; at 0 both events carry the same time.
  const struct {
    const char* before;
    int32_t type;
    uint32_t gap;
  } cases[] = {
      {"arrival", kEventMove, 0},   {"arrival", kEventMove, 20},  {"arrival", kEventMove, 60},
      {"release", kEventLeftUp, 20}, {"click ended", kEventClick, 20}, {"wheel step", kEventWheelAway, 20},
  };
  program_.makeFolder("Scenarios/Brenndorf");
  program_.makeFolder("Scenarios/Kursk");
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.before) + " " + std::to_string(test.gap) + " ms before the press");
    // Set anew in each pass, because the press at the end of the pass moves the process into
    // Brenndorf.
    const test::CurrentFolderSwitch inScenarios(program_.path() / "Scenarios");
    showFileList(kFileListFolders, 12, kFileListPanelX, kFileListPanelY);
    ASSERT_EQ(shownRows(), (std::vector<std::string>{"F Brenndorf", "F Kursk"}));
    test::fileListClock() += 150;
    InputEvent over;
    over.x = kFileListPanelX + 100;
    over.y = kFileListPanelY + 33 + 15;
    handleFileListMouse(over, test.type, 0, 0);
    pointAtRow(0, true, test.gap);
    EXPECT_EQ(currentFolderName(), "Brenndorf");
    hideFileList();
  }
}

TEST_F(FileListTest, PressesThatPickNothing) {
  writeSaves(2);
  showFileList(kFileListGames, 12, kFileListPanelX, kFileListPanelY);
  setFileListPickCallback(recordPick, 0, 0, 0);
  pointAtRow(1, true);
  ASSERT_EQ(picks, (std::vector<Pick>{{"Game01.sav", 1}}));

  pointAtRow(1, true);  // the row already chosen
  pointAtRow(5, true);  // an empty row
  test::fileListClock() += 150;
  InputEvent outside;
  // This point is inside the panel but to the right of the rows. The press there clears the
  // hovered row and keeps the chosen one.
  outside.x = kFileListPanelX + 440;
  outside.y = kFileListPanelY + 100;
  handleFileListMouse(outside, kEventPress, 1, 0);
  EXPECT_EQ(picks.size(), 1u);
  EXPECT_EQ(fileListState().selected, 1);
  EXPECT_EQ(fileListState().hovered, -1);

  // The bottom edge of the rows area is no twelfth row.
  test::fileListClock() += 150;
  InputEvent bottom;
  bottom.x = kFileListPanelX + 100;
  // Eleven rows of 30 pixels from y 33 end at 33 + 330 = 363, so 363 is the first pixel below the
  // last row.
  bottom.y = kFileListPanelY + 363;
  handleFileListMouse(bottom, kEventMove, 0, 0);
  EXPECT_EQ(fileListState().hovered, -1);
}

TEST_F(FileListTest, ThumbDragChoosesTheFirstRow) {
  writeSaves(30);  // 19 rows further down than the first page
  // The expected rows fit end zones of 11 pixels and rounding to the nearest row. A bar 250 high
  // has 228 pixels of track, so dy 125 gives (125 - 11) * 19 / 228 = 9.5, taken as row 10.
  // Positions beyond the track stop at 0 or 19.
  const struct {
    int16_t barHeight;
    int32_t dy;
    int16_t first;
  } cases[] = {
      {250, 0, 0},   {250, 11, 0},  {250, 12, 0},  {250, 23, 1},  {250, 125, 10},
      {250, 238, 19}, {250, 239, 19}, {250, 400, 19}, {23, 12, 19},
      // Bars with no track between the end zones leave the list where it is.
      {22, 20, 5},   {22, 5, 5},    {10, 0, 5},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.barHeight << " high, dy " << test.dy);
    showFileList(kFileListGames, 12, kFileListPanelX, kFileListPanelY);
    setFileListScrollCallback(recordScroll, 0);
    // Starting at row 5 makes a drag to row 0 differ from a drag that does nothing. The calls made
    // by these steps are then dropped, so only the drag's own call is counted.
    for (int step = 0; step < 5; ++step) scrollFileList(kScrollDown);
    scrollCalls.clear();
    ControlRecord bar;
    bar.kind = kControlFileListScrollBar;
    bar.y = 300;
    bar.h = test.barHeight;
    InputEvent event;
    // The event's y and the bar's y share one origin, so dy is the distance below the bar's top
    // edge.
    event.y = bar.y + test.dy;
    dragFileListThumb(bar, event);
    EXPECT_EQ(fileListState().first, test.first);
    // The newest game has the highest number, so first row 19 shows Game11. The number never falls
    // below two digits and needs no leading zero.
    EXPECT_EQ(fileListState().rows[0].name, "Game" + std::to_string(30 - test.first) + ".sav");
    const std::vector<std::pair<int16_t, int16_t>> expected =
        test.first == 5 ? std::vector<std::pair<int16_t, int16_t>>{} : std::vector<std::pair<int16_t, int16_t>>{{0, 1}};
    EXPECT_EQ(scrollCalls, expected);
    hideFileList();
  }
}

TEST_F(FileListTest, NameInGameListIgnoresCase) {
  writeGame("SaveGame/Game.sav", 2000);
  // The asked name is kept in small letters whether or not it is found. The extension is part of
  // the match, and a folder list never finds a game file.
  const struct {
    const char* asked;
    int16_t kind;
    int16_t found;
    const char* kept;
  } cases[] = {
      {"Game.sav", kFileListGames, 1, "game.sav"},   {"GAME.SAV", kFileListGames, 1, "game.sav"},
      {"game", kFileListGames, 0, "game"},           {"Other.sav", kFileListGames, 0, "other.sav"},
      {"Game.sav", kFileListFolders, 0, "game.sav"},
  };
  const test::CurrentFolderSwitch inProgram(program_.path());
  for (const auto& test : cases) {
    SCOPED_TRACE(test.asked);
    showFileList(test.kind, 12, kFileListPanelX, kFileListPanelY);
    EXPECT_EQ(isNameInFileList(test.asked), test.found);
    EXPECT_EQ(fileListState().name, test.kept);
    hideFileList();
  }
  // The file still exists, but the list is hidden, so there is nothing to find it in.
  EXPECT_EQ(isNameInFileList("Game.sav"), 0);
}

TEST(FileListNames, DisplayNameCutsTheKindsExtension) {
  // Only the first character is made a capital, so "9th Army" becomes "9th army". A game name
  // loses ".les" or the whole ".net.sav" but keeps ".sav" and ".vsl"; a folder-list name loses
  // ".scn" and keeps ".net".
  const struct {
    const char* file;
    int16_t kind;
    const char* shown;
  } cases[] = {
      {"MyGame.SAV", kFileListGames, "Mygame.sav"}, {"Turn.vsl", kFileListGames, "Turn.vsl"},
      {"Lesson1.LES", kFileListGames, "Lesson1"},   {"Match.net.sav", kFileListGames, "Match"},
      {"Kursk.scn", kFileListFolders, "Kursk"},     {"Kursk.net", kFileListFolders, "Kursk.net"},
      {"..", kFileListFolders, ".."},               {"9th Army", kFileListFolders, "9th army"},
  };
  for (const auto& test : cases) EXPECT_EQ(fileListDisplayName(test.file, test.kind), test.shown) << test.file;
}

TEST(FileListOrder, FoldersComeByTypeThenNameWithoutTheCurrentFolder) {
  // Type goes before name, so Aaa, a scenario, comes after Zeta, a subfolder. Within a type case
  // is ignored, otherwise Zeta would come before alpha.
  std::vector<FileListEntry> entries = {
      {.name = ".", .type = kFileListSubfolderEntry},      {.name = "..", .type = kFileListParentEntry},
      {.name = "Zeta", .type = kFileListSubfolderEntry},   {.name = "alpha", .type = kFileListSubfolderEntry},
      {.name = "Aaa", .type = kFileListScenarioEntry},
  };
  std::vector<std::string> names;
  for (const size_t index : fileListDisplayOrder(entries, kFileListFolders, false)) {
    names.push_back(entries[index].name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"..", "alpha", "Zeta", "Aaa"}));
  // The current folder is marked as placed too, although it is left out of the order.
  for (const FileListEntry& entry : entries) EXPECT_EQ(entry.placed, 1) << entry.name;

  std::vector<FileListEntry> single = {{.name = "Only", .type = kFileListSubfolderEntry}};
  EXPECT_TRUE(fileListDisplayOrder(single, kFileListFolders, false).empty());
}

}  // namespace
}  // namespace vostrel
