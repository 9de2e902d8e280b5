#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

// A bridge over a river hexside.
struct BridgeRecord {
  // Static part, made in the editor.
  uint8_t startsBlown = 0;
  uint8_t hexside = 0;  // the crossing seen from each end
  uint8_t hexside2 = 0;
  std::array<uint8_t, 2> reserved1{};
  uint8_t locked = 0;
  uint8_t reserved2 = 0;
  // 0 cannot be blown, n blows on a die of 7 - n or more, 6 always.
  uint8_t blowChance = 3;
  uint8_t cannotRepair = 0;
  uint8_t suppressGraphic = 0;
  uint8_t onCapture = 0;  // on the blowChance scale; 0 nothing happens
  uint8_t bridgeCombat = 0;
  std::array<uint8_t, 19> reserved3{};

  std::string name;

  // State part, changed in play.
  uint8_t blown = 0;
  uint8_t endColumn = 0;
  uint8_t endRow = 0;
  uint8_t endColumn2 = 0;
  uint8_t endRow2 = 0;
  uint8_t captureTested = 0;
  uint8_t ownerSide = 0;  // side holding both ends, 0 when they differ
  std::array<uint8_t, 4> reserved4{};

  bool operator==(const BridgeRecord&) const = default;
};

}  // namespace vostrel
