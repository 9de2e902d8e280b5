#include "shell/music/music_list.h"

#include "ui/screen_random.h"

namespace vostrel {

namespace {

// One die of 10,000 sides with a bias of 1, then one more: keys run from 3
// upwards, well inside a signed 16-bit word.
constexpr int32_t kKeyDieSides = 10000;
constexpr int32_t kKeyDieBias = 1;
constexpr int32_t kKeyOffset = 1;

}  // namespace

std::vector<MusicListEntry>& musicList() {
  static std::vector<MusicListEntry> list;
  return list;
}

void addMusicFile(const std::string& fileName) {
  const int32_t key = screenRandom(kKeyDieSides) + kKeyDieBias + kKeyOffset;
  musicList().push_back(MusicListEntry{0, fileName, static_cast<int16_t>(key)});
}

std::vector<std::string> takeMusicInKeyOrder() {
  std::vector<std::string> order;
  for (;;) {
    MusicListEntry* greatest = nullptr;
    for (MusicListEntry& entry : musicList()) {
      if (entry.played == 0 && (greatest == nullptr || entry.key > greatest->key)) greatest = &entry;
    }
    if (greatest == nullptr) return order;
    greatest->played = 1;
    order.push_back(greatest->fileName);
  }
}

}  // namespace vostrel
