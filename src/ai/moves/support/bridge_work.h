#pragma once

#include <cstdint>

namespace vostrel {

// The bridge and pontoon work of the computer's support units, under the
// current operation's bridge rule. The blowing, laying and releasing call the
// rules' order handlers at once: nothing is sent or written to the turn
// script, and the map view is centred on the work.

inline constexpr int16_t kNoHexside = -1;

// The hexside (0..5) of (column, row) across which the unit may blow a bridge
// under the current operation's rule, the lowest when there are several;
// `blowNumber` gets the rules' chance (1 on a six .. 6 always). kNoHexside
// outside the area, under a rule that does not blow, or with the enemy more
// than 4 hexes away.
int16_t findBlowableHexside(int unit, int column, int row, int16_t& blowNumber);

// Tries to blow a bridge from the unit's hex; 1 when an attempt was made
// (a failed charge too).
int16_t tryBlowBridge(int unit);

// Lays the unit's pontoon from its hex; 1 when it was laid.
int16_t layPontoonHere(int unit);

// Takes the unit's pontoon up unless its hex is a pontoon site of the current
// operation; 1 when it was released.
int16_t releasePontoonIfIdle(int unit);

struct BridgeRepairTarget {
  int16_t column = 0;  // (0, 0): none
  int16_t row = 0;
};

// The bridge-action hex of the current operation a repairing unit heads for.
BridgeRepairTarget chooseBridgeRepairTarget(int unit, bool assault);

// False when another bridging unit of the unit's side with its pontoon laid
// stands on the hex.
bool isPontoonSiteFree(int unit, int column, int row);

}  // namespace vostrel
