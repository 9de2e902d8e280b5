#pragma once

#include <cstdint>

namespace vostrel {

// What each redraw request asks for. The ids missing here (1, 8, 10, 11)
// are stored but nothing reads them.
inline constexpr int16_t kPlacementPanelRequest = 2;
inline constexpr int16_t kTransportCountsRequest = 3;
inline constexpr int16_t kReplacementButtonRequest = 4;
inline constexpr int16_t kHexViewPanelRequest = 5;  // 1 forces the panel to redraw
inline constexpr int16_t kTopBarRequest = 6;
inline constexpr int16_t kMapShownRequest = 7;  // served by the map being on the screen
inline constexpr int16_t kOverviewViewBoxRequest = 9;
inline constexpr int16_t kStackPanelSlotsRequest = 12;
inline constexpr int16_t kMapWindowRequest = 13;
inline constexpr int16_t kPlayPanelsRequest = 14;  // cleared by the play refresh, nothing drawn
inline constexpr int16_t kBattlePanelRequest = 15;
inline constexpr int16_t kOverviewMapRequest = 16;

// The levels of the map window's request: only the hexes marked dirty, or
// every visible hex.
inline constexpr int16_t kMapDirtyHexesLevel = 1;
inline constexpr int16_t kMapAllHexesLevel = 2;

}  // namespace vostrel
