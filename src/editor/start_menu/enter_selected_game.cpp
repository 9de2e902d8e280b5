#include <optional>
#include <string>

#include "data/game_database.h"
#include "editor/start_menu/start_menu.h"
#include "loading/scenario_loading.h"
#include "platform/files/file_system.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/map_view_services.h"
#include "rules/screen_services.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

constexpr size_t kLongestEnteredFolder = 255;
constexpr int16_t kEnteredGameStartScreen = 101;
constexpr int16_t kEnteredHubScreen = 5;
constexpr int16_t kEnteredScenarioKind = 0;

// The battle of a scenario is the folder that holds it.
std::string battleFolderOf(const std::string& folder) {
  const size_t slash = folder.find_last_of('/');
  if (slash == std::string::npos) return folder;
  return slash == 0 ? std::string("/") : folder.substr(0, slash);
}

}  // namespace

bool enterSelectedGame(bool play) {
  const std::optional<std::string> current = platform::currentFolder();
  sharedTextBuffer() = current.value_or("").substr(0, kLongestEnteredFolder);
  if (startMenuState().editGameKind == -1 || !current) return false;
  FolderTexts& texts = folders();
  const FolderTexts before = texts;
  texts.scenarioFolder = *current;
  texts.battleFolder = startMenuState().editGameKind == kEnteredScenarioKind ? battleFolderOf(*current) : *current;
  platform::changeFolder(texts.programFolder);
  // A scenario entered for editing is loaded and shown as the editor's, one
  // entered for play as a game's, whichever program opened the menu.
  const int16_t editorBefore = editorActive();
  editorActive() = play ? 0 : 1;
  if (!loadScenario(play ? kWindowedMap : kWholeBattleMap)) {
    // Nothing is entered: the menu stays on the folder it showed.
    editorActive() = editorBefore;
    texts.scenarioFolder = before.scenarioFolder;
    texts.battleFolder = before.battleFolder;
    platform::changeFolder(*current);
    showMessagePrompt("Cannot Open Scenario", lastScenarioLoadFailure());
    return false;
  }
  recomputeBridgeHexsides(false);
  mapView().drawOverviewMap(0, 0);
  mapView().drawObjectiveNames(false);
  mapView().requestAllPanelsRedraw();
  screenServices().requestScreen(play ? kEnteredGameStartScreen : kEnteredHubScreen);
  return true;
}

}  // namespace vostrel
