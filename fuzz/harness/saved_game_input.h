#pragma once

#include <cstdint>

#include "rules/saved_game_services.h"

namespace vostrel::fuzz {

// The saved-game target's first byte: its low three bits are the save kind,
// the next bit makes a tutorial lesson active while the file is read and the
// one after it reads the file as a peek; the rest of the input is the file.
struct SavedGameRead {
  int16_t kind = 0;
  bool lessonActive = false;
  bool peek = false;
};

constexpr SavedGameRead savedGameRead(uint8_t selector) {
  return {static_cast<int16_t>(selector % kSaveKindCount), (selector & 0x08) != 0, (selector & 0x10) != 0};
}

constexpr uint8_t savedGameSelector(SavedGameRead read) {
  return static_cast<uint8_t>(read.kind % kSaveKindCount) | (read.lessonActive ? 0x08 : 0) | (read.peek ? 0x10 : 0);
}

}  // namespace vostrel::fuzz
