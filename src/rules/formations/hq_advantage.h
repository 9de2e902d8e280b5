#pragma once

#include <cstdint>

namespace vostrel {

// A headquarters' values raised by its side's computer level (levels 2-4
// raise them; a person's side and other units keep the plain values).

// which 0: the command range (`hqPower`); otherwise the tenths of it kept
// after a move (`hqMobilePower`, at most 10).
int hqRangeWithAdvantage(int hqUnit, int which);
// which 0: `hqCombatResupply`; otherwise `hqArtilleryResupply`; at most 4.
int hqRatingWithAdvantage(int hqUnit, int which);

}  // namespace vostrel
