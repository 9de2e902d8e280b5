/*
 * Plays audio CD tracks and sets the CD line's volume through the platform's CD layer. The
 * constructor finds a drive and opens it, and the handle it gets, 0 while closed, serves the later
 * calls. One track is played at a time: serviceCdAudio polls for its end and starts the repeat or
 * the following track, so nothing carries on without regular service calls. A success does not
 * clear an older code in the shared last error.
 */
#include "audio/cd/cd_audio_player.h"

#include <algorithm>
#include <vector>

#include "platform/audio/cd_audio.h"

namespace vostrel {

namespace {

// A level of the mixer's volume control per percent (65,535 at 100).
constexpr uint32_t kMixerLevelPerPercent = 655;

// Track in the low byte, then minutes, seconds, frames.
uint32_t trackPosition(int track, uint32_t minutesSecondsFrames) {
  // Track 2 at 3 minutes 4 seconds, given as 0x000403, packs to 0x00040302.
  return (static_cast<uint32_t>(track) & 0xFFu) | ((minutesSecondsFrames & 0xFFFFFFu) << 8);
}

}  // namespace

CdAudioPlayer::CdAudioPlayer(int& lastError) : lastError_(lastError) { openCdAudio(); }

CdAudioPlayer::~CdAudioPlayer() { closeCdAudio(); }

int CdAudioPlayer::fail(int code) {
  lastError_ = code;
  return code;
}

// Each drive is opened only long enough to ask for its tracks; openCdAudio opens the chosen one
// again. The count is kept on the way, because stepping between tracks wraps on it.
int CdAudioPlayer::findAudioCdDrive() {
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  const int count = cd.deviceCount();
  for (int number = 0; number < count; ++number) {
    const uint32_t device = cd.openDevice(number);
    if (device == 0) continue;
    const int tracks = cd.trackCount(device);
    cd.closeDevice(device);
    // A negative count passes the drive over; 0 tracks still counts as found.
    if (tracks >= 0) {
      trackCount_ = tracks;
      return number;
    }
  }
  fail(kCdErrorNoDrive);
  return -1;
}

int CdAudioPlayer::openCdAudio() {
  const int drive = findAudioCdDrive();
  if (drive < 0) return kCdErrorNoDrive;
  driveIndex_ = drive;
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  device_ = cd.openDevice(drive);
  if (device_ == 0) return kCdErrorDevice;
  // Play positions are packed as track, minutes, seconds and frames, so a device that refuses this
  // format is closed again.
  if (!cd.setTrackTimeFormat(device_)) {
    cd.closeDevice(device_);
    device_ = 0;
    return kCdErrorDevice;
  }
  // A volume that cannot be read leaves -1 here without failing the opening.
  volume_ = cdVolume();
  return 0;
}

int CdAudioPlayer::playCdTrack(int track, bool repeat) {
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  const std::optional<uint32_t> length = cd.trackLength(device_, track);
  // Both ends lie in the same track, so the play stops at its end instead of running into the next
  // one.
  if (!length || !cd.play(device_, trackPosition(track, 0), trackPosition(track, *length))) {
    closeCdAudio();
    return fail(kCdErrorDevice);
  }
  currentTrack_ = track;
  repeat_ = repeat;
  // Each successful play drops play-all, so callers that want it must set it again afterwards.
  playAll_ = false;
  return 0;
}

int CdAudioPlayer::playAllCdTracks() {
  repeat_ = false;
  const int result = playCdTrack(1, false);
  playAll_ = true;
  return result;
}

// With 12 tracks, 12 leads to 1 and 5 to 6; with none counted the answer is 1.
int CdAudioPlayer::trackAfter(int track) const { return track >= trackCount_ ? 1 : track + 1; }

int CdAudioPlayer::trackBefore(int track) const {
  if (trackCount_ < 1) return 1;
  return track <= 1 ? trackCount_ : track - 1;
}

// Saves play-all around playCdTrack, which would clear it, so a manual step does not end the run
// through the disc.
int CdAudioPlayer::playKeepingPlayAll(int track) {
  const bool playAll = playAll_;
  const int result = playCdTrack(track, repeat_);
  playAll_ = playAll;
  return result;
}

int CdAudioPlayer::nextCdTrack() {
  // The result is not checked: a failed stop records its code and the step goes on.
  stopCdAudio();
  return playKeepingPlayAll(trackAfter(currentTrack_));
}

int CdAudioPlayer::previousCdTrack() {
  stopCdAudio();
  return playKeepingPlayAll(trackBefore(currentTrack_));
}

int CdAudioPlayer::stopCdAudio() { return platform::cdAudioLayer().stop(device_) ? 0 : fail(kCdErrorControl); }

int CdAudioPlayer::setCdVolume(int percent) {
  // Below 0 is taken as 0, so that the scaled level never wraps.
  const int clamped = std::clamp(percent, 0, 100);
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  if (cd.mixerCount() > 0) {
    std::vector<uint32_t> levels = cd.cdLineLevels();
    if (levels.empty()) return fail(kCdErrorControl);
    // Only the first level changes; the others are written back as read. 50 percent becomes
    // 32,750.
    levels.front() = static_cast<uint32_t>(clamped) * kMixerLevelPerPercent;
    if (!cd.setCdLineLevels(levels)) return fail(kCdErrorControl);
  } else {
    if (cd.auxDeviceCount() < 1 || !cd.auxIsCdAudio(0)) return fail(kCdErrorControl);
    const uint32_t both = static_cast<uint32_t>(clamped) | (static_cast<uint32_t>(clamped) << 16);
    if (!cd.setAuxVolume(0, both)) return fail(kCdErrorControl);
  }
  volume_ = clamped;
  return 0;
}

int CdAudioPlayer::cdVolume() {
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  if (cd.mixerCount() > 0) {
    const std::vector<uint32_t> levels = cd.cdLineLevels();
    // The division undoes the scaling: 32,750 gives 50, and a full 65,535 rounds down to 100.
    if (!levels.empty()) return static_cast<int>(levels.front() / kMixerLevelPerPercent);
  } else if (cd.auxDeviceCount() > 0) {
    if (const std::optional<uint32_t> packed = cd.auxVolume(0)) return static_cast<int>(*packed);
  }
  fail(kCdErrorControl);
  return -1;
}

void CdAudioPlayer::serviceCdAudio() {
  if (!playAll_ && !repeat_) return;
  // Any mode other than stopped is left alone, so a track still playing is not restarted.
  if (platform::cdAudioLayer().mode(device_) != platform::kCdModeStopped) return;
  // Repeat wins over play-all when both are set.
  if (repeat_) {
    playCdTrack(currentTrack_, true);
  } else {
    playCdTrack(trackAfter(currentTrack_), false);
    playAll_ = true;
  }
}

void CdAudioPlayer::closeCdAudio() {
  // A zero handle makes a second close harmless, as when the destructor follows a failed play.
  if (device_ == 0) return;
  platform::CdAudioLayer& cd = platform::cdAudioLayer();
  cd.stop(device_);
  cd.closeDevice(device_);
  device_ = 0;
}

}  // namespace vostrel
