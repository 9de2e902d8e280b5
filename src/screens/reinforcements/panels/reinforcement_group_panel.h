#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;
struct FormationRecord;

// The formation panel of a unit that is not a headquarters, as the
// reinforcements screen shows it: the formation's and the group's names, the
// group's members as small symbols, each with where it stands, and the
// formation's headquarters.

// Where a member stands, written above its symbol.
enum class ReinforcementMemberPlace { None, Withdrawn, OnMap, AtOma, Arriving };

struct ReinforcementMemberLabel {
  ReinforcementMemberPlace place = ReinforcementMemberPlace::None;
  std::string text;  // "*", "M", the OMA's number, "-"; empty for none
};

ReinforcementMemberLabel reinforcementMemberLabel(const UnitRecord& unit);

// Into the formation panel's compose picture, over its background; the
// caller holds the display lock.
void drawReinforcementGroupPanel(GraphicsSystem& graphics, int16_t unitIndex, const UnitRecord& unit,
                                 const FormationRecord& formation);

}  // namespace vostrel
