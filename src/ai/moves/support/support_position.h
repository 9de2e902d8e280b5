#pragma once

#include <cstdint>

#include "ai/moves/pending_move.h"

namespace vostrel {

// Where the computer sends one support unit of the current formation, or a
// combat unit that might surrender: political units to political parks,
// bridging units to pontoon sites, anti-aircraft units to their deployment
// areas, engineers towards the bridges to repair or blow, the others beside
// the combat units that have finished their moves or into the parks.

// How the support moves see a unit; only the anti-aircraft kind changes where
// it is placed, the others order the units.
inline constexpr int16_t kSupportOrdinary = 0;
inline constexpr int16_t kSupportBridgeRepairer = 1;
inline constexpr int16_t kSupportAntiAircraft = 2;
inline constexpr int16_t kSupportOtherRole = 3;
inline constexpr int16_t kSupportPolitical = 4;

// Orders the unit's move to the best hex of the current operation's area it
// can reach this turn (to the cheapest area hex when it stands outside the
// area and found none) and answers the work due once it is there: a pontoon
// when a pontoon site was found, a bridge to blow when a bridge hex was
// found, holding an exit; whichever hex the unit then stands on.
MoveFollowUp positionSupport(int unit, int16_t kind);

// 30000 less 100 a hex from the unit to the park, or 0 when a finished
// political unit of the side already stands there or is heading there (the
// unit itself too: a park that is still its target from an earlier move).
int32_t politicalParkValue(int unit, int column, int row);

// What the choice knows before it looks at the hexes; made by
// `beginSupportPlacement`, which runs the unit's movement search.
struct SupportPlacement {
  int unit = -1;
  int16_t kind = kSupportOrdinary;
  int side = 0;
  int operationPoints = 0;
  int16_t activity = 0;  // kMoveAssault, kMoveProbe or kMoveDefend
  bool fullyReady = false;
  bool blowRule = false;
  bool bridging = false;
  bool political = false;
  bool subStandardCombat = false;
  bool attaches = false;  // seeks the combat units that have finished their moves
  int targetColumn = 0;   // the enemy-held objective to close on, column 0 none
  int targetRow = 0;
  int repairColumn = 0;  // the bridge hex to work towards, column 0 none
  int repairRow = 0;
  // Found on the way; column 0 none.
  int politicalColumn = 0;
  int politicalRow = 0;
  bool politicalIsExit = false;
  int pontoonColumn = 0;
  int pontoonRow = 0;
  int blowColumn = 0;
  int blowRow = 0;
  int blowCost = 10000;
};

SupportPlacement beginSupportPlacement(int unit, int16_t kind);

// One hex's value for the unit, term by term. A role (park, pontoon site,
// deployment area, bridge to blow) claims the hex; a claimed hex gets no
// placement term.
struct SupportHexValue {
  bool candidate = false;  // reachable this turn, with room, in the area, not
                           // enemy-held, not a no-go hex
  bool claimed = false;
  bool exit = false;  // an exit position of the unit
  int32_t role = 0;
  int32_t repair = 0;
  int32_t activity = 0;  // or the exit's 30000
  int32_t placement = 0;
  int32_t subStandardPark = 0;
  int32_t total() const { return role + repair + activity + placement + subStandardPark; }
};

// Values the hex and notes on `placement` the political park, pontoon site
// or bridge hex it finds there.
SupportHexValue valueSupportHex(SupportPlacement& placement, int column, int row);

}  // namespace vostrel
