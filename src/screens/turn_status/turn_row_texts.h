#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Which side a turn's figure favours; it picks the figure's colour.
enum class TurnLead : int16_t { kEven, kAllies, kAxis };

// The figures of one finished turn of the turn status list.
struct TurnRowTexts {
  std::string alliedPoints;
  std::string axisPoints;
  std::string difference;  // "%d" of its size, "-" when even
  TurnLead differenceLead = TurnLead::kEven;
  std::string change;  // "( +%d )" of its size, "( - )" when unchanged
  TurnLead changeLead = TurnLead::kEven;
  std::string axisUnitsEliminated;    // "[ %d ]", "-" for none: under the Allied column
  std::string alliedUnitsEliminated;  // under the Axis column
};

// From the game's per-turn tables; a turn outside 1-79 reads all zeros.
TurnRowTexts turnRowTexts(int16_t turn);

}  // namespace vostrel
