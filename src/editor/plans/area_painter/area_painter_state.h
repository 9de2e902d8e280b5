#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/records/forces/formation_area_record.h"

namespace vostrel {

// The area hex painter (screen 37): the hexes of one area of operation drawn
// on the map, handed over by the page that opened it and handed back to it.

// The painter's tools, as the editor's armed-tool word holds them.
inline constexpr int16_t kAreaPaintTool = 33;
inline constexpr int16_t kAreaFillTool = 34;
inline constexpr uint8_t kAreaFillStartAllowance = 10;
inline constexpr uint8_t kAreaFillStartMoveType = 1;  // Leg
inline constexpr size_t kAreaPainterGridHexes = 256 * 256;

// Takes the painted hexes back when the painter is left.
using AreaHexStore = std::function<void(const std::vector<AreaHex>& hexes)>;

struct AreaPainterState {
  std::vector<AreaHex> hexes;  // each hex once, in the order painted
  // Which hexes are in the set, by column * 256 + row, for the map's marker.
  std::vector<bool> painted = std::vector<bool>(kAreaPainterGridHexes, false);
  std::vector<AreaHex> handed;
  AreaHexStore store;  // empty when the painter was opened without an area
  AreaHex centre;
  bool centringPending = false;
  std::vector<AreaHex> copyBuffer;  // kept for the whole run once filled
  bool copied = false;
  uint8_t removing = 0;
  uint8_t fillAllowance = kAreaFillStartAllowance;
  uint8_t fillMoveType = kAreaFillStartMoveType;
  int16_t drawn = 0;
};

AreaPainterState& areaPainterState();
// As at start (tests).
void resetAreaPainterState();

// The next opening of the painter shows these hexes and hands its set to `store`.
void handAreaToPainter(const std::vector<AreaHex>& hexes, AreaHexStore store);

}  // namespace vostrel
