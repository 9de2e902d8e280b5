#pragma once

#include <cstdint>

namespace vostrel {

// Picture slots of the map: the work picture the map view draws from, and the
// painted map for good ground and for any other ground condition.
inline constexpr int32_t kMapWorkPicture = 16;
inline constexpr int32_t kGoodGroundMapPicture = 44;
inline constexpr int32_t kBadGroundMapPicture = 45;

}  // namespace vostrel
