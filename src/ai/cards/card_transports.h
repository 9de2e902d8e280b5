#pragma once

#include <cstdint>

namespace vostrel {

// How a transport card carries its units to its key hexes (its
// `transportMode`): on foot, boarding trucks, trains or ships, or on foot but
// only units that could use trucks, trains or ships. A card with any other
// value carries nothing.
inline constexpr uint8_t kCardCarryOnFoot = 0;
inline constexpr uint8_t kCardCarryByTrucks = 1;
inline constexpr uint8_t kCardCarryByTrains = 2;
inline constexpr uint8_t kCardCarryByShips = 3;
inline constexpr uint8_t kCardCarryTruckEnabled = 4;
inline constexpr uint8_t kCardCarryTrainEnabled = 5;
inline constexpr uint8_t kCardCarryShipEnabled = 6;

}  // namespace vostrel
