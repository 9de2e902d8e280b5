#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vostrel {

// Bytes of a base's fixed part in its side's plan file.
inline constexpr std::size_t kAiBaseFixedSize = 34;

// Links a formation (or, with formationIndex 255, the side's opportunity cards)
// to its operations in the editor. No turn rule reads it.
struct AiBaseRecord {
  uint8_t formationIndex = 0;
  uint8_t baseCountry = 0;
  uint8_t baseSide = 0;
  uint8_t baseColumn = 0;  // column and row both 0: no base hex
  uint8_t baseRow = 0;
  std::array<uint8_t, 7> baseSpare1{};
  int16_t formationId = 0;  // 0: bound by formationIndex alone
  std::array<uint8_t, 18> baseSpare2{};
  uint16_t baseFlags = 0;

  std::string baseName = "New Base";

  bool operator==(const AiBaseRecord&) const = default;
};
static_assert(offsetof(AiBaseRecord, baseFlags) + sizeof(AiBaseRecord::baseFlags) ==
              kAiBaseFixedSize);

}  // namespace vostrel
