#pragma once

namespace vostrel {

// Marks on the map the operation areas of the acting country's formations of
// the side to move: each area hex gets the operation-area mark and its flag
// word. A hex two areas share keeps the smaller class (no class beats any)
// and gains the other area's working flags; the garrison and park flags
// (key, vital, political, sub-standard) stay those of the first area that
// named it. Every earlier mark and flag word of the play area is cleared.
void markCountryOperationAreas();

}  // namespace vostrel
