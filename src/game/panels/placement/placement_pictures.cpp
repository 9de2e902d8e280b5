#include "game/panels/placement/placement_pictures.h"

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

bool hasCountryPicture(int country) {
  const CountryRecord* record = countryRecord(country);
  return record != nullptr && record->countryPictureLoaded != 0;
}

int32_t countryPicture(int country) { return kFirstStrongPointSheetPicture + country; }

}  // namespace

bool drawCountryPicture(int32_t sx, int32_t sy, int32_t destination, int32_t dx, int32_t dy, int16_t country) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !hasCountryPicture(country)) return false;
  const int32_t picture = countryPicture(country);
  // The hex copy loads nothing, and the picture may have been evicted.
  return graphics->qvgsEnsurePicture(picture) && graphics->qvgsCopyHexTransparent(picture, sx, sy, destination, dx, dy);
}

void drawPlacementPicture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t destination, int32_t dx, int32_t dy,
                          int16_t country) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !hasCountryPicture(gameState().currentCountry)) return;
  // An index that names no country would address a picture of another kind.
  if (countryRecord(country) == nullptr) return;
  graphics->qvgsTrans(countryPicture(country), sx, sy, w, h, destination, dx, dy);
}

}  // namespace vostrel
