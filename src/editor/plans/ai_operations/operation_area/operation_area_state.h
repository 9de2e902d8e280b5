#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/formation_area_record.h"

namespace vostrel {

// The operation area page (screen 35): the hexes of one computer-opponent
// operation painted on the map, with their classes and flags.

inline constexpr int16_t kOperationAreaPaintKey = 33;
inline constexpr int16_t kOperationAreaFillKey = 34;
// 35..37 set a class, 38..50 a flag, in the order of the page's flag list.
inline constexpr int16_t kOperationAreaFirstListKey = 35;
inline constexpr int kOperationAreaListEntries = 16;
// The list's entries 0..2 are the classes; entries 3..15 the flags 0x04 to
// 0x4000 in order.
inline constexpr int kOperationAreaFirstFlagEntry = 3;
constexpr AiAreaHexFlags operationAreaEntryFlag(int entry) { return static_cast<AiAreaHexFlags>(1u << (entry - 1)); }
// An operation's hex count is stored in 16 bits.
inline constexpr size_t kOperationAreaHexLimit = 32767;
inline constexpr int16_t kOperationAreaNoFormation = -1;
inline constexpr size_t kOperationAreaGridHexes = 256 * 256;
inline constexpr int16_t kOperationAreaUnlisted = -1;

struct OperationAreaState {
  std::vector<AiAreaHex>* source = nullptr;       // the list "Go Back" hands the painted hexes to
  int16_t formation = kOperationAreaNoFormation;  // 255 for the opportunity cards
  uint8_t variant = 0;                            // force option + 1, 0 none
  uint8_t region = 0;                             // area slot 1..6, 0 none
  std::vector<AiAreaHex> hexes;
  // Each map hex's place in `hexes` (by column * 256 + row), for the map's
  // marker: rebuilt whenever hexes join or leave the list.
  std::vector<int16_t> listedAt = std::vector<int16_t>(kOperationAreaGridHexes, kOperationAreaUnlisted);
  std::vector<AiAreaHex> clipboard;
  bool clipboardFull = false;
  uint8_t removing = 0;
  uint8_t showAll = 0;
  uint8_t fillAllowance = 10;
  uint8_t fillMoveType = 1;  // Leg
  std::array<int16_t, kOperationAreaListEntries> flagCounts{};
  AreaHex centre{};  // the listed hexes' average place
  bool centringPending = false;
  int16_t drawn = 0;
};

OperationAreaState& operationAreaState();
// As at start (tests).
void resetOperationAreaState();

// The next opening of the page paints `hexes`, restricted to the region of the
// formation's variant when both are given.
void setOperationAreaSource(std::vector<AiAreaHex>* hexes, int16_t formation, uint8_t variant, uint8_t region);

}  // namespace vostrel
