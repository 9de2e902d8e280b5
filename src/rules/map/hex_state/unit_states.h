#pragma once

#include <cstdint>

namespace vostrel {

// Values of unit state bytes that the map rebuilds test.
constexpr uint8_t kSightingSeen = 0;
constexpr uint8_t kSightingPartlySeen = 1;
constexpr uint8_t kSightingHidden = 2;
constexpr uint8_t kArrivalFixedInStrongPoint = 1;  // arrivalStatus: a strong point's garrison
constexpr uint8_t kArrivalByRail = 2;
constexpr uint8_t kArrivalByRoad = 3;
constexpr uint8_t kArrivalByAirDrop = 4;
constexpr uint8_t kFirstEmbarkedStatus = 5;  // 5..10: embarked on sea lane 1..6
constexpr uint8_t kLastEmbarkedStatus = 10;
constexpr uint8_t kFirstTravelStatus = 11;  // 11..22: travelling to the OMA of record 0..11
constexpr uint8_t kLastTravelStatus = 22;
constexpr uint8_t kArrivalTurnClosed = 99;     // arrivalTurn: the entry stays shut
constexpr uint8_t kArrivalTurnHeld = 101;      // arrivalTurn: held back by an alert
constexpr uint8_t kAlertDeactivated = 1;        // alertStatus: waits for the side's captures
constexpr uint8_t kFirstHeldAlertStatus = 2;   // alertStatus 2..13: held back for an OMA
constexpr uint8_t kLastHeldAlertStatus = 13;
constexpr uint8_t kSupportActionPontoons = 1;  // supportAction
constexpr uint8_t kSupportActionAntiAir = 2;
constexpr uint8_t kSupportActionAntiPartisan = 3;
constexpr uint8_t kSupportActionPolitical = 4;
constexpr uint8_t kEntrenchDugIn = 1;          // entrenchClass
constexpr uint8_t kEntrenchFort = 2;
constexpr uint8_t kNeverEntrenches = 1;       // entrenchRule: the unit never digs in
constexpr uint8_t kTroopSubStandard = 1;      // troopQuality
constexpr uint8_t kTroopElite = 3;
constexpr uint8_t kAttachedOutOfRange = 1;    // attachedToHq: a formation member outside its HQ's range
constexpr uint8_t kAttachedInRange = 2;       // inside it: the HQ's bonuses apply
constexpr uint8_t kCanAct = 1;                // canAct: the unit may move
constexpr uint8_t kCanActAndAttack = 2;       // and attack: it has the ammunition for a fire

}  // namespace vostrel
