#include <algorithm>
#include <cstring>

#include "loading/saved_games/saved_game_body.h"

namespace vostrel {

namespace {

// The older block is copied into a word image of the current one, which is
// then read back as a whole, so the conversion works in the block's own
// word numbers.
constexpr size_t kWordBytes = 2;

void copyWords(std::span<const uint8_t> old, size_t firstOld, size_t lastOld, uint8_t* image, size_t firstNew) {
  std::memcpy(image + firstNew * kWordBytes, old.data() + firstOld * kWordBytes, (lastOld - firstOld + 1) * kWordBytes);
}

}  // namespace

void convertLessonGameState(std::span<const uint8_t, kLessonGameStateBytes> old, GameState& state) {
  std::array<uint8_t, kGameStateBytes> image{};
  {
    DataStream current = DataStream::writer();
    serializeGameState(state, current);
    std::copy(current.written().begin(), current.written().end(), image.begin());
  }
  copyWords(old, 0, 50, image.data(), 0);
  std::fill(image.begin() + 51 * kWordBytes, image.begin() + 267 * kWordBytes, uint8_t{0});
  copyWords(old, 75, 76, image.data(), 267);
  copyWords(old, 78, 85, image.data(), 270);
  // Only the low byte of old word 86 survives; the byte after it keeps its value.
  image[556] = old[86 * kWordBytes];
  copyWords(old, 88, 407, image.data(), 280);
  DataStream converted = DataStream::reader(image);
  serializeGameState(state, converted);
}

}  // namespace vostrel
