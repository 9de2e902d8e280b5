// The editor's data pages played through the window as a designer plays
// them, in a program of its own on a copy of the kit's game folder: from the
// hub an objective is made, named and placed through the map location
// picker, its report written; a supply source is made and placed, and named
// after the nearest place; the scenario is saved, and the program's own
// loader reads both back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "loading/scenario_loading.h"
#include "data/game_database.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/editor_demo_play_test.h"
#include "editor_script_steps.h"
#include "editor/editor_installer.h"
#include "editor/location_picker/map_location_picker.h"
#include "shell/play_support/scripted_runs.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::editor_pages_play_test {
namespace {

namespace fs = std::filesystem;

using test::Hex;
using test::Script;
using test::ScriptReport;

constexpr int16_t kObjectivesButton = 51;
constexpr int16_t kSupplyButton = 52;
constexpr int16_t kSaveScenario = 96;
// The data pages' own buttons.
constexpr int16_t kNewRecord = 38;
constexpr int16_t kGoBack = 75;
constexpr int16_t kEditor = 77;
constexpr int16_t kObjectivesMapLocation = 65;
constexpr int16_t kMakeTextFile = 74;
constexpr int16_t kSupplyOnMapLocation = 64;
constexpr int16_t kEnabled = 0;

// Where the records are placed, counted from the corner of the view shown.
constexpr Hex kObjectiveOffset{6, 4};
constexpr Hex kSupplyOffset{9, 7};

std::string hexText(Hex hex) { return std::to_string(hex.column) + "," + std::to_string(hex.row); }

bool isPicking() {
  int16_t mode = 0;
  return isMapLocationPickerActive(mode);
}

// On a data page in map view: to the fields, a new record, then its hex
// picked on the map through the picker.
void appendNewRecordPlaced(Script& script, int16_t placeButton, Hex offset, const std::string& what) {
  script.push_back(test::clickControl(kEditor));
  script.push_back(test::awaitThat(what + ": fields shown", [] {
    const ControlRecord* control = findScreenControl(kNewRecord);
    return control != nullptr && control->drawnState == kEnabled;
  }));
  script.push_back(test::clickControl(kNewRecord));
  script.push_back(test::awaitControl(placeButton, what + ": new record"));
  script.push_back(test::clickControl(placeButton));
  script.push_back(test::awaitThat(what + ": the picker waits", isPicking));
  script.push_back(test::awaitThat(what + ": the map settled", [] { return test::settled(); }));
  static Hex picked;
  script.push_back(test::clickAt(what + ": hex clicked", [offset] {
    const Hex origin = test::viewOrigin();
    picked = {static_cast<int16_t>(origin.column + offset.column), static_cast<int16_t>(origin.row + offset.row)};
    return test::hexCentre(picked);
  }));
  script.push_back(test::note(what + " hex", [] { return hexText(picked); }));
  script.push_back(test::awaitThat(what + ": back from the picker", [] { return !isPicking(); }));
  script.push_back(test::awaitControl(kGoBack, what + ": the page again"));
}

Script designerScript() {
  Script script;
  test::appendEditingBrenndorf(script);
  script.push_back(test::clickControl(kObjectivesButton));
  script.push_back(test::awaitControl(kMakeTextFile, "the objectives page"));
  appendNewRecordPlaced(script, kObjectivesMapLocation, kObjectiveOffset, "objective");
  script.push_back(test::typeBesideLabel("Town Name", "Ridge Farm"));
  script.push_back(test::clickControl(kMakeTextFile));
  script.push_back(test::awaitThat("the report written",
                                   [] { return fs::exists(fs::path(folders().scenarioFolder) / "objectives.txt"); }));
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitControl(kSupplyButton, "the hub again"));
  script.push_back(test::clickControl(kSupplyButton));
  script.push_back(test::awaitControl(kSupplyOnMapLocation, "the supply page"));
  appendNewRecordPlaced(script, kSupplyOnMapLocation, kSupplyOffset, "supply source");
  script.push_back(test::clickControl(kGoBack));
  script.push_back(test::awaitControl(kSupplyButton, "the hub once more"));
  script.push_back(test::note("folder", [] { return folders().scenarioFolder; }));
  script.push_back(test::clickControl(kSaveScenario));
  script.push_back(test::awaitThat("saved", [] { return screenState().table != nullptr && test::settled(); }));
  return script;
}

using EditorPagesPlayTest = test::EditorDemoPlayTest;

TEST_F(EditorPagesPlayTest, AnObjectiveAndASupplySourceArePlacedThroughThePickerReportedAndSaved) {
  const test::EmailPlayer designer{gameFolder(), gameFolder() / "inbox", {}};
  const ScriptReport run = test::runScript(designer, {}, designerScript());
  test::expectScriptReached(run, "saved");
  const std::optional<std::string> folder = test::factOf(run, "folder");
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(fs::exists(fs::path(*folder) / "objectives.txt"));

  // The saved battle read again by the program's own loader.
  folders().scenarioFolder = *folder;
  folders().battleFolder = *folder;
  ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  const auto& objectives = gameDatabase().objectives;
  const auto farm = std::find_if(objectives.begin(), objectives.end(),
                                 [](const ObjectiveRecord& objective) { return objective.name == "Ridge Farm"; });
  ASSERT_NE(farm, objectives.end());
  EXPECT_EQ(test::factOf(run, "objective hex"), hexText({farm->column, farm->row}));
  const auto& sources = gameDatabase().supplySources;
  const std::optional<std::string> supplyHex = test::factOf(run, "supply source hex");
  const auto placed = std::find_if(sources.begin(), sources.end(), [&](const SupplySourceRecord& source) {
    return supplyHex == hexText({source.column, source.row});
  });
  ASSERT_NE(placed, sources.end());
  // A new source takes its name from the nearest place.
  EXPECT_NE(placed->name, "New Dump");
  EXPECT_FALSE(placed->name.empty());
}

}  // namespace
}  // namespace vostrel::editor_pages_play_test
