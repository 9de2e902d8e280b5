/*
 * Keeps one shared fire unit; each set replaces both fields, and the country is -1 before the
 * first.
 */
#include "game/hexes/value_overlays/fire_overlay_unit.h"

namespace vostrel {

namespace {

FireOverlayUnit& overlayUnit() {
  static FireOverlayUnit unit;
  return unit;
}

}  // namespace

const FireOverlayUnit& fireOverlayUnit() { return overlayUnit(); }

void setFireOverlayUnit(int16_t fireNumber, int16_t country) { overlayUnit() = {fireNumber, country}; }

}  // namespace vostrel
