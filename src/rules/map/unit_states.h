#pragma once

#include <cstdint>

namespace vostrel {

// Values of unit state bytes that the map rebuilds test.
constexpr uint8_t kSightingSeen = 0;
constexpr uint8_t kSightingPartlySeen = 1;
constexpr uint8_t kSightingHidden = 2;
constexpr uint8_t kArrivalByAirDrop = 4;       // arrivalStatus
constexpr uint8_t kFirstHeldAlertStatus = 2;   // alertStatus 2..13: held back for an OMA
constexpr uint8_t kSupportActionPontoons = 1;  // supportAction
constexpr uint8_t kEntrenchDugIn = 1;          // entrenchClass
constexpr uint8_t kEntrenchFort = 2;
constexpr uint8_t kTroopSubStandard = 1;      // troopQuality
constexpr uint8_t kTroopElite = 3;
constexpr uint8_t kAttachedOutOfRange = 1;    // attachedToHq: a formation member outside its HQ's range
constexpr uint8_t kAttachedInRange = 2;       // inside it: the HQ's bonuses apply

}  // namespace vostrel
