#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vostrel {

// Bytes of a region's fixed part in the region table.
inline constexpr std::size_t kAiRegionFixedSize = 336;

inline constexpr int kRegionFlagBytes = 10;
inline constexpr int kRegionExtraBytes = 3;
inline constexpr int kRegionHexEntries = 80;
inline constexpr int kRegionHexEntryWords = 2;

using RegionHexEntry = std::array<uint16_t, kRegionHexEntryWords>;

// A region of the scenario's region table. Nothing reads its fields; they are
// kept so that the table is written back as it was read.
struct AiRegionRecord {
  uint8_t regionColumn = 0;
  uint8_t regionRow = 0;
  uint8_t regionNumber = 255;
  std::array<uint8_t, kRegionFlagBytes> regionFlags{};
  std::array<uint8_t, kRegionExtraBytes> regionBytes{};
  std::array<RegionHexEntry, kRegionHexEntries> regionHexEntries{};

  std::string regionName = "New Region";

  bool operator==(const AiRegionRecord&) const = default;
};
static_assert(offsetof(AiRegionRecord, regionHexEntries) +
                  sizeof(AiRegionRecord::regionHexEntries) ==
              kAiRegionFixedSize);

}  // namespace vostrel
