/*
 * Builds the good- and bad-ground map pictures by copying a cut of a big map bitmap out of a work
 * slot, with shading and an optional overlay. loadBigMap leaves this to BigMapMaker when graphics
 * are ready, and either way ends by loading the good-ground picture. In make the order matters:
 * sizes and archive are settled before the overlay is loaded, and both pictures then use the one
 * work slot in turn, so shading done for the first is still there for the second unless another
 * bitmap replaces it.
 */
#include "loading/big_map.h"

#include <string>

#include "data/game_database.h"
#include "loading/load_progress_bar.h"
#include "loading/outside_shading.h"
#include "data/files/scenario_data_file.h"
#include "loading/scenario_loading.h"
#include "loading/scenario_pictures.h"
#include "data/working_folder.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"

namespace vostrel {

namespace {

constexpr int32_t kGoodGroundCondition = 1;
constexpr int kBigMapLoadedPercent = 30;
constexpr int kBadGroundMapPercent = 40;
constexpr int32_t kHexPixelHeight = 32;

// The ending counts wherever it stands in the name, in lower case: "bigmap" becomes "bigmap.bmp",
// and "bigmap.bmp" stays as it is.
std::string withBmpEnding(const std::string& name) {
  return name.find(".bmp") == std::string::npos ? name + ".bmp" : name;
}

// Opens the battle's own archive, as the battle's picture archive is opened.
void reopenFromBattleFolder(PictureArchiveSet& archives, std::string_view archiveName) {
  // The archive may already be open from another folder, so it is closed first; the battle folder
  // is set for this one opening and then given up again.
  archives.closeArchive(archiveName);
  archives.setArchiveGameFolder(folders().battleFolder);
  archives.openArchive(archiveName, 0);
  archives.restoreArchiveGameFolder();
}

// The archive the map pictures come from.
std::string_view mapArchive(PictureArchiveSet& archives) {
  if (!checkFileExists(kScenarioMapArchive, folders().battleFolder + "\\")) return kScenarioPictureArchive;
  reopenFromBattleFolder(archives, kScenarioMapArchive);
  return kScenarioMapArchive;
}

struct MapCut {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct OverlayPicture {
  bool loaded = false;
  int32_t width = 0;
  int32_t height = 0;
};

class BigMapMaker {
public:
  BigMapMaker(GraphicsSystem& graphics, int windowMode) : graphics_(graphics), windowMode_(windowMode) {}

  void make() {
    graphics_.qvgsUnloadPicture(kGoodGroundMapPicture);
    graphics_.qvgsUnloadPicture(kBadGroundMapPicture);
    graphics_.qvgsUnloadPicture(kMapWorkPicture);
    ScenarioInfo& scenario = activeScenario();
    // The default names are written into the active scenario itself and remain there afterwards.
    if (scenario.bigMapName.empty()) scenario.bigMapName = "bigmap";
    if (scenario.badBigMapName.empty()) scenario.badBigMapName = "bigmapbad";
    const std::string goodName = withBmpEnding(scenario.bigMapName);
    const std::string badName = withBmpEnding(scenario.badBigMapName);

    mapWidth_ = mapPictureWidth(scenario.mapColumns);
    mapHeight_ = mapPictureHeight(scenario.mapRows);
    if (windowMode_ != 0) {
      // Offsets in hexes become pixels of the big map: a row offset of 5 starts the cut at 160.
      cutX_ = hexPixelX(scenario.windowOffsetColumn);
      cutY_ = scenario.windowOffsetRow * kHexPixelHeight;
    }
    PictureArchiveSet* archives = graphics_.qvgsGetArchiveSet();
    // Chosen before loadOverlay, which reads archive_ for the overlay's source.
    archive_ = archives != nullptr ? mapArchive(*archives) : kScenarioPictureArchive;

    loadOverlay(scenario);
    graphics_.qvgsSetPictureSource(kMapWorkPicture, goodName, archive_);
    const bool bigMapLoaded = graphics_.qvgsEnsurePicture(kMapWorkPicture);
    drawLoadProgressBar(kBigMapLoadedPercent);
    int32_t width = 0;
    int32_t height = 0;
    if (bigMapLoaded) graphics_.qvgsGetPictureDims(kMapWorkPicture, width, height);
    if (bigMapLoaded && width >= mapWidth_ && height >= mapHeight_) {
      makeMapPicture(kGoodGroundMapPicture, notOwnBattle());
      // Without a bad map in the archive, the good one stays in the work slot and serves for both
      // pictures.
      const bool badEntry = archives != nullptr && archives->hasArchiveEntry(archive_, badName);
      if (badEntry) {
        drawLoadProgressBar(kBadGroundMapPercent);
        graphics_.qvgsUnloadPicture(kMapWorkPicture);
        graphics_.qvgsSetPictureEntry(kMapWorkPicture, badName);
      }
      if (graphics_.qvgsEnsurePicture(kMapWorkPicture)) {
        // A reused good map already carries the shading of the first call, so only a bad map of
        // its own is shaded here.
        makeMapPicture(kBadGroundMapPicture, badEntry && notOwnBattle());
      }
    } else {
      graphics_.qvgsCreateBlankPicture(kGoodGroundMapPicture, mapWidth_, mapHeight_);
      graphics_.qvgsCreateBlankPicture(kBadGroundMapPicture, mapWidth_, mapHeight_);
      graphics_.qvgsUnloadPicture(kMapWorkPicture);
    }
    if (overlay_.loaded) graphics_.qvgsUnloadPicture(kMapOverlayPicture);
    loadGroundMapPicture(kGoodGroundCondition, true, false);
  }

private:
  static bool notOwnBattle() { return activeScenario().ownPictures == 0; }

  void loadOverlay(const ScenarioInfo& scenario) {
    if (getDisplayOption(SWITCH_GEOGRAPHICAL_NAMES_OFF) != 0 || scenario.mapOverlayName.empty()) return;
    graphics_.qvgsSetPictureSource(kMapOverlayPicture, withBmpEnding(scenario.mapOverlayName), archive_);
    overlay_.loaded = graphics_.qvgsEnsurePicture(kMapOverlayPicture);
    if (!overlay_.loaded) return;
    graphics_.qvgsGetPictureDims(kMapOverlayPicture, overlay_.width, overlay_.height);
    // Shaded once here, since both map pictures take their overlay from this slot.
    if (notOwnBattle() && windowMode_ != 0) shadeOutsideScenario(true, kMapOverlayPicture);
  }

  // The window's part of the picture in the work slot, or all of it.
  MapCut cutOfWorkPicture() {
    if (windowMode_ != 0) return {cutX_, cutY_, mapWidth_, mapHeight_};
    // Without a window the map picture takes the bitmap's own size, which may exceed the map's.
    MapCut whole;
    graphics_.qvgsGetPictureDims(kMapWorkPicture, whole.width, whole.height);
    return whole;
  }

  // A map picture from the big map in the work slot, with the overlay laid on
  // it when the overlay matches the big map's size.
  void makeMapPicture(int32_t picture, bool shade) {
    const MapCut cut = cutOfWorkPicture();
    // The shading changes the work picture in place, so it must come before the copy to show in
    // the map picture.
    if (shade) shadeOutsideScenario(windowMode_ != 0, kMapWorkPicture);
    if (!graphics_.qvgsCreateBlankPicture(picture, cut.width, cut.height)) return;
    graphics_.qvgsBlitFast(kMapWorkPicture, cut.x, cut.y, cut.width, cut.height, picture, 0, 0);
    int32_t width = 0;
    int32_t height = 0;
    graphics_.qvgsGetPictureDims(kMapWorkPicture, width, height);
    // The same cut is taken from both bitmaps, so names and ground line up only when the sizes are
    // equal; the good and the bad map are each tested.
    if (overlay_.loaded && overlay_.width == width && overlay_.height == height) {
      graphics_.qvgsTransFast(kMapOverlayPicture, cut.x, cut.y, cut.width, cut.height, picture, 0, 0);
    }
  }

  GraphicsSystem& graphics_;
  int windowMode_ = 0;
  int32_t mapWidth_ = 0;
  int32_t mapHeight_ = 0;
  int32_t cutX_ = 0;
  int32_t cutY_ = 0;
  std::string_view archive_ = kScenarioPictureArchive;
  OverlayPicture overlay_;
};

}  // namespace

void loadBigMap(int windowMode) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) {
    loadGroundMapPicture(kGoodGroundCondition, true, false);
    return;
  }
  BigMapMaker(*graphics, windowMode).make();
}

// The bar stands at 30 once the big map has been tried and passes 40 only when the archive holds a
// bad map.
void loadBigMapWithProgress() {
  drawLoadProgressBar(0);
  loadBigMap(activeScenario().ownPictures == 0 ? kWindowedMap : kWholeBattleMap);
  drawLoadProgressBar(100);
}

}  // namespace vostrel
