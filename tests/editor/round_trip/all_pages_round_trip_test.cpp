#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/files/data_fingerprints.h"
#include "data/files/scenario_data_file.h"
#include "editor/places/bridges/bridge_data_page.h"
#include "editor/places/bridges/bridge_page_state.h"
#include "editor/map/build_map/build_map_page.h"
#include "editor/scenario/combat_tables/combat_tables_page.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/country_data/country_side_page.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/editor_page_fixture.h"
#include "editor/forces/formations/formation_data_page.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/scenario/game_strings/game_strings_page.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_functions/all_map_functions_page.h"
#include "editor/map/map_ground_mode.h"
#include "editor/places/objectives/objectives_page.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/places/oma_data/oma_data_page.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "editor/places/reinforcements/reinforcement_page_state.h"
#include "editor/places/reinforcements/reinforcement_points_page.h"
#include "editor/round_trip/page_visits.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario/scenario_data/battle_scenario_page.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "editor/scenario_save.h"
#include "editor/places/strong_points/strong_points_page.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "editor/places/supply_points/supply_points_page.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "editor/map/terrain/terrain_page.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/scenario/text_scrambler/text_scrambler.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/units_page.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/unknown_types/unknown_types_page.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "rules/dice.h"
#include "ui/input/key_codes.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test::all_pages_round_trip_test {
namespace {

// Every page the editor opens over a battle, by the screen the hub or a
// page asks for.
constexpr PageVisit kEveryPage[] = {
    {"All Map Functions", kAllMapFunctionsScreen, openAllMapFunctionsPage},
    {"Map Editing", kMapEditingScreen, openMapEditingPage},
    {"Build Map", kBuildMapScreen, openBuildMapPage},
    {"Units", kUnitsScreen, openUnitsPage},
    {"Unit Symbols", kUnitSymbolPickerScreen, openUnitSymbolPickerPage},
    {"Unknown Types", kUnknownTypesScreen, openUnknownTypesPage},
    {"Objectives", kObjectivesScreen, openObjectivesPage},
    {"Supply", kSupplyPointsScreen, openSupplyPointsPage},
    {"Reinforcement", kReinforcementPointsScreen, openReinforcementPointsPage},
    {"Random Map Data", kRandomMapDataScreen, openRandomMapDataPage},
    {"Strong Points", kStrongPointsScreen, openStrongPointsPage},
    {"Formations", kFormationDataScreen, openFormationDataPage},
    {"Bridges", kBridgeDataScreen, openBridgeDataPage},
    {"CRT's", kCombatTablesScreen, openCombatTablesPage},
    {"Country Data", kCountrySideDataScreen, openCountrySideDataPage},
    {"Scenarios", kBattleScenarioScreen, openBattleScenarioPage},
    {"OMAs", kOperationalDataScreen, openOperationalDataPage},
    {"Strings", kGameStringsScreen, openGameStringsPage},
    {"Terrain", kTerrainScreen, openTerrainPage},
};

// The description's fingerprints: after the 29-byte header, one word and
// sixteen bytes, the slots stored last first, each a check value and a size.
constexpr size_t kFirstFingerprintOffset = 47;
constexpr size_t kFingerprintBytes = 8;

constexpr int16_t kWoods = 2;

// The scenario the road cuts out of the battle and where its corners lie.
constexpr const char* kRidge = "Ridge";
constexpr int kRidgeLeft = 9;
constexpr int kRidgeTop = 5;
constexpr int kRidgeRight = 28;
constexpr int kRidgeBottom = 20;

struct ByteRange {
  size_t first = 0;
  size_t end = 0;  // one past the last; empty when first == end
  bool within(size_t from, size_t to) const { return first == end || (first >= from && end <= to); }
};

// The span from the first to the last differing byte of two files of one size.
ByteRange differingBytes(const std::string& before, const std::string& after) {
  EXPECT_EQ(before.size(), after.size());
  ByteRange range{before.size(), before.size()};
  for (size_t at = 0; at < std::min(before.size(), after.size()); ++at) {
    if (before[at] == after[at]) continue;
    if (range.first == range.end) range.first = at;
    range.end = at + 1;
  }
  return range;
}

size_t fingerprintOffset(const char* fileName) {
  const int slot = dataFileSlot(fileName);
  EXPECT_GE(slot, 0) << fileName;
  return kFirstFingerprintOffset + static_cast<size_t>(kDataFileSlots - 1 - slot) * kFingerprintBytes;
}

// The scrambled text as the description in `folder` stores it.
std::string storedScrambledText(const std::filesystem::path& folder) {
  const ScenarioInfo* stored = readScenarioData(folder.string());
  EXPECT_NE(stored, nullptr) << folder;
  return stored != nullptr ? stored->scenarioText4 : std::string();
}

std::string unscrambled(std::string text) {
  unscrambleText(text);
  return text;
}

// The kit's battle, copied for the test alone and opened for editing, on the
// map view with the editor's pictures, so that every page opens on it.
class AllPagesRoundTripTest : public RoundTripTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_->ready()) << view_->failure();
    forgetEveryPage();
    RoundTripTest::SetUp();
    // A fresh process's dice, whose first roll takes the clock.
    resetDice();
    setDiceClock([] { return 1000; });
  }
  void TearDown() override {
    forgetEveryPage();
    resetDice();
    RoundTripTest::TearDown();
  }

  void press(int16_t id) { pressOnPage(*view_, id); }
  void openHub() { openHubDrawn(*view_); }
  void openFromHub(const PageVisit& page) { openPageFromHub(*view_, page); }
  void leave(const PageVisit& page) { leavePage(*view_, screen_, page); }

  void visitEveryPage() {
    for (const PageVisit& page : kEveryPage) {
      ASSERT_NO_FATAL_FAILURE(openFromHub(page));
      ASSERT_NO_FATAL_FAILURE(leave(page));
    }
    openHub();
  }

  static ControlRecord* fieldBoundTo(const void* value) {
    for (ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->value == value || control->caption == value) return control;
    }
    return nullptr;
  }

  // The field emptied and the keys typed into it, as the designer types.
  static void typeInto(const void* value, const std::string& keys) {
    ControlRecord* field = fieldBoundTo(value);
    ASSERT_NE(field, nullptr);
    beginTextEntry(*field);
    for (int erased = 0; erased < 64; ++erased) handleTextEntryKey(kKeyBackspace);
    for (const char key : keys) handleTextEntryKey(key);
    endTextEntry();
  }

  // The location picker answers with (x, y); the page that asked opens again.
  void pickOnMap(const PageVisit& page, int x, int y) {
    ASSERT_EQ(screen_.requestedScreens.back(), kMapLocationPickerScreen) << page.name;
    deliverMapLocation(x, y);
    ASSERT_EQ(screen_.requestedScreens.back(), page.screen) << page.name;
    page.open(page.screen);
  }

  std::optional<DemoView> view_{std::in_place};
  RecordingScreen screen_;
};

// The kit writes its battle as the editor saves it: a designer who opens it
// and saves without an edit changes no byte, so that every file stays the
// kit's and a later kit may still bring it up to date.
TEST_F(AllPagesRoundTripTest, TheKitsBattleSavedFromTheHubWithoutAnEditKeepsEveryByte) {
  const FolderBytes kits = readFolderBytes(battleFolder());
  openHub();
  ASSERT_EQ(saveScenarioData(), 1);
  EXPECT_EQ(differingFiles(kits, readFolderBytes(battleFolder())), std::vector<std::string>{});
}

TEST_F(AllPagesRoundTripTest, ASecondVisitOfEveryPageWithoutAnEditLeavesEveryFileAsTheFirstLeftIt) {
  // The battle's scrambled text, which the scenario page scrambles anew.
  std::string text = "Hold the bridges until the relief arrives";
  scrambleText(text);
  activeScenario().scenarioText4 = text;
  ASSERT_NO_FATAL_FAILURE(visitEveryPage());
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes first = readFolderBytes(battleFolder());
  const std::string firstText = storedScrambledText(battleFolder());
  ASSERT_EQ(unscrambled(firstText), "Hold the bridges until the relief arrives");

  ASSERT_NO_FATAL_FAILURE(visitEveryPage());
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes second = readFolderBytes(battleFolder());

  // Each scramble stores other bytes for the same text: the description may
  // differ there alone, and its text reads back the same.
  std::vector<std::string> changed = differingFiles(first, second);
  std::erase(changed, "ScenarioData.tev");
  EXPECT_EQ(changed, std::vector<std::string>{});
  const std::string& description = first.at("ScenarioData.tev");
  const size_t stored = description.find(firstText);
  ASSERT_NE(stored, std::string::npos);
  EXPECT_TRUE(differingBytes(description, second.at("ScenarioData.tev")).within(stored, stored + firstText.size()));
  EXPECT_EQ(unscrambled(storedScrambledText(battleFolder())), unscrambled(firstText));
}

TEST_F(AllPagesRoundTripTest, ANameTypedOnTheSupplyPageChangesOnlyTheSupplyFileAndItsFingerprint) {
  ASSERT_NO_FATAL_FAILURE(visitEveryPage());
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes before = readFolderBytes(battleFolder());

  const PageVisit supply{"Supply", kSupplyPointsScreen, openSupplyPointsPage};
  ASSERT_NO_FATAL_FAILURE(openFromHub(supply));
  const int16_t current = supplyPointsState().current;
  ASSERT_GE(current, 0) << "the battle has no supply source";
  ASSERT_NE(gameDatabase().supplySources[static_cast<size_t>(current)].name, "Depot");
  ASSERT_NO_FATAL_FAILURE(typeInto(supplyPointsState().nameField.data(), "Depot"));
  ASSERT_NO_FATAL_FAILURE(leave(supply));
  EXPECT_EQ(gameDatabase().supplySources[static_cast<size_t>(current)].name, "Depot");
  openHub();
  ASSERT_EQ(saveScenarioData(), 1);
  const FolderBytes after = readFolderBytes(battleFolder());

  EXPECT_EQ(differingFiles(before, after), (std::vector<std::string>{"ScenarioData.tev", "supply.tev"}));
  const size_t fingerprint = fingerprintOffset("supply.tev");
  const ByteRange description = differingBytes(before.at("ScenarioData.tev"), after.at("ScenarioData.tev"));
  EXPECT_LT(description.first, description.end);
  EXPECT_TRUE(description.within(fingerprint, fingerprint + kFingerprintBytes))
      << "bytes " << description.first << " to " << description.end;
}

TEST_F(AllPagesRoundTripTest, APaintedPlacedAndCutScenarioIsSavedAndPlaysToItsLastTurn) {
  constexpr int kPaintedColumn = 12;
  constexpr int kPaintedRow = 9;
  constexpr int kObjectiveColumn = 14;
  constexpr int kObjectiveRow = 10;
  constexpr int kSupplyColumn = 16;
  constexpr int kSupplyRow = 12;
  ASSERT_NE(terrainAt(kPaintedColumn, kPaintedRow), kWoods);

  // Paint: the terrain palette's woods pressed onto the map.
  const PageVisit mapEditing{"Map Editing", kMapEditingScreen, openMapEditingPage};
  ASSERT_NO_FATAL_FAILURE(openFromHub(mapEditing));
  handleMapEditingCommand(70, 0);
  handleMapEditingCommand(static_cast<int16_t>(79 + kWoods), 0);
  setPointerHex(kPaintedColumn, kPaintedRow);
  EXPECT_EQ(terrainAt(kPaintedColumn, kPaintedRow), kWoods);
  ASSERT_NO_FATAL_FAILURE(leave(mapEditing));

  // Place: a new objective and a new supply source, each on a picked hex.
  const PageVisit objectivesPage{"Objectives", kObjectivesScreen, openObjectivesPage};
  ASSERT_NO_FATAL_FAILURE(openFromHub(objectivesPage));
  const size_t objectiveCount = gameDatabase().objectives.size();
  press(77);  // the dialog over the map
  press(38);  // "New"
  ASSERT_EQ(gameDatabase().objectives.size(), objectiveCount + 1);
  const auto newObjective = static_cast<size_t>(objectivesPageState().selected);
  press(65);  // "Map Location"
  ASSERT_NO_FATAL_FAILURE(pickOnMap(objectivesPage, kObjectiveColumn, kObjectiveRow));
  EXPECT_EQ(gameDatabase().objectives[newObjective].column, kObjectiveColumn);
  EXPECT_EQ(gameDatabase().objectives[newObjective].row, kObjectiveRow);
  const std::string objectiveName = gameDatabase().objectives[newObjective].name;
  ASSERT_NO_FATAL_FAILURE(leave(objectivesPage));

  const PageVisit supply{"Supply", kSupplyPointsScreen, openSupplyPointsPage};
  ASSERT_NO_FATAL_FAILURE(openFromHub(supply));
  const size_t supplyCount = gameDatabase().supplySources.size();
  press(38);  // "New"
  ASSERT_EQ(gameDatabase().supplySources.size(), supplyCount + 1);
  const auto newSupply = static_cast<size_t>(supplyPointsState().current);
  press(64);  // "On Map Location"
  ASSERT_NO_FATAL_FAILURE(pickOnMap(supply, kSupplyColumn, kSupplyRow));
  EXPECT_EQ(gameDatabase().supplySources[newSupply].column, kSupplyColumn);
  EXPECT_EQ(gameDatabase().supplySources[newSupply].row, kSupplyRow);
  const std::string supplyName = gameDatabase().supplySources[newSupply].name;
  ASSERT_NO_FATAL_FAILURE(leave(supply));

  // Cut: the scenario page makes "Ridge" of the battle's corner.
  const FolderBytes battleFiles = readFolderBytes(battleFolder());
  const PageVisit scenarios{"Scenarios", kBattleScenarioScreen, openBattleScenarioPage};
  ASSERT_NO_FATAL_FAILURE(openFromHub(scenarios));
  handleBattleScenarioCommand(79 + 3, 0);  // the location sub-page
  ScenarioInfo& scenario = activeScenario();
  ASSERT_NO_FATAL_FAILURE(typeInto(&scenario.areaLeft, std::to_string(kRidgeLeft)));
  ASSERT_NO_FATAL_FAILURE(typeInto(&scenario.areaTop, std::to_string(kRidgeTop)));
  ASSERT_NO_FATAL_FAILURE(typeInto(&scenario.areaRight, std::to_string(kRidgeRight)));
  ASSERT_NO_FATAL_FAILURE(typeInto(&scenario.areaBottom, std::to_string(kRidgeBottom)));
  setScenarioPageLine(battleScenarioState().newScenarioName, kRidge);
  setScenarioPageLine(battleScenarioState().newScenarioFolder, kRidge);
  press(99);  // "Create"
  ASSERT_FALSE(isPromptOpen()) << promptState().message;
  const std::filesystem::path ridge = battleFolder() / kRidge;
  EXPECT_EQ(folders().scenarioFolder, ridge.string());
  ASSERT_NO_FATAL_FAILURE(leave(scenarios));

  // Save: into the new scenario's folder; the battle's own files stay.
  openHub();
  ASSERT_EQ(saveScenarioData(), 1);
  FolderBytes battleFilesAfter = readFolderBytes(battleFolder());
  std::erase_if(battleFilesAfter, [](const auto& file) { return file.first.starts_with("Ridge/"); });
  EXPECT_EQ(differingFiles(battleFiles, battleFilesAfter), std::vector<std::string>{});
  const ScenarioInfo* saved = readScenarioData(ridge.string());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->scenarioName, kRidge);
  const int16_t turns = saved->turnCount;

  // Play: the scenario as the player's program loads it, with the paint and
  // the places, played by the computer on both sides to its end.
  view_.reset();
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), kRidge, failure)) << failure;
  const int column = kPaintedColumn - activeScenario().windowOffsetColumn;
  const int row = kPaintedRow - activeScenario().windowOffsetRow;
  EXPECT_EQ(terrainAt(column, row), kWoods);
  const auto placed = std::ranges::find(gameDatabase().objectives, objectiveName, &ObjectiveRecord::name);
  ASSERT_NE(placed, gameDatabase().objectives.end());
  EXPECT_EQ(placed->column, kObjectiveColumn - activeScenario().windowOffsetColumn);
  EXPECT_EQ(placed->row, kObjectiveRow - activeScenario().windowOffsetRow);
  const auto source = std::ranges::find(gameDatabase().supplySources, supplyName, &SupplySourceRecord::name);
  ASSERT_NE(source, gameDatabase().supplySources.end());
  EXPECT_EQ(source->column, kSupplyColumn - activeScenario().windowOffsetColumn);
  EXPECT_EQ(source->row, kSupplyRow - activeScenario().windowOffsetRow);

  const autoplay::GameOutcome outcome = autoplay::playWholeGame(3, {});
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.finalTurn, turns);
}

}  // namespace
}  // namespace vostrel::test::all_pages_round_trip_test
