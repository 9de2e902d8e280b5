#pragma once

#include "data/records/forces/unit_record.h"

namespace vostrel {

// How many times the firer's country may bombard one hex this turn; none for
// a country or turn outside its table.
int artilleryMaximum(const UnitRecord& firer);
int countryArtilleryMaximum(int country);

// Marks what the indirect-fire unit `unit` of the side to move may bombard:
// `bombardTarget` on every hex with a seen enemy unit or an enemy strong
// point that indirect fire may hit, and `bombardOutOfReach` on those of them
// it cannot fire at now (out of range, fought over this turn, bombarded up to
// the turn's maximum, or too close to the side's own units). The old marks
// are cleared over the play area first; a unit without indirect fire, or an
// index that names no unit, only clears.
void markBombardmentTargets(int unit);

}  // namespace vostrel
