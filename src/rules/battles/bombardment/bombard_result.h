#pragma once

#include <cstdint>

#include "rules/records/bombard_record.h"

namespace vostrel {

// Whether every index of a received fire names something: the firer (or -1),
// each target hex on the map and each unit or strong point hit (or -1).
bool isBombardRecordUsable(const BombardRecord& record);

// Applies a fire that was rolled before it was sent: the firer spends the
// attack and may be revealed by counter-battery, each target hex counts the
// fire and takes its residue, and what was hit loses a step. shown: the fire
// is being shown to the player (a replay). Returns the record's
// `quietResult`.
int16_t applyBombardResult(const BombardRecord& record, int16_t isLocal, int16_t shown);

}  // namespace vostrel
