#include <iterator>
#include <span>

#include "data/game_database.h"
#include "game/counters/strong_point_pictures.h"
#include "game/hexes/ground/hex_ground_layers.h"
#include "game/markers/side_markers.h"
#include "game/panels/placement/placement_pictures.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/pictures/side_symbols.h"
#include "rules/placements/placement_lookup.h"

namespace vostrel {

namespace {

constexpr int32_t kGroundInterdictionZoneCell = 604;
constexpr int32_t kAirInterdictionZoneCell = 605;
constexpr int32_t kGroundInterdictionCell = 606;
constexpr int32_t kAirInterdictionCell = 607;
constexpr int32_t kLandingCell = 608;
constexpr int32_t kReducedGroundInterdictionCell = 609;
constexpr int32_t kReducedAirInterdictionCell = 610;

// A marker that either side may have on the hex: its side 1 bit and its side 2 bit.
struct SideMarker {
  HexField side1;
  HexField side2;
  int32_t cell = 0;
};

constexpr SideMarker kInterdictionMarkers[] = {
    {kAirInterdictS1, kAirInterdictS2, kAirInterdictionCell},
    {kAirInterdictReducedS1, kAirInterdictReducedS2, kReducedAirInterdictionCell},
    {kGroundInterdictS1, kGroundInterdictS2, kGroundInterdictionCell},
    {kGroundInterdictReducedS1, kGroundInterdictReducedS2, kReducedGroundInterdictionCell},
};

constexpr SideMarker kInterdictionZoneMarkers[] = {
    {kInterdictZoneAirS1, kInterdictZoneAirS2, kAirInterdictionZoneCell},
    {kInterdictZoneGroundS1, kInterdictZoneGroundS2, kGroundInterdictionZoneCell},
};

// word 7: bit 12 a landing of side 1, bit 11 of side 2.
constexpr uint16_t kSide1Landing = 2;

// Where a placed asset's marker lies on its country's picture, by placement kind.
struct PictureCell {
  int32_t x = 0;
  int32_t y = 0;
};
constexpr PictureCell kPlacementMarkerCells[] = {
    {43, 157}, {2, 157}, {125, 157}, {166, 157}, {148, 85}, {148, 120},
};

bool markersHidden() { return mapMarkFlags().hexMarkersHidden != 0; }

// The side whose bit is set (side 1 when both are) draws from its own sheet.
void drawFirstSideMarker(const GroundHex& hex, std::span<const SideMarker> markers) {
  for (const SideMarker& marker : markers) {
    const bool side1 = hasField(hex.cell, marker.side1);
    if (!side1 && !hasField(hex.cell, marker.side2)) continue;
    drawSideSymbolCell(side1 ? kSideAxis : kSideAllied, marker.cell, hex.picture, hex.x, hex.y, 0, 0);
    return;
  }
}

// A strong point of the other side stands over the units and is drawn with them.
void drawOwnStrongPoint(const GroundHex& hex) {
  if (markersHidden() || isSwitchOn(SWITCH_HIDE_STRONG_POINTS)) return;
  const int16_t index = strongPoint(hex.cell);
  if (index < 0 || hexField(hex.cell, kControl) != static_cast<uint16_t>(gameState().sideToMove)) return;
  drawStrongPointByIndex(index, hex.picture, hex.x, hex.y);
}

void drawMapMarkers(const GroundHex& hex) {
  if (isSwitchOn(SWITCH_HIDE_MARKERS) || markersHidden()) return;
  const int16_t source = supplySource(hex.cell);
  if (source >= 0) drawSupplySourceMarker(source, hex.picture, hex.x, hex.y);
  const auto oma = static_cast<int16_t>(hexField(hex.cell, kOmaNumber));
  if (oma != 0) {
    drawOmaMarker(oma, hasField(hex.cell, kOmaSide1Mark), hasField(hex.cell, kOmaPositionFlag), hex.picture, hex.x,
                  hex.y);
  }
  const auto arrival = static_cast<int16_t>(hexField(hex.cell, kArrivalMarker));
  if (arrival != 0) drawArrivalMarker(arrival, hex.picture, hex.x, hex.y, 0);
}

void drawLandingMarker(const GroundHex& hex) {
  const uint16_t landings = hexField(hex.cell, kLandingDropMarks);
  if (landings == 0) return;
  const int side = (landings & kSide1Landing) != 0 ? kSideAxis : kSideAllied;
  drawSideSymbolCell(side, kLandingCell, hex.picture, hex.x, hex.y, 0, 0);
}

// The marker of the asset placed on a target hex, in its country's colours.
void drawPlacedAssetMarker(const GroundHex& hex) {
  if (!hasField(hex.cell, kPlacementMark)) return;
  int16_t side = 0;
  int16_t country = 0;
  int16_t kind = 0;
  if (findPlacementAtHex(hex.column, hex.row, side, country, kind) == 0) return;
  if (kind < 0 || kind >= static_cast<int16_t>(std::size(kPlacementMarkerCells))) return;
  const PictureCell& marker = kPlacementMarkerCells[kind];
  drawCountryPicture(marker.x, marker.y, hex.picture, hex.x, hex.y, country);
}

}  // namespace

void drawGroundMarkers(const GroundHex& hex) {
  drawOwnStrongPoint(hex);
  drawMapMarkers(hex);
  const bool placementMarkersShown = !isSwitchOn(SWITCH_HIDE_PLACEMENT_MARKERS);
  if (placementMarkersShown) drawFirstSideMarker(hex, kInterdictionMarkers);
  drawLandingMarker(hex);
  if (placementMarkersShown) {
    drawFirstSideMarker(hex, kInterdictionZoneMarkers);
    drawPlacedAssetMarker(hex);
  }
}

}  // namespace vostrel
