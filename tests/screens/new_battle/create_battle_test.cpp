/*
 * Drives the Create New Battle screen over a loaded demo battle and checks what reaches memory and
 * disk. A test opens the screen, sets entries in the shared create-battle state, then sends the
 * button's command or calls createNewBattle directly. Results are read back from the global game
 * data, from the files in the new folder and through the scenario loader or the start menu. Screen
 * state, editor hook and create-battle state are shared by the whole process, so the fixture
 * resets them before and after each test.
 */
#include "screens/new_battle/create_battle_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "editor/editor_screen_services.h"
#include "editor/start_menu/start_menu.h"
#include "loading/scenario_loading.h"
#include "platform/files/file_system.h"
#include "screens/new_battle/new_battle_big_map.h"
#include "screens/new_battle/new_battle_making.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_entry.h"
#include "ui/file_list/file_list_state.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace create_battle_test {

namespace fs = std::filesystem;

// Control ids as the command handlers and findScreenControl take them. The last one belongs to the
// start menu, not to this screen.
constexpr int16_t kCreate = 354;
constexpr int16_t kGoBack = 154;
constexpr int16_t kStartMenuEdit = 173;

// The editor's real save, with the states the screen's controls were asked
// to take while the battle was being saved.
class SavingEditor : public EditorScreens {
public:
  // Notes the states before passing on to the real save. Once createNewBattle returns, the
  // controls are back to normal, so this is the moment at which the disabled states can be seen.
  void saveScenarioData() override {
    forEachControl(screenState().table, [&](const ControlRecord& control) {
      statesWhileSaving.push_back(control.requestedState);
    });
    EditorScreens::saveScenarioData();
  }

  // Gains one entry per control at each save and is not cleared in between, so a test that counts
  // entries has to save once.
  std::vector<int16_t> statesWhileSaving;
};

// Stays all zero when the file is too short or lacks the BM mark, so a size check on it fails
// instead of comparing stray bytes.
struct BmpShape {
  int32_t width = 0;
  int32_t height = 0;
  int16_t bits = 0;
};

// A file that cannot be opened gives an empty vector, just like an empty file, so two missing
// files would compare as equal.
std::vector<char> fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BmpShape bmpShape(const fs::path& file) {
  const std::vector<char> bytes = fileBytes(file);
  BmpShape shape;
  // The last field read below is the 2-byte bit count at offset 28, so 30 bytes are the least that
  // will do.
  if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M') return shape;
  // The fields lie at offsets that are not aligned for a direct int32_t read, hence memcpy. BMP
  // stores them with the low byte first, so this relies on a host with the same byte order.
  std::memcpy(&shape.width, &bytes[18], 4);
  std::memcpy(&shape.height, &bytes[22], 4);
  std::memcpy(&shape.bits, &bytes[28], 2);
  return shape;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so two listings can be compared only after sorting.
  std::sort(names.begin(), names.end());
  return names;
}

// strncpy writes no terminator when the name has kCreateBattleNameLength characters or more. The
// array is one byte longer, and the fill before the copy leaves that byte zero.
void setFolderName(const char* name) {
  std::array<char, kCreateBattleNameLength + 1>& folder = createBattleState().folderName;
  folder.fill('\0');
  std::strncpy(folder.data(), name, kCreateBattleNameLength);
}

// The screen over the demo battle, loaded with its formations, in the kit's
// game folder, with the editor's own save behind it.
class CreateBattleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed assertion here makes gtest skip the test body but still run TearDown, so the reset
    // there must also work for a screen that was never opened.
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetScreen();
    installEditorScreens(&editor_);
  }

  void TearDown() override {
    // editor_ is a member of the fixture and is destroyed with it, so the hook is dropped here
    // before it could point to a dead object.
    installEditorScreens(nullptr);
    resetScreen();
  }

  // Ends a running text entry and the open screen before overwriting the state, so that no table,
  // field or folder name passes from one test to the next.
  static void resetScreen() {
    cancelTextEntry();
    closeScreen();
    screenState() = ScreenState{};
    resetCreateBattleState();
  }

  static fs::path scenariosFolder() { return DemoView::gameFolder() / "Scenarios"; }
  static fs::path battleFolder(const char* name) { return scenariosFolder() / name; }

  // The four entry fields share the id -100, so they are told apart by the address of the data
  // they edit, which may stand in value or in caption. A screen must be open: the table pointer is
  // followed unchecked, and the loop ends at the kControlTableEnd record.
  static const ControlRecord* fieldBoundTo(const void* binding) {
    for (const ControlRecord* record = screenState().table; record->kind != kControlTableEnd; ++record) {
      if (record->value == binding || record->caption == binding) return record;
    }
    return nullptr;
  }

  DemoView view_;
  RecordingScreen screen_;
  SavingEditor editor_;
};

TEST_F(CreateBattleTest, TheDefaultsMakeAnEmpty40By50BattleInNewFolder) {
  // The demo battle must start with formations and areas, or the checks further down that they are
  // gone would prove nothing.
  ASSERT_FALSE(gameDatabase().formations.empty());
  ASSERT_FALSE(gameGlobals().formationAreas.empty());
  ASSERT_TRUE(openCreateBattleScreen());
  EXPECT_EQ(handleCreateBattleCommand(kCreate, 0), 9);
  // busy falls back to 0 when the making ends, while created stays 1 until the screen is opened
  // again.
  EXPECT_EQ(createBattleState().created, 1);
  EXPECT_EQ(createBattleState().busy, 0);

  const std::string folder = folders().programFolder + "\\Scenarios\\New Folder";
  EXPECT_EQ(folders().battleFolder, folder);
  EXPECT_EQ(folders().scenarioFolder, folder);
  const BattleInfo& battle = battleInfo();
  EXPECT_EQ(battle.mapColumns, 40);
  EXPECT_EQ(battle.mapRows, 50);
  // Columns 1 to 38 and rows 1 to 48 are played: the ends are exclusive.
  EXPECT_EQ(battle.playArea, (std::array<uint8_t, 4>{39, 49, 1, 1}));
  const ScenarioInfo& scenario = activeScenario();
  // The same played range as first and exclusive end, 1 to 39 and 1 to 49, whereas areaRight and
  // areaBottom carry the full 40 by 50 map.
  EXPECT_EQ(scenario.playFirstColumn, 1);
  EXPECT_EQ(scenario.playEndColumn, 39);
  EXPECT_EQ(scenario.playFirstRow, 1);
  EXPECT_EQ(scenario.playEndRow, 49);
  EXPECT_EQ(scenario.areaRight, 40);
  EXPECT_EQ(scenario.areaBottom, 50);
  EXPECT_EQ(scenario.ownPictures, 1);
  EXPECT_EQ(scenario.scenarioName, "New Scenario");
  EXPECT_EQ(battle.gameName, "New Scenario");
  EXPECT_EQ(battle.battleFolderName, folder);
  EXPECT_EQ(battle.axisSideName, "Axis");
  EXPECT_EQ(battle.alliedSideName, "Allied");
  // Slots 0 and 2 alone are filled. The loading test at the end finds the same two names in the
  // side rules after reading the files.
  EXPECT_EQ(battle.countryNames, (std::array<std::string, kCountryCount>{"US", "", "Germany", "", "", "", ""}));

  const GameDatabase& database = gameDatabase();
  // The map is indexed by column first: the outer size is the width 40 and the inner one the
  // height 50.
  ASSERT_EQ(database.hexMap.size(), 40u);
  ASSERT_EQ(database.hexMap[39].size(), 50u);
  EXPECT_EQ(hexField(database.hexMap[20][30], kTerrain), 1);
  EXPECT_EQ(hexField(database.hexMap[20][30], kAreaNumber), 1);
  // Nothing of the demo battle may stay in memory, because the editor's save works on this same
  // shared data.
  EXPECT_TRUE(database.formations.empty());
  EXPECT_TRUE(gameGlobals().formationAreas.empty());
  EXPECT_TRUE(database.units.empty());
  EXPECT_TRUE(database.objectives.empty());
  EXPECT_EQ(database.omas, (decltype(database.omas){}));
  EXPECT_TRUE(database.terrainTypes[1].name.empty());
  EXPECT_TRUE(database.gameStrings.scenarioDescription[0].empty());

  const fs::path made = battleFolder("New Folder");
  // Its data keeps the battle's folder below the game folder, with backslashes.
  const std::vector<char> battleData = fileBytes(made / "battleData.tev");
  const std::string storedFolder = "Scenarios\\New Folder";
  // The path lies somewhere inside a binary file, so it is searched for and its offset is left
  // open.
  EXPECT_NE(std::search(battleData.begin(), battleData.end(), storedFolder.begin(), storedFolder.end()),
            battleData.end());
  const BmpShape map = bmpShape(made / "bigmap.bmp");
  EXPECT_EQ(map.width, 1208);
  EXPECT_EQ(map.height, 1616);
  EXPECT_EQ(map.bits, 24);
  const fs::path defaults = DemoView::gameFolder() / "New_Battle";
  for (const std::string_view name : kNewBattleDefaultFiles) {
    SCOPED_TRACE(name);
    // Without this check a missing copy would read as empty bytes, and the comparison would give a
    // less clear failure or none at all.
    ASSERT_TRUE(fs::is_regular_file(made / name));
    EXPECT_EQ(fileBytes(made / name), fileBytes(defaults / name));
  }
  const ScenarioInfo* described = readScenarioData(folder);
  ASSERT_NE(described, nullptr);
  EXPECT_EQ(described->scenarioName, "New Scenario");
  EXPECT_EQ(described->ownPictures, 1);
}

// The widths fit 30 pixels a column plus a small margin before the rounding: 40 columns make 1200,
// already a multiple of 8, yet the result is 1208, and 41 make 1230 and give 1240. The heights fit
// 32 pixels a row plus 16: 1 row gives 48, 3 rows 112, 50 rows 1616.
TEST_F(CreateBattleTest, TheMapPictureIsThirtyPixelsAColumnRaisedToAMultipleOf8) {
  const struct {
    int32_t columns;
    int32_t rows;
    int32_t width;
    int32_t height;
  } cases[] = {{40, 50, 1208, 1616}, {41, 50, 1240, 1616}, {1, 1, 40, 48}, {250, 250, 7512, 8016}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.columns);
    const NewBattleMapSize size = newBattleBigMapSize(test.columns, test.rows);
    EXPECT_EQ(size.width, test.width);
    EXPECT_EQ(size.height, test.height);
  }
  // The entries are set before the screen opens, since opening keeps them. The battle made below
  // then shows that the file on disk follows the same sizes as the function.
  setFolderName("Narrow");
  createBattleState().maxWidth = 41;
  createBattleState().maxHeight = 3;
  ASSERT_TRUE(openCreateBattleScreen());
  ASSERT_TRUE(createNewBattle());
  const BmpShape map = bmpShape(battleFolder("Narrow") / "bigmap.bmp");
  EXPECT_EQ(map.width, 1240);
  EXPECT_EQ(map.height, 112);
}

TEST_F(CreateBattleTest, EveryControlIsDisabledWhileTheBattleIsMade) {
  ASSERT_TRUE(openCreateBattleScreen());
  // One poll gives the controls their ordinary states first, so the disabled ones recorded during
  // the save come from the making itself.
  pollControlStates();
  ASSERT_TRUE(createNewBattle());
  // Twelve is one save's worth: four labels, four entry fields and four buttons. A second save
  // during the making would double it.
  ASSERT_EQ(editor_.statesWhileSaving.size(), 12u);
  for (const int16_t state : editor_.statesWhileSaving) EXPECT_EQ(state, kControlStateDisabled);
  for (const int16_t id : {kCreate, kGoBack, kCreateBattleFieldId, kExitControlId, kMinimiseControlId}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(findScreenControl(id)->requestedState, kControlStateNormal);
  }
}

TEST_F(CreateBattleTest, AnExistingFolderIsReusedAndItsFilesReplaced) {
  const fs::path made = battleFolder("New Folder");
  fs::create_directories(made);
  // The making does not write notes.txt but does write countryData.tev, so one shows that the
  // folder is not emptied and the other that an old copy is replaced. Both streams are temporaries
  // and close at the end of their statement, so the bytes are on disk before the making starts.
  std::ofstream(made / "notes.txt") << "keep me";
  std::ofstream(made / "countryData.tev") << "stale";
  ASSERT_TRUE(openCreateBattleScreen());
  ASSERT_TRUE(createNewBattle());
  EXPECT_EQ(fileBytes(made / "notes.txt"), (std::vector<char>{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
  EXPECT_EQ(fileBytes(made / "countryData.tev"), fileBytes(DemoView::gameFolder() / "New_Battle/countryData.tev"));
  EXPECT_NE(readScenarioData(folders().scenarioFolder), nullptr);
  EXPECT_EQ(bmpShape(made / "bigmap.bmp").width, 1208);
}

TEST_F(CreateBattleTest, AFolderNameThatIsNotOnePlainNameCreatesNothing) {
  ASSERT_TRUE(openCreateBattleScreen());
  const std::vector<std::string> before = namesIn(scenariosFolder());
  const FolderTexts foldersBefore = folders();
  const size_t formations = gameDatabase().formations.size();
  // Separators of both kinds, the dot names and a drive colon could lead outside a single folder
  // below Scenarios. The refusal has to come before anything is touched, so each round compares
  // the listing, the folder texts and the loaded formations with those from before.
  for (const char* name : {"a\\b", "..", ".", "a/b", "c:d", ""}) {
    SCOPED_TRACE(name);
    setFolderName(name);
    EXPECT_FALSE(createNewBattle());
    EXPECT_EQ(createBattleState().created, 0);
    EXPECT_EQ(createBattleState().busy, 0);
    EXPECT_EQ(namesIn(scenariosFolder()), before);
    EXPECT_EQ(folders(), foldersBefore);
    EXPECT_EQ(gameDatabase().formations.size(), formations);
  }
}

TEST_F(CreateBattleTest, AWidthOrHeightOf0DisablesCreateNewBattle) {
  ASSERT_TRUE(openCreateBattleScreen());
  const struct {
    uint8_t width;
    uint8_t height;
    // 0 leaves the button usable and 1 disables it, which is why validity is compared with state
    // == 0 below.
    int16_t state;
  } cases[] = {{0, 50, 1}, {40, 0, 1}, {0, 0, 1}, {40, 50, 0}, {1, 1, 0}, {250, 250, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
    createBattleState().maxWidth = test.width;
    createBattleState().maxHeight = test.height;
    // The poll carries the new state into the control's drawnState. Without it the record would
    // still show the state for the previous size.
    pollControlStates();
    EXPECT_EQ(queryCreateBattleControlState(kCreate), test.state);
    EXPECT_EQ(findScreenControl(kCreate)->drawnState, test.state);
    EXPECT_EQ(isNewBattleSizeValid(test.width, test.height), test.state == 0);
  }
  setFolderName("Zero Wide");
  // The height is still 250 from the last case, so the width alone is wrong. The making is called
  // directly here, past the disabled button, and must refuse by itself before it creates the
  // folder.
  createBattleState().maxWidth = 0;
  EXPECT_FALSE(createNewBattle());
  EXPECT_FALSE(fs::exists(battleFolder("Zero Wide")));
}

TEST_F(CreateBattleTest, TheControlsStandWhereThePageNamesThemAndGoBackLeadsToTheTitle) {
  ASSERT_TRUE(openCreateBattleScreen());
  const struct {
    int16_t id;
    int16_t x;
    int16_t y;
    // Null means that the caption is not compared.
    const char* caption;
  } buttons[] = {{kCreate, 798, 193, "Create New Battle"}, {kGoBack, 798, 675, "Go Back"}, {4, 981, 3, nullptr},
                 {3, 1001, 3, nullptr}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.id);
    const ControlRecord* control = findScreenControl(button.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->x, button.x);
    EXPECT_EQ(control->y, button.y);
    if (button.caption != nullptr) {
      EXPECT_STREQ(control->caption, button.caption);
    }
  }
  CreateBattleState& state = createBattleState();
  const struct {
    const void* binding;
    int16_t kind;
    int16_t x;
    int16_t y;
    // Compared with maxLength for a text field and with maximum for a number field.
    int16_t limit;
  } fields[] = {{state.folderName.data(), kControlTextEntry, 200, 220, 20},
                {state.scenarioName.data(), kControlTextEntry, 200, 280, 20},
                {&state.maxWidth, kControlNumberEntry, 230, 340, 250},
                {&state.maxHeight, kControlNumberEntry, 420, 340, 250}};
  for (const auto& field : fields) {
    const ControlRecord* control = fieldBoundTo(field.binding);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->id, -100);
    EXPECT_EQ(control->kind, field.kind);
    EXPECT_EQ(control->x, field.x);
    EXPECT_EQ(control->y, field.y);
    EXPECT_EQ(field.kind == kControlTextEntry ? control->maxLength : control->maximum, field.limit);
  }
  // Labels are gathered in table order, so moving a label's record within the table fails this
  // check even if the screen looks the same.
  std::vector<std::string> labels;
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (control.kind == kControlStaticText) labels.push_back(control.caption);
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"Folder Name", "Scenario Name", "Max Location  Width - ", "Height - "}));
  EXPECT_EQ(handleCreateBattleCommand(kGoBack, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{2});
}

TEST_F(CreateBattleTest, TheEntriesShowAgainAtTheNextOpeningWhichClearsCreated) {
  ASSERT_TRUE(openCreateBattleScreen());
  setFolderName("Second Front");
  createBattleState().maxWidth = 12;
  ASSERT_TRUE(createNewBattle());
  ASSERT_EQ(createBattleState().created, 1);
  // Only the screen is closed and the create-battle state is not reset, so the entries have to
  // survive while the opening sets created back to 0.
  closeScreen();
  ASSERT_TRUE(openCreateBattleScreen());
  EXPECT_EQ(createBattleState().created, 0);
  EXPECT_STREQ(createBattleState().folderName.data(), "Second Front");
  // Reads the width through the control's own pointer, which shows that the reopened table is
  // still bound to the kept entry.
  EXPECT_EQ(*fieldBoundTo(&createBattleState().maxWidth)->value, 12);
}

TEST_F(CreateBattleTest, TheNewBattleIsListedByTheStartMenuAndLoadsWithoutFormations) {
  ASSERT_TRUE(openCreateBattleScreen());
  ASSERT_TRUE(createNewBattle());
  closeScreen();
  // The making left its map and name in memory. They are wiped so that the checks at the end prove
  // that loading filled them again.
  gameDatabase().hexMap.clear();
  activeScenario().scenarioName.clear();

  // The making left scenarioFolder at the new battle itself. The list has to start one level
  // higher to show that folder as a row.
  folders().scenarioFolder = scenariosFolder().string();
  openStartMenu(1);
  const auto& rows = fileListState().rows;
  // The list shows folder names in its own letter case.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const FileListEntry& row) {
    return row.shown != 0 && strcasecmp(row.name.c_str(), "New Folder") == 0;
  }));
  // Stands in for entering the row in the list. The refresh is needed before the button is
  // queried, because until then the rows are still those of the folder above.
  ASSERT_TRUE(platform::changeFolder(battleFolder("New Folder").string()));
  refreshFileList();
  EXPECT_EQ(queryStartMenuControlState(kStartMenuEdit), 0);
  EXPECT_STREQ(startMenuState().editCaption.data(), "Edit Battle");
  // This command does the loading, so everything checked below has come through it.
  EXPECT_EQ(handleStartMenuCommand(kStartMenuEdit, 0), 9);

  EXPECT_EQ(activeScenario().scenarioName, "New Scenario");
  EXPECT_EQ(battleInfo().mapColumns, 40);
  ASSERT_EQ(gameDatabase().hexMap.size(), 40u);
  EXPECT_EQ(gameDatabase().hexMap[0].size(), 50u);
  EXPECT_TRUE(gameDatabase().formations.empty());
  EXPECT_TRUE(gameDatabase().units.empty());
  EXPECT_EQ(gameDatabase().sideRules.countryNames[0], "US");
  EXPECT_EQ(gameDatabase().sideRules.countryNames[2], "Germany");
}

}  // namespace create_battle_test
}  // namespace vostrel::test
