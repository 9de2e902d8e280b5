/*
 * Sends a pop-up menu item to the drawing routine for its type, with the nationality choosing the
 * sheet. Results of the drawing calls are ignored, so an item that cannot be drawn is simply left
 * without its picture.
 */
#include "game/counters/popup_item_pictures.h"

#include "data/records/map/strong_point_record.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y, int16_t nationality) {
  switch (type) {
    case kPopupUnitCounter:
      drawCounterPictureEntry(nationality, id, picture, x, y, true, true, true);
      break;
    case kPopupFormationBadge:
      drawFormationBadge(nationality, id, picture, x, y, true, true, false);
      break;
    case kPopupStrongPoint: {
      // Only the look is wanted: a record of no strong point, of that
      // nation and picture.
      StrongPointRecord strongPoint;
      strongPoint.country = static_cast<uint8_t>(nationality);
      // The record's picture is one byte, so only the low byte of the id counts: 258 gives 2.
      strongPoint.picture = static_cast<uint8_t>(id & 0xFF);
      drawStrongPointOnMap(strongPoint, picture, x, y);
      break;
    }
    default:
      break;
  }
}

}  // namespace vostrel
