#pragma once

#include <cstdint>

#include "rules/records/bombard_record.h"

namespace vostrel {

// The bombardment whose dice are shown, and where its box stands on the
// screen work picture.
struct DieRollPopupState {
  BombardRecord bombardment;
  int16_t shown = 0;
  int16_t countdown = 0;  // ticks left
  // The box's corner; (0, 0) once erased, and also for a box pushed into
  // the corner, which only the end of the countdown clears.
  int32_t x = 0;
  int32_t y = 0;
};

DieRollPopupState& dieRollPopupState();

}  // namespace vostrel
