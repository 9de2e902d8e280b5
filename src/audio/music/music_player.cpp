#include "audio/music/music_player.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "audio/attenuation.h"
#include "audio/audio_output.h"
#include "audio/music/music_stream.h"
#include "audio/music/ogg_decoder.h"
#include "rules/map/display_switches.h"

namespace vostrel {

namespace {

// How long a start waits for the previous worker to end before it gives up.
constexpr auto kWorkerEndWait = std::chrono::milliseconds(1000);
// Bytes decoded between two looks at the stop request.
constexpr std::size_t kDecodeChunkBytes = 4096;

}  // namespace

MusicPlayer::MusicPlayer(AudioOutput& output) : output_(output), ready_(output.open()) {}

MusicPlayer::~MusicPlayer() { stopMusicThread(); }

void MusicPlayer::setPlayList(std::vector<std::string> files, bool repeat) {
  stopMusicThread();
  playList_ = std::move(files);
  repeat_ = repeat;
}

void MusicPlayer::startMusicThread() {
  if (!ready_ || playing_) return;
  stopRequested_ = false;
  paused_ = false;
  if (worker_.joinable()) {
    if (!fillEvent_.waitForWorkerEnd(kWorkerEndWait)) return;
    worker_.join();
  }
  fillEvent_.workerStarted();
  worker_ = std::thread([this] { musicThreadMain(); });
}

void MusicPlayer::stopMusicThread() {
  // Any worker is stopped, also one between two files: it reads the play list.
  if (!ready_ || !worker_.joinable()) return;
  stopRequested_ = true;
  paused_ = false;
  fillEvent_.signal();
  worker_.join();
  fillEvent_.reset();
}

void MusicPlayer::pauseMusic() {
  std::lock_guard<std::mutex> hold(streamMutex_);
  if (!playing_ || paused_) return;
  paused_ = true;
  if (stream_) stream_->stop();
}

void MusicPlayer::resumeMusic() {
  std::lock_guard<std::mutex> hold(streamMutex_);
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (stream_) stream_->play();
}

void MusicPlayer::playNextMusicTrack() { advanceMusicPlayList(); }

void MusicPlayer::advanceMusicPlayList() {
  if (!ready_ || !playing_ || playList_.size() <= 1) return;
  stopRequested_ = false;
  paused_ = false;
  stopMusicThread();
  std::rotate(playList_.begin(), playList_.begin() + 1, playList_.end());
  startMusicThread();
}

void MusicPlayer::setMusicVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  std::lock_guard<std::mutex> hold(streamMutex_);
  if (ready_ && stream_) applyVolume();
}

void MusicPlayer::applyVolume() { stream_->setAttenuation(attenuationOfPercent(volume_)); }

void MusicPlayer::musicThreadMain() {
  bool openedAny = false;
  do {
    openedAny = false;
    for (const std::string& path : playList_) {
      if (stopRequested_) break;
      if (!openFile(path)) continue;
      openedAny = true;
      playing_ = true;
      finished_ = false;
      endWritten_ = false;
      const bool stopped = playOpenFile();
      closeFile();
      playing_ = false;
      if (stopped) break;
    }
    // A pass that opened nothing would only spin over the same files.
  } while (repeat_ && openedAny && !stopRequested_);
  fillEvent_.workerEnded();
}

bool MusicPlayer::openFile(const std::string& path) {
  if (!ready_) return false;
  if (stream_) closeFile();
  std::unique_ptr<OggDecoder> decoder = OggDecoder::open(path);
  if (!decoder) return false;
  auto stream = std::make_unique<MusicStream>(output_.mixer(), output_.format(), decoder->format(), fillEvent_);
  if (!stream->valid()) return false;
  decoder_ = std::move(decoder);
  {
    std::lock_guard<std::mutex> hold(streamMutex_);
    stream_ = std::move(stream);
    applyVolume();
  }
  // A stream shorter than the buffer leaves the rest silent.
  if (fill(0, kMusicBufferBytes) == Fill::stopped) {
    closeFile();
    return false;
  }
  halfToRefill_ = 0;
  cursorHalf_ = 0;
  std::lock_guard<std::mutex> hold(streamMutex_);
  // A pause while the last file ended holds the next one until resumed.
  if (!paused_) stream_->play();
  return true;
}

void MusicPlayer::closeFile() {
  {
    std::lock_guard<std::mutex> hold(streamMutex_);
    stream_.reset();
  }
  decoder_.reset();
}

bool MusicPlayer::playOpenFile() {
  while (!finished_) {
    fillEvent_.wait();
    if (stopRequested_) {
      stream_->stop();
      return true;
    }
    fillEvent_.reset();
    if (!refill()) return true;
  }
  return false;
}

bool MusicPlayer::refill() {
  cursorHalf_ = stream_->playCursor() >= kMusicHalfBytes ? 1 : 0;
  // The first notification after opening finds play still in the first half.
  if (cursorHalf_ == halfToRefill_) return true;
  if (endWritten_) finished_ = true;
  const std::size_t offset = static_cast<std::size_t>(halfToRefill_) * kMusicHalfBytes;
  if (fill(offset, kMusicHalfBytes) == Fill::stopped) return false;
  halfToRefill_ = cursorHalf_;
  return true;
}

MusicPlayer::Fill MusicPlayer::fill(std::size_t offset, std::size_t size) {
  std::array<uint8_t, kDecodeChunkBytes> decoded{};
  std::size_t written = 0;
  while (written < size) {
    if (stopRequested_) return Fill::stopped;
    // Decoded outside the mixer's lock; only the copy holds the audio callback off.
    const std::size_t got = decoder_->read(decoded.data(), std::min(decoded.size(), size - written));
    if (got == 0) {
      stream_->clear(offset + written, size - written);
      endWritten_ = true;
      return Fill::ended;
    }
    stream_->write(offset + written, decoded.data(), got);
    written += got;
  }
  return Fill::full;
}

std::unique_ptr<MusicPlayer> constructMusicPlayer() {
  auto player = std::make_unique<MusicPlayer>(audioOutput());
  // Before any tune starts: the first one is heard at the saved volume, not
  // at full volume until a screen sets it.
  player->setMusicVolume(getDisplayOption(SWITCH_MUSIC_VOLUME));
  return player;
}

}  // namespace vostrel
