#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/archives/picture_archive_format.h"

namespace vostrel {

// Slots 0 to 15 serve every caller; the extra slot 16 only callers that ask for it.
inline constexpr int32_t kOrdinaryArchiveSlotCount = 16;
inline constexpr int32_t kExtraArchiveSlot = 16;
inline constexpr int32_t kArchiveSlotCount = 17;
// The longest archive name a slot holds.
inline constexpr size_t kMaxArchiveNameLength = 79;

// One open archive of the set, with its directory held in memory.
struct ArchiveSlot {
  uint8_t open = 0;
  // The name it was opened by; compared without regard to case.
  std::string name;
  // The set's game folder when it was opened: a later change of the game
  // folder does not move an open archive.
  std::string folder;
  std::vector<ArchiveEntry> directory;
  int32_t fileSize = 0;
};

}  // namespace vostrel
