#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// Lost steps of the unit become permanent losses and recovering steps move
// one stage on; a step at the end of its countdown is back. A formation with
// timed replacements recovers only on a supplied hex. During a refit the
// freshly lost steps stay lost this turn and the slots are not sorted.
void recoverDamagedSteps(int16_t unit, bool duringRefit);

// One recovery pass over a row of step slots, shared by units and strong
// points: with settleLostSteps a step lost this turn becomes a lost step
// awaiting a refit; a damaged step joins the countdown, and, when mayRecover,
// the countdown moves on and a step at its end is present again (the top
// step index grows with it).
void advanceStepRecovery(StepBytes& states, uint8_t& topStepIndex, bool settleLostSteps, bool mayRecover);

}  // namespace vostrel
