#pragma once

namespace vostrel {

// What the editor's hub puts right each time it opens, so that every page
// works on consistent keys and on a scenario as a new game would start it:
// unique unit and formation ids, no area of operation without its formation,
// the historic copies of the variant sets on their first use, strong points
// recomputed, last turn's fire, route arrows and arrival marks gone, an
// empty outer ring of a whole-map battle, and the links of units and
// formations rebuilt. Reports nothing: none of it can fail.
void repairEditedScenario();

}  // namespace vostrel
