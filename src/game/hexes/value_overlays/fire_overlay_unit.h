#pragma once

#include <cstdint>

namespace vostrel {

// The artillery unit whose fire range the hex value overlay shows: the
// overlay tints each target by its country's limits.
struct FireOverlayUnit {
  int16_t fireNumber = 0;  // kept with the country; the overlay reads only the country
  int16_t country = -1;
};

const FireOverlayUnit& fireOverlayUnit();
void setFireOverlayUnit(int16_t fireNumber, int16_t country);

}  // namespace vostrel
