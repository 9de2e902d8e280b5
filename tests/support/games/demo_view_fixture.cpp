/*
 * Brings up the archives, the graphics system and the demo battle in one game folder shared by the
 * process. The constructor runs start, which stops at the first step that fails and leaves the
 * reason in failure_; later steps build on earlier ones, so the pictures need the graphics system
 * and the views come after the loaded battle. Much of what is set up is global state, which the
 * destructor puts back.
 */
#include "support/games/demo_view_fixture.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "data/game_database.h"
#include "game/game_views.h"
#include "game/view/map_view_state.h"
#include "game/view/map_window_redraw.h"
#include "game/view/map_viewport.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder.h"
#include "loading/scenario_loading.h"
#include "rules/game_panel_services.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "support/games/kit_game_folder.h"
#include "support/files/temp_folder.h"
#include "ui/services/map_screen_services.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

namespace {

constexpr std::array<std::string_view, 6> kGameArchives{
    "Picts.qvr", "Views.qvr", "Backgrounds.qvr", "EditorPicts.qvr", "GamePicts.qvr", "StandardSplash.qvr",
};
// Display modes of the two layouts.
constexpr int32_t kMode1024x768 = 2;
constexpr int32_t kMode1280x1024 = 3;
constexpr int32_t kPictureBudget = 200'000'000;
// The pictures the map view draws from, loaded up front as the program's
// start-up does (the fast copies do not load).
constexpr std::array<int32_t, 12> kStartPictures{1, 11, 15, 17, 19, 23, 27, 29, 30, 31, 34, 48};

// The folder is declared first because the initializer of failure fills it.
struct WrittenGameFolder {
  TempFolder folder;
  std::string failure = copyKitGameFolder(folder.path());
};

// Written on the first call, which comes from the initializer of inFolder_, before the
// constructor's body runs. Later views get the same folder and the same failure text.
WrittenGameFolder& writtenGameFolder() {
  static WrittenGameFolder written;
  return written;
}

}  // namespace

const std::filesystem::path& DemoView::gameFolder() { return writtenGameFolder().folder.path(); }

DemoView::DemoView(int32_t layout) {
  // The last argument 0 keeps a driver that the environment already names.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  failure_ = writtenGameFolder().failure;
  // The second test of failure_ keeps the precise reason start gave; the general text is only for
  // a false return without one.
  if (failure_.empty() && !start(layout) && failure_.empty()) failure_ = "the view did not start";
}

// The body runs before the members are destroyed, so the views are uninstalled while graphics_ and
// archives_ still exist.
DemoView::~DemoView() {
  installMapView(nullptr);
  installMapScreen(nullptr);
  installGamePanels(nullptr);
  mapViewState() = MapView{};
  hexDirtyGrid() = HexDirtyGrid{};
  forgetGroundMapPicture();
  resetGameGlobals();
  resetScenarioLoadedWord();
  displayLayout = kDisplayLayout1024x768;
}

bool DemoView::start(int32_t layout) {
  displayLayout = layout;
  archives_.initArchiveSet();
  for (std::string_view archive : kGameArchives) {
    if (archives_.openArchive(archive, 0) < 0) {
      failure_ = "cannot open " + std::string(archive);
      return false;
    }
  }
  const int32_t mode = layout == kDisplayLayout1280x1024 ? kMode1280x1024 : kMode1024x768;
  if (!graphics_.qvgsInit("TEV_Editor.qvg", mode, &archives_, kPictureBudget, "Vostrel", 40, true, nullptr)) {
    failure_ = "the graphics system did not start: " + std::to_string(graphics_.qvgsGetLastError());
    return false;
  }
  graphics_.qvgsStopRenderThread();
  for (int32_t picture : kStartPictures) graphics_.qvgsEnsurePicture(picture);
  graphics_.qvgsCreateBlankPicture(kScreenWorkPicture, graphics_.qvgsGetScreenWidth(),
                                   graphics_.qvgsGetScreenHeight());
  // The map surface as the start-up makes it, or as a switch to the large layout does.
  if (layout == kDisplayLayout1280x1024) {
    graphics_.qvgsCreateBlankPicture(kMapSurfacePicture, 1120, 1120);
  } else {
    graphics_.qvgsCreateBlankPicture(kMapSurfacePicture, 880, 660);
  }
  initUiColours();

  // The reset clears the folders with the other globals, so they are set after it and before
  // loadScenario.
  resetGameGlobals();
  resetScenarioLoadedWord();
  forgetGroundMapPicture();
  const std::filesystem::path battle = gameFolder() / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  folders().programFolder = kit::programPath(gameFolder());
  folders().battleFolder = kit::programPath(battle);
  folders().scenarioFolder = folders().battleFolder;
  if (!loadScenario(kWholeBattleMap)) {
    failure_ = "the demo battle did not load: " + lastScenarioLoadFailure();
    return false;
  }
  mapViewState() = MapView{};
  hexDirtyGrid() = HexDirtyGrid{};
  installGameViews();
  setMapShown(1);
  return true;
}

// A count of zero or less does nothing.
void DemoView::tick(int count) {
  for (int step = 0; step < count; ++step) mapScreen().refreshGamePanels();
}

}  // namespace vostrel::test
