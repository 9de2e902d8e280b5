#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/oma_record.h"

namespace vostrel {

inline constexpr int16_t kOmaNameLength = 20;
inline constexpr int16_t kAxisOmaSide = 1;
inline constexpr int16_t kAlliedOmaSide = 2;

// What the operational data page keeps for the whole run: the side and slot
// it shows and the edit copy its fields are bound to.
struct OmaDataPageState {
  int16_t side = kAlliedOmaSide;
  int16_t slot = 0;
  OmaRecord editCopy;
  std::array<char, kOmaNameLength + 1> name{};
  // Set while the map location picker fills a location of the edit copy.
  bool pickerReturn = false;
  int16_t pageDrawn = 0;
};

OmaDataPageState& omaDataPageState();
// As at program start (tests).
void resetOmaDataPage();

// The record of the page's side and slot.
OmaRecord& currentOmaRecord();

}  // namespace vostrel
