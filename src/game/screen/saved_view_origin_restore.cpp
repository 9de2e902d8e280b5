#include "game/screen/main_screen.h"
#include "game/view/map_viewport.h"
#include "loading/saved_view_origin.h"
#include "rules/map/hex_state/derived_hex_state.h"

namespace vostrel {

void restoreSavedViewOrigin() {
  refreshMapState(false, false);
  int16_t column = -1;
  int16_t row = -1;
  takeSavedViewOrigin(column, row, false);
  if (column == -1) return;
  // A hidden map only remembers where it will open.
  if (isMapViewActive() != 0) {
    scrollViewTo(column, row, -1);
  } else {
    setViewOrigin(column, row);
  }
}

}  // namespace vostrel
