#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// The in-game tunes found for one selection, each with a random sort key;
// rebuilt every time the in-game music is chosen.
struct MusicListEntry {
  int16_t played = 0;  // 1 once the entry has gone into a play order
  std::string fileName;  // bare file name in the music folder
  int16_t key = 0;  // 3..10,002
};

std::vector<MusicListEntry>& musicList();

// Appends an unplayed entry for `fileName` with a fresh random key.
void addMusicFile(const std::string& fileName);

// The names of the unplayed entries, greatest key first (an earlier entry
// before a later one with the same key), marking each one played.
std::vector<std::string> takeMusicInKeyOrder();

}  // namespace vostrel
