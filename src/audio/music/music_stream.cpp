/*
 * Plays a circular buffer of decoded music through the mixer. Another thread writes source-format
 * bytes, while the audio callback feeds them to a converter, mixes the converted frames and moves
 * the cursor. Reaching a notification position signals the FillEvent, which tells the writer to
 * look at the cursor and refill. The mixer's lock guards the buffer, cursor, gain and playing
 * flag.
 */
#include "audio/music/music_stream.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "audio/music/fill_event.h"

namespace vostrel {

namespace {

// Device frames converted at a time.
constexpr int kConvertedFrames = 2048;
// Counted over one mixInto call; one more feed without output ends that call.
constexpr int kMaxFeedsWithoutSound = 64;

// The next place where the cursor must stop: a notification position or the buffer's end.
std::size_t nextStop(std::size_t cursor) {
  for (std::size_t position : kMusicNotifyPositions) {
    // Strictly less, so a cursor resting on a position moves on to the next; the positions must be
    // in ascending order.
    if (cursor < position) return position;
  }
  return kMusicBufferBytes;
}

bool isNotifyPosition(std::size_t cursor) {
  return std::find(kMusicNotifyPositions.begin(), kMusicNotifyPositions.end(), cursor) != kMusicNotifyPositions.end();
}

}  // namespace

MusicStream::MusicStream(Mixer& mixer, const AudioDeviceFormat& deviceFormat, const PcmFormat& format,
                         FillEvent& fillEvent)
    : mixer_(mixer),
      fillEvent_(fillEvent),
      format_(format),
      frameBytes_(static_cast<std::size_t>(format.channels) * 2),
      buffer_(kMusicBufferBytes, 0),
      deviceFormat_(deviceFormat),
      converter_(format, deviceFormat_),
      converted_(static_cast<std::size_t>(kConvertedFrames) * static_cast<std::size_t>(std::max(deviceFormat_.channels, 1))) {
  // Last, when all members are built: the audio thread may call mixInto as soon as the source is
  // added.
  mixer_.add(this);
}

// Removed before the members are destroyed, and after any running callback has finished.
MusicStream::~MusicStream() { mixer_.remove(this); }

bool MusicStream::valid() const { return converter_.valid(); }

void MusicStream::play() {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  playing_ = true;
}

void MusicStream::stop() {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  // The cursor and the converter keep their state, so play goes on from the same place.
  playing_ = false;
}

void MusicStream::setAttenuation(int attenuation) {
  const float gain = gainOfAttenuation(attenuation);
  std::lock_guard<std::mutex> hold(mixer_.lock());
  gain_ = gain;
}

std::size_t MusicStream::playCursor() {
  std::lock_guard<std::mutex> hold(mixer_.lock());
  return cursor_;
}

void MusicStream::write(std::size_t offset, const uint8_t* bytes, std::size_t size) {
  // Compared by subtraction, so that a huge size cannot overflow offset + size and pass.
  if (offset > kMusicBufferBytes || size > kMusicBufferBytes - offset) return;
  std::lock_guard<std::mutex> hold(mixer_.lock());
  std::memcpy(buffer_.data() + offset, bytes, size);
}

void MusicStream::clear(std::size_t offset, std::size_t size) {
  if (offset > kMusicBufferBytes || size > kMusicBufferBytes - offset) return;
  std::lock_guard<std::mutex> hold(mixer_.lock());
  std::memset(buffer_.data() + offset, 0, size);
}

bool MusicStream::feed(int frames) {
  // Source frames for `frames` device frames, rounded up; what the resampler
  // holds back is fed on the next round.
  const std::size_t deviceRate = static_cast<std::size_t>(deviceFormat_.samplesPerSecond);
  // At 22,050 Hz into 44,100 Hz, 101 device frames need 50.5 source frames, so 51 are fed.
  const std::size_t sourceFrames =
      (static_cast<std::size_t>(frames) * static_cast<std::size_t>(format_.samplesPerSecond) + deviceRate - 1) /
      deviceRate;
  const std::size_t stop = nextStop(cursor_);
  // Never feeds across a stop, or the exact match in isNotifyPosition would miss the position.
  const std::size_t size = std::min(sourceFrames * frameBytes_, stop - cursor_);
  if (!converter_.put(buffer_.data() + cursor_, size)) return false;
  cursor_ += size;
  if (isNotifyPosition(cursor_)) fillEvent_.signal();
  // Wraps only after the notification test, which needs the cursor before it returns to 0.
  if (cursor_ == kMusicBufferBytes) cursor_ = 0;
  return true;
}

// The caller already holds the mixer's lock, which is not recursive: calling play, stop or
// playCursor from here would deadlock.
void MusicStream::mixInto(int32_t* mix, int frames, const AudioDeviceFormat& format) {
  if (!playing_ || !converter_.valid() || format.channels != deviceFormat_.channels ||
      format.samplesPerSecond != deviceFormat_.samplesPerSecond) {
    return;
  }
  int done = 0;
  int feedsWithoutSound = 0;
  while (done < frames) {
    // converted_ has room for kConvertedFrames frames, so longer requests take several rounds.
    const int wanted = std::min(frames - done, kConvertedFrames);
    if (converter_.available() < wanted && !feed(wanted - converter_.available())) return;
    const int got = converter_.get(converted_.data(), std::min(wanted, converter_.available()));
    // A converter that swallows a whole buffer and gives nothing would hold the device forever.
    if (got == 0 && ++feedsWithoutSound > kMaxFeedsWithoutSound) return;
    // `done` counts frames while `mix` holds single samples: after 2,048 stereo frames the next go
    // to index 4,096.
    addScaled(mix + static_cast<std::size_t>(done) * static_cast<std::size_t>(format.channels), converted_.data(), got,
              format.channels, gain_);
    done += got;
  }
}

}  // namespace vostrel
