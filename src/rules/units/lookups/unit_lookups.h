#pragma once

namespace vostrel {

// Units of a country that stand on the map at a placed hex.
int countUnitsOfCountryOnMap(int country);

// Whether a unit may move at all: every unit but a pinned one. False for an
// index that names no unit.
bool isUnitFreeToMove(int unit);

}  // namespace vostrel
