#pragma once

#include "platform/files/sets/new_name.h"

namespace vostrel::test {

// While it lives, every hard link the files layer makes fails as on a FAT
// stick or a shared-folder mount; children forked meanwhile inherit it.
class NoHardLinks {
public:
  explicit NoHardLinks(bool refused = true) { platform::refuseHardLinks(refused); }
  ~NoHardLinks() { platform::refuseHardLinks(false); }
  NoHardLinks(const NoHardLinks&) = delete;
  NoHardLinks& operator=(const NoHardLinks&) = delete;
};

}  // namespace vostrel::test
