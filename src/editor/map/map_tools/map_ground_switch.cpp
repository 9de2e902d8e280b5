/*
 * Flips the map editor between its two grounds, provided the scenario's bitmap can be found. The
 * check runs first, so a refused switch leaves mode, picture and screen as they were. The mode is
 * toggled before the load, which takes the new mode as its argument.
 */
#include "editor/map/map_tools/map_ground_switch.h"

#include <string>

#include "data/files/scenario_data_file.h"
#include "data/game_database.h"
#include "editor/map/map_ground_mode.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "loading/big_map.h"
#include "rules/map/pictures/ground_map_picture.h"

namespace vostrel {

namespace {

bool mapPictureExists() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  PictureArchiveSet* archives = graphics != nullptr ? graphics->qvgsGetArchiveSet() : nullptr;
  if (archives == nullptr) return false;
  // A bigMapName of "north" is looked up as "north.bmp".
  const std::string entry = activeScenario().bigMapName + ".bmp";
  return archives->hasArchiveEntry(kScenarioPictureArchive, entry) ||
         archives->hasArchiveEntry(kScenarioMapArchive, entry);
}

}  // namespace

void switchMapGround() {
  if (!mapPictureExists()) return;
  toggleMapGroundMode();
  loadGroundMapPicture(getMapGroundMode(), true, false);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

}  // namespace vostrel
