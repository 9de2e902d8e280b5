#pragma once

#include <cstdint>

namespace vostrel {

// Marks of the hex drawing that the map's keys switch on and off.
struct MapMarkFlags {
  int16_t aiScriptMarksShown = 0;  // the computer opponent's script marks
  int16_t hexMarkersHidden = 0;
};

MapMarkFlags& mapMarkFlags();

}  // namespace vostrel
