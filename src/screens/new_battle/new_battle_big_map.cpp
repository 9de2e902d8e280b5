/*
 * Draws the plain starting map of a new battle and saves it as a bitmap in the battle's folder.
 * The size comes from the battle's columns and rows, and the default archive and Allied picture
 * are set up before any drawing. The ground fill, the margins and the save share one picture slot,
 * so each step builds on the one before.
 */
#include "screens/new_battle/new_battle_big_map.h"

#include <string>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "loading/scenario_pictures.h"
#include "platform/files/host_path.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/borders/scenario_borders.h"
#include "screens/new_battle/new_battle_making.h"

namespace vostrel {

namespace {

constexpr int32_t kNewMapColumnPixels = 30;
constexpr int32_t kNewMapWidthExtra = 8;
constexpr int32_t kNewMapWidthStep = 8;
constexpr int32_t kNewMapRowPixels = 32;
constexpr int32_t kNewMapHeightExtra = 16;
// The margins take the colour of the first hex's ground.
constexpr int32_t kNewMapSampleX = 20;
constexpr int32_t kNewMapSampleY = 25;
constexpr int32_t kNewMapTopMargin = 16;
constexpr int32_t kNewMapLeftMargin = 8;
constexpr int32_t kNewMapBottomMargin = 16;
constexpr int32_t kNewMapRightMargin = 12;
constexpr const char* kNewMapFileName = "bigmap.bmp";

// The border is drawn with the default side pictures, so the archive they
// come in is the one of the defaults folder until the battle is loaded.
void openDefaultPictureArchive(GraphicsSystem& graphics) {
  // The folder is switched just for this opening and then restored, while the archive stays open
  // for the border drawing that follows.
  PictureArchiveSet* archives = graphics.qvgsGetArchiveSet();
  if (archives == nullptr) return;
  archives->closeArchive(kScenarioPictureArchive);
  archives->setArchiveGameFolder(platform::joinProgramPath(folders().programFolder, kNewBattleDefaultsFolder));
  archives->openArchive(kScenarioPictureArchive, 0);
  archives->restoreArchiveGameFolder();
}

void loadDefaultAlliedPicture(GraphicsSystem& graphics) {
  // The side's name must be set by now, as it gives the file name: "Allied" becomes "Allied.bmp".
  // A failed load is recorded as 0 and does not stop the map.
  graphics.qvgsSetPictureSource(kAlliedSidePicture, battleInfo().alliedSideName + ".bmp", kScenarioPictureArchive);
  const bool loaded = graphics.qvgsEnsurePicture(kAlliedSidePicture);
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = loaded ? 1 : 0;
}

bool paintPlainMap(GraphicsSystem& graphics, const NewBattleMapSize& size) {
  const DisplayLock lock(&graphics);
  if (!graphics.qvgsCreateBlankPicture(kMapWorkPicture, size.width, size.height)) return false;
  return graphics.qvgsFillRectRgb(kMapWorkPicture, 0, 0, size.width, size.height, 0, 128, 0);
}

void paintMargins(GraphicsSystem& graphics, const NewBattleMapSize& size) {
  const DisplayLock lock(&graphics);
  // The fills below name no colour and use the pen, which this read sets, so it comes first. The
  // point lies inside the margins, on the map itself.
  graphics.qvgsGetPixel(kMapWorkPicture, kNewMapSampleX, kNewMapSampleY);
  graphics.qvgsFillRectPen(kMapWorkPicture, 0, 0, size.width, kNewMapTopMargin);
  graphics.qvgsFillRectPen(kMapWorkPicture, 0, 0, kNewMapLeftMargin, size.height);
  graphics.qvgsFillRectPen(kMapWorkPicture, 0, size.height - kNewMapBottomMargin, size.width, kNewMapBottomMargin);
  graphics.qvgsFillRectPen(kMapWorkPicture, size.width - kNewMapRightMargin, 0, kNewMapRightMargin, size.height);
}

}  // namespace

NewBattleMapSize newBattleBigMapSize(int32_t columns, int32_t rows) {
  // Adding 7 before the integer division rounds the width up: 41 columns give 1238, raised to
  // 1240, while 40 give 1208, already a multiple of 8.
  const int32_t width = columns * kNewMapColumnPixels + kNewMapWidthExtra;
  return {(width + kNewMapWidthStep - 1) / kNewMapWidthStep * kNewMapWidthStep,
          rows * kNewMapRowPixels + kNewMapHeightExtra};
}

bool makeBigMapPicture() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const BattleInfo& battle = battleInfo();
  const NewBattleMapSize size = newBattleBigMapSize(battle.mapColumns, battle.mapRows);
  graphics->qvgsUnloadPicture(kMapWorkPicture);
  openDefaultPictureArchive(*graphics);
  loadDefaultAlliedPicture(*graphics);
  // The fill covers the whole picture, so it precedes the borders; the margins follow and paint
  // over whatever reaches into the edge strips.
  if (!paintPlainMap(*graphics, size)) return false;
  drawBorders();
  paintMargins(*graphics, size);
  const DisplayLock lock(graphics);
  return graphics->qvgsDumpPicture(kMapWorkPicture, -1, 0, 0, 0,
                                   platform::joinProgramPath(folders().battleFolder, kNewMapFileName));
}

}  // namespace vostrel
