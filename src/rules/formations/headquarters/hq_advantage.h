#pragma once

#include <cstdint>

namespace vostrel {

// A headquarters' values raised by its side's computer level (a person's side
// and other units keep the plain values).

// which 0: the command range (`hqPower`); otherwise the tenths of it kept
// after a move (`hqMobilePower`, at most 10).
int hqRangeWithAdvantage(int hqUnit, int which);
// which 0: `hqCombatResupply`; otherwise `hqArtilleryResupply`; at most 4.
int hqRatingWithAdvantage(int hqUnit, int which);
// `value` scaled by the supply level of the unit's country this turn (1-4,
// in quarters), then raised for a computer side's headquarters (from level 1
// on); each step rounds down on its own. 0 for no unit.
int turnScaledHqValue(int unit, int value);

}  // namespace vostrel
