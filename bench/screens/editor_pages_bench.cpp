#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "editor/editor_installer.h"
#include "editor/hub/editor_hub.h"
#include "editor/scenario/new_scenario/new_scenario_creation.h"
#include "editor/scenario_variants.h"
#include "loading/scenario_loading.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/game_in_play.h"
#include "screen_frame_share.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_table.h"
#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_state.h"
#include "ui/services/editor_screen_services.h"

using namespace vostrel;

namespace {

// The demo battle of the view's game folder opened for editing, as the start
// menu's "Edit Battle" opens it: a fresh data set on the whole battle map.
bool openDemoBattleForEditing() {
  resetGameGlobals();
  resetScenarioLoadedWord();
  resetScenarioVariant();
  const std::string battle = (test::DemoView::gameFolder() / "Scenarios" / "Brenndorf").string();
  folders().programFolder = test::DemoView::gameFolder().string();
  folders().battleFolder = battle;
  folders().scenarioFolder = battle;
  if (!loadScenario(kWholeBattleMap)) return false;
  recomputeBridgeHexsides(false);
  setGameInPlay(false);
  return true;
}

// The editor on the demo battle, its pages' openers installed, for as long as it lives.
class EditedDemoBattle {
public:
  explicit EditedDemoBattle(int32_t layout) : view_(layout) {
    if (!view_.ready()) {
      failure_ = view_.failure();
      return;
    }
    installEditorScreenOpeners();
    if (!openDemoBattleForEditing()) failure_ = "the demo battle did not open for editing";
  }
  ~EditedDemoBattle() {
    closeScreen();
    installEditorScreens(nullptr);
    resetScenarioVariant();
  }
  EditedDemoBattle(const EditedDemoBattle&) = delete;
  EditedDemoBattle& operator=(const EditedDemoBattle&) = delete;

  bool ready() const { return failure_.empty(); }
  const std::string& failure() const { return failure_; }

  // A screen switch as the shell makes it, and the tick that draws what it asked for.
  void switchTo(int16_t screen) {
    closeScreen();
    openScreenByNumber(screen);
    view_.tick();
  }
  void tick() { view_.tick(); }

private:
  test::DemoView view_;
  std::string failure_;
};

// A hub page opened from the hub: the switch and its first tick, from the
// hub drawn as a page's "Go Back" leaves it.
void BM_EditorPageFromHub(benchmark::State& state, int16_t screen) {
  EditedDemoBattle editor(static_cast<int32_t>(state.range(0)));
  if (!editor.ready()) {
    state.SkipWithError(editor.failure().c_str());
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    editor.switchTo(kEditorHubScreen);
    const double start = bench::threadCpuSeconds();
    editor.switchTo(screen);
    seconds += bench::threadCpuSeconds() - start;
  }
  bench::reportFrameShare(state, seconds);
}

// The hub's page buttons in their order, by the screen each opens.
#define VOSTREL_HUB_PAGE(name, screen)                  \
  BENCHMARK_CAPTURE(BM_EditorPageFromHub, name, screen) \
      ->Arg(kDisplayLayout1024x768)                     \
      ->Arg(kDisplayLayout1280x1024)                    \
      ->Unit(benchmark::kMillisecond)
VOSTREL_HUB_PAGE(all_map_functions, 30);
VOSTREL_HUB_PAGE(units, 12);
VOSTREL_HUB_PAGE(objectives, 9);
VOSTREL_HUB_PAGE(supply, 16);
VOSTREL_HUB_PAGE(reinforcement, 15);
VOSTREL_HUB_PAGE(strong_points, 17);
VOSTREL_HUB_PAGE(formations, 32);
VOSTREL_HUB_PAGE(bridges, 18);
VOSTREL_HUB_PAGE(crts, 19);
VOSTREL_HUB_PAGE(country_data, 20);
VOSTREL_HUB_PAGE(scenarios, 22);
VOSTREL_HUB_PAGE(ai, 26);
VOSTREL_HUB_PAGE(omas, 33);
VOSTREL_HUB_PAGE(strings, 8);
VOSTREL_HUB_PAGE(areas_of_operations, 36);
#undef VOSTREL_HUB_PAGE

// "Create New Scenario" on the scenarios page: the demo battle cut to its
// middle and saved as a new scenario, and the tick that shows it. Each cut
// starts from the whole battle again and makes a folder of its own.
void BM_CreateNewScenario(benchmark::State& state) {
  EditedDemoBattle editor(kDisplayLayout1024x768);
  if (!editor.ready()) {
    state.SkipWithError(editor.failure().c_str());
    return;
  }
  constexpr int16_t kScenariosPage = 22;
  double seconds = 0;
  // Counted across the benchmark's runs, which share the game folder.
  static int cut = 0;
  for (auto _ : state) {
    if (!openDemoBattleForEditing()) {
      state.SkipWithError("the demo battle did not open for editing");
      break;
    }
    editor.switchTo(kScenariosPage);
    ScenarioInfo& scenario = activeScenario();
    scenario.areaLeft = 6;
    scenario.areaTop = 4;
    scenario.areaRight = 30;
    scenario.areaBottom = 22;
    const std::string folder = "Cut" + std::to_string(++cut);
    const double start = bench::threadCpuSeconds();
    const bool created = createNewScenario("Cut", folder);
    editor.tick();
    seconds += bench::threadCpuSeconds() - start;
    if (!created) {
      state.SkipWithError(("the new scenario was not created: " + promptState().message).c_str());
      break;
    }
  }
  bench::reportFrameShare(state, seconds);
}
BENCHMARK(BM_CreateNewScenario)->Unit(benchmark::kMillisecond);

}  // namespace
