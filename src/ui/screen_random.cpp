/*
 * Serves numbers from one process-wide source: whatever queueScreenRandom left goes out first, and
 * a generator seeded from the system's random device takes over when the queue is empty.
 */
#include "ui/screen_random.h"

#include <deque>
#include <random>
#include <utility>

namespace vostrel {

namespace {

struct ScreenRandomSource {
  std::mt19937 generator{std::random_device{}()};
  std::deque<int32_t> queued;
};

ScreenRandomSource& screenRandomSource() {
  static ScreenRandomSource source;
  return source;
}

}  // namespace

int32_t screenRandom(int32_t sides) {
  ScreenRandomSource& source = screenRandomSource();
  // A queued number goes out as it stands, even outside 1 to `sides`.
  if (!source.queued.empty()) {
    const int32_t number = source.queued.front();
    source.queued.pop_front();
    return number;
  }
  if (sides < 1) return 1;
  return std::uniform_int_distribution<int32_t>(1, sides)(source.generator);
}

void queueScreenRandom(std::vector<int32_t> numbers) {
  std::deque<int32_t>& queued = screenRandomSource().queued;
  // Replaces whatever was still queued, so an empty list clears it.
  queued.assign(std::make_move_iterator(numbers.begin()), std::make_move_iterator(numbers.end()));
}

}  // namespace vostrel
