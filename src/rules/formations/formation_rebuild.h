#pragma once

namespace vostrel {

// Every unit's `formationIndex`: the first formation with its non-zero
// `formationKey`, else -1.
void linkUnitsToFormations();

// Every unit's `hqExtraOps`: for a unit other than a headquarters whose
// formation has one, its `unitOps` x the headquarters' `opsResupplyPercent`
// (steps of 25 %), else 0.
void computeUnitHqSupport();

// Rebuilds from the keys each formation's headquarters, superior and unit
// slots, then the units' formation indexes and headquarters support. The
// editor's view (editorView) also links units of an evolution or merge that
// play would leave out until their link is active.
void rebuildFormationLinks(bool editorView);

}  // namespace vostrel
