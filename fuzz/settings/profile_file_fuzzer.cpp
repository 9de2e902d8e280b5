// A player profile file. Whatever a profile is read as must be written and
// read back as the same profile, the second time from a whole file; anything
// else traps.
#include <cstddef>
#include <cstdint>
#include <span>

#include "net/profiles/player_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vostrel;
  PlayerProfile read = newPlayerProfile();
  DataStream in = DataStream::reader(std::span<const uint8_t>(data, size));
  readPlayerProfile(in, read);

  DataStream out = DataStream::writer();
  writePlayerProfile(out, read);
  PlayerProfile again = newPlayerProfile();
  DataStream reread = DataStream::reader(out.written());
  readPlayerProfile(reread, again);
  if (reread.failed() || reread.remaining() != 0 || again != read) __builtin_trap();
  return 0;
}
