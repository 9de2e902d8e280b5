#include "shell/screens/screen_backgrounds.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/map/map_view_services.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

namespace {

constexpr const char* kBriefingArchive = "BriefingPicts.qvr";
// What every installation has, shown when a background cannot be loaded.
constexpr const char* kFallbackEntry = "Background.bmp";
constexpr const char* kFallbackArchive = "StandardGameViews.qvr";

int16_t chosenBriefingTurn = 0;

struct BackgroundSource {
  std::string entry;
  std::string archive;
};

bool isLargeLayout() { return displayLayout == kDisplayLayout1280x1024; }

// Reopens the scenario's own briefing archive from its folder; true when it
// holds `entry`.
bool briefingArchiveHolds(PictureArchiveSet& archives, const std::string& entry) {
  std::string scenarioFolder;
  getScenarioFolder(&scenarioFolder, nullptr, nullptr);
  if (!platform::isFile(platform::joinProgramPath(scenarioFolder, kBriefingArchive))) return false;
  archives.closeArchive(kBriefingArchive);
  archives.setArchiveGameFolder(scenarioFolder);
  archives.openArchive(kBriefingArchive, 0);
  archives.restoreArchiveGameFolder();
  return archives.hasArchiveEntry(kBriefingArchive, entry);
}

// The picture of `turn` from the briefing archive, else the side's picture
// for every turn.
BackgroundSource briefingPicture(PictureArchiveSet* archives, int16_t turn) {
  const std::string baseName = briefingBaseName();
  std::string turnEntry = briefingTurnEntry(baseName, turn);
  if (archives != nullptr && briefingArchiveHolds(*archives, turnEntry)) {
    return {std::move(turnEntry), kBriefingArchive};
  }
  return {baseName + ".bmp", std::string(kScenarioPictureArchive)};
}

std::optional<BackgroundSource> backgroundSource(int16_t background, PictureArchiveSet* archives) {
  switch (background) {
    case kPlainBackground:
      return BackgroundSource{"PlainGround.bmp", kBackgroundArchive};
    case kEditorBackground:
      // The editor's map pages stand around the map window as the game screen does.
      return BackgroundSource{mapBackgroundEntry(), kBackgroundArchive};
    case kWelcomeBackground:
      return BackgroundSource{"Welcome.bmp", kBackgroundArchive};
    case kGameStartBackground:
      return BackgroundSource{isPlayedByEmail() ? "emailBackground.bmp" : "PlainGround.bmp", kBackgroundArchive};
    case kMapBackground:
      return BackgroundSource{mapBackgroundEntry(), kBackgroundArchive};
    case kEmailBackground:
      return BackgroundSource{"emailBackground.bmp", kBackgroundArchive};
    case kTurnBriefingBackground:
      return briefingPicture(archives, gameState().turn);
    case kCentreBackground:
    case kStatusBackground:
      return BackgroundSource{isLargeLayout() ? "centre1280x1024.bmp" : "Start_4.bmp", kBackgroundArchive};
    case kChosenBriefingBackground:
      return briefingPicture(archives, chosenBriefingTurn);
    default:
      return std::nullopt;
  }
}

// The map window lies on these backgrounds, so the map counts as shown.
bool showsMap(int16_t background) { return background == kEditorBackground || background == kMapBackground; }

}  // namespace

std::string briefingBaseName() {
  const ScenarioInfo& scenario = activeScenario();
  if (gameState().sideToMove == kSideAxis) {
    return scenario.axisTurnName.empty() ? "Axis_turn" : scenario.axisTurnName;
  }
  return scenario.alliedTurnName.empty() ? "Allied_turn" : scenario.alliedTurnName;
}

std::string briefingTurnEntry(const std::string& baseName, int16_t turn) {
  std::array<char, 64> entry{};
  std::snprintf(entry.data(), entry.size(), "%s_%02d.bmp", baseName.c_str(), static_cast<int>(turn));
  return entry.data();
}

bool hasTurnBriefingPicture(int16_t turn) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || graphics->qvgsGetArchiveSet() == nullptr) return false;
  return briefingArchiveHolds(*graphics->qvgsGetArchiveSet(), briefingTurnEntry(briefingBaseName(), turn));
}

const char* mapBackgroundEntry() { return isLargeLayout() ? "Background_hi.bmp" : "Background.bmp"; }

void setBriefingTurn(int16_t turn) { chosenBriefingTurn = turn; }

int16_t loadScreenBackground(int16_t background, bool loadNow) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const std::optional<BackgroundSource> source =
      backgroundSource(background, graphics != nullptr ? graphics->qvgsGetArchiveSet() : nullptr);
  if (!source) return 0;
  if (showsMap(background)) mapView().setMapShown(1);
  // Without pictures there is nothing to load and no fallback to report.
  if (graphics == nullptr) return loadNow ? 0 : 1;
  // Changing the source unloads the picture: the presenting thread, which
  // copies from it, must not meet it half swapped.
  const DisplayLock lock(graphics);
  graphics->qvgsSetPictureSource(kScreenBackgroundPicture, source->entry, source->archive);
  if (!loadNow) return 1;
  if (graphics->qvgsEnsurePicture(kScreenBackgroundPicture)) return 0;
  graphics->qvgsSetPictureEntry(kScreenBackgroundPicture, kFallbackEntry);
  graphics->qvgsSetPictureArchive(kScreenBackgroundPicture, kFallbackArchive);
  graphics->qvgsEnsurePicture(kScreenBackgroundPicture);
  return 1;
}

}  // namespace vostrel
