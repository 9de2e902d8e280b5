#pragma once

namespace vostrel {

// Rebuilds `strongPoint` over the whole map. In play, a strong point whose hex
// is not held by its own side (a hex taken this turn included) is destroyed
// instead of indexed.
void recomputeHexStrongPointIndex(bool clearOnly);

// Rebuilds `supplySource` over the whole map, on the hex where each source's
// picture is drawn. A drop zone counts once activated, or always with includeAll.
void recomputeHexSupplySourceIndex(bool includeAll, bool clearOnly);

}  // namespace vostrel
