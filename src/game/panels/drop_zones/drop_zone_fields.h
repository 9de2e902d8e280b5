#pragma once

#include <algorithm>
#include <cstdint>

#include "data/records/map/supply_source_record.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

// The drop zone's own words in a supply-source record. Where the record has
// no name for a byte the landings use, the byte is a state byte that no other
// rule touches, so saved games carry it.

inline bool isDropZonePlaced(const SupplySourceRecord& zone) { return zone.activated != 0; }
inline uint8_t& dropZonePlaced(SupplySourceRecord& zone) { return zone.activated; }
inline uint8_t& dropZoneDetachmentsScattered(SupplySourceRecord& zone) { return zone.scenarioStartFlag; }
// Set with the placed byte; nothing here reads it back.
inline uint8_t& dropZonePlacementSeen(SupplySourceRecord& zone) { return zone.reserved6[0]; }

// What the landings cost and brought, for the reports.
inline uint8_t& dropZoneUnitsEliminated(SupplySourceRecord& zone) { return zone.reserved8[0]; }
inline uint8_t& dropZoneStepsLost(SupplySourceRecord& zone) { return zone.reserved8[1]; }
inline uint8_t& dropZoneUnitsLanded(SupplySourceRecord& zone) { return zone.reserved8[2]; }
inline constexpr uint8_t kMaxUnitsLandedCounted = 15;

// The editor offers radii up to 70; a larger byte from a file is taken as 70,
// which also keeps every count of hexes within a die's 16 bits.
inline constexpr int kMaxDropZoneRadius = 70;
inline int clampedRadius(uint8_t radius) { return std::min<int>(radius, kMaxDropZoneRadius); }

// Whether a hex held by `control` lies in the zone's landing area for `side`:
// 0 enemy territory only, 1 either, 2 friendly territory only.
inline bool suitsDropZoneLandingArea(const SupplySourceRecord& zone, uint16_t control, int side) {
  constexpr uint8_t kEnemyTerritoryOnly = 0;
  constexpr uint8_t kFriendlyTerritoryOnly = 2;
  if (zone.landingArea == kEnemyTerritoryOnly) return control != side;
  if (zone.landingArea == kFriendlyTerritoryOnly) return control == side;
  return true;
}

// A zone without a side of its own is its country's.
inline int dropZoneSide(const SupplySourceRecord& zone) {
  return zone.side != 0 ? zone.side : countrySide(zone.country);
}

}  // namespace vostrel
