#pragma once

#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"

namespace vostrel {

inline constexpr size_t kUnitOrderBodyBytes = 14;
inline constexpr size_t kBattleHexBodyBytes = 4;
inline constexpr size_t kPlacementOrderBodyBytes = 10;

// Body of the unit and bridge orders. Senders start from a zeroed body, so the
// fields an order kind does not use travel as 0.
struct UnitOrderBody {
  int16_t column = 0;
  int16_t row = 0;
  int16_t unitIndex = 0;
  int16_t hexside = 0;        // direction 0-5 of a bridge or pontoon hexside
  int16_t value = 0;          // replacement kind, blowing result or the action's fixed value
  int16_t transportKind = 0;  // 1 trucks, 2 trains, 3 ships
  uint8_t issuedFlag = 0;
  uint8_t pad = 0;

  bool operator==(const UnitOrderBody&) const = default;
};
static_assert(sizeof(UnitOrderBody) == kUnitOrderBodyBytes);
static_assert(offsetof(UnitOrderBody, value) == 8);
static_assert(offsetof(UnitOrderBody, issuedFlag) == 12);

// Body of the battle set-up order; (-1, -1) closes the set-up.
struct BattleHexBody {
  int16_t column = 0;
  int16_t row = 0;

  bool operator==(const BattleHexBody&) const = default;
};
static_assert(sizeof(BattleHexBody) == kBattleHexBodyBytes);

// Body of the placement and cancel-placement orders.
struct PlacementOrderBody {
  int16_t column = 0;
  int16_t row = 0;
  int16_t assetSlot = 0;      // 0 to 3
  int16_t placementKind = 0;  // 0 ground, 1 air interdiction, 2 minefield, 3 strong point, 4-5 air strike
  int16_t countryIndex = 0;

  bool operator==(const PlacementOrderBody&) const = default;
};
static_assert(sizeof(PlacementOrderBody) == kPlacementOrderBodyBytes);
static_assert(offsetof(PlacementOrderBody, countryIndex) == 8);

// Each reads or writes the body by the stream's direction.
void serializeUnitOrderBody(UnitOrderBody& body, DataStream& stream);
void serializeBattleHexBody(BattleHexBody& body, DataStream& stream);
void serializePlacementOrderBody(PlacementOrderBody& body, DataStream& stream);

}  // namespace vostrel
