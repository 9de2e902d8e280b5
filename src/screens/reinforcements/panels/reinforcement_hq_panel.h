#pragma once

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;
struct FormationRecord;

// The formation panel of a headquarters as the reinforcements screen shows
// it, for a formation with an area slot in force: the icons of the slots
// that have an area (the slot in force, or how the slot's turns stand), and
// of the area in force its turns, the objectives each side counts, whether
// any or all of them must hold, and its points. Into the formation panel's
// compose picture over its background, with the screen's buttons picture
// loaded; the caller holds the display lock.
void drawReinforcementHeadquartersPanel(GraphicsSystem& graphics, const UnitRecord& hq,
                                        const FormationRecord& formation);

}  // namespace vostrel
