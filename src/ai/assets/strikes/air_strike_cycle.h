#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

// A hex the side's artillery aimed at without the fire going off.
struct UnfiredTarget {
  int16_t column = 0;
  int16_t row = 0;

  bool operator==(const UnfiredTarget&) const = default;
};

// Where the computer side stands in placing the air strikes of one cycle
// and, after them, in firing its artillery. One cycle at a time, kept
// between calls and never saved.
struct AirStrikeState {
  int16_t strikeKind = 0;      // placement kind of the strike being placed: 4 or 5
  int16_t strikeCountry = 0;   // countries below it are not looked at again
  int16_t retryToggle = 0;     // one target search of the current country failed (or it took its other kind)
  int16_t targetPhase = 0;     // 1 once no further strike can be placed in this cycle
  int16_t secondCycle = 0;     // 1 in the second cycle, which fires no artillery
  int16_t pendingFireUnit = -1;  // gun sent to its firing hex that fires on the next call; -1 none
  int16_t fireCountry = -1;      // the country whose guns fire now; -1 none left
  int16_t fireTargetColumn = -1;  // the gun's target; -1 none
  int16_t fireTargetRow = -1;
  // Targets at which a chosen gun could not fire after all; not chosen
  // again in the cycle, so that the fire cannot aim at them for ever.
  std::vector<UnfiredTarget> unfiredTargets;
};

AirStrikeState& airStrikeState();

// A new cycle: no strike kind or country taken yet, no target search failed,
// strikes still to place. secondCycle 1 for the cycle that fires no artillery.
void resetAirStrikeCycle(int16_t secondCycle);

// One strike placed, one target search, or one artillery move or fire; 1
// while the cycle has more to do, 0 when it is finished.
int16_t stepAirStrikeCycle();

// The first of the country's four slots of the kind that is not placed yet;
// -1 when as many slots as the allowance are placed already (whatever the
// others hold), when all four are placed, or for a country or kind that
// does not exist.
int16_t firstFreeAssetSlot(int16_t country, int16_t kind, int16_t allowance);

// The best hex for a strike of the kind (4 or 5) of the current country
// among the hexes it may strike; 1 and the hex when one is worth more than
// 0, else 0 and (-1, -1). The strike highlights are cleared afterwards.
int16_t chooseAirStrikeTarget(int16_t kind, int16_t& column, int16_t& row);

// What a strike on the hex is worth to the side to move: near its units,
// on a lone step or a weak strong point, on a road, and, for a strike that
// spreads one hex, by what stands around it. 0 for a hex off the map.
int airStrikeHexValue(int column, int row, bool spreads);

}  // namespace vostrel
