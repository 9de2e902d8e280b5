#pragma once

#include <cstddef>

#include "data/records/map/bridge_record.h"

namespace vostrel {

// The bytes of a bridge's reserved run that describe what it crosses, copied
// from the crossed hexside when the bridge is generated.
inline constexpr size_t kBridgeMajorRiverByte = 14;
inline constexpr size_t kBridgeMajorRoadByte = 15;
inline constexpr size_t kBridgeMinorRoadByte = 16;
inline constexpr size_t kBridgeLesserRoadByte = 17;
inline constexpr size_t kBridgeRailwayByte = 18;

// Each bridge faces its second end: the first hexside becomes the direction
// in which the second end neighbours the first (unchanged when it does not),
// the second hexside its opposite; a bridge over a river is blown now
// exactly when it starts blown.
void fixBridgeCrossings();

// Rebuilds the bridges from the painted map: the generated ones go, the
// locked and the start-blown ones stay, and every river hexside crossed by a
// road, then every one crossed by a railway (or marked blown), within the
// scenario rectangle gains one bridge unless one already holds it. The
// hexside marks are the caller's to rebuild.
void generateBridges();

}  // namespace vostrel
