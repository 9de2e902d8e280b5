#pragma once

#include <cstdint>

namespace vostrel {

// Failure codes the CD-audio player records in the sound manager's last error.
inline constexpr int kCdErrorDevice = 21;   // opening, setting or playing the device failed
inline constexpr int kCdErrorNoDrive = 22;  // no drive with a disc
inline constexpr int kCdErrorControl = 23;  // stop or volume failed

// Plays the tracks of an audio CD and sets the CD line's volume through the
// platform's CD layer. The sound manager owns it, services it every tick and
// forwards play, stop, next, previous and volume to it; nothing else starts a
// play, so at run time it only looks for a drive when it is made.
class CdAudioPlayer {
public:
  // Looks for a drive and opens it at once. Failures go to `lastError`, the
  // sound manager's, which must outlive the player.
  explicit CdAudioPlayer(int& lastError);
  ~CdAudioPlayer();
  CdAudioPlayer(const CdAudioPlayer&) = delete;
  CdAudioPlayer& operator=(const CdAudioPlayer&) = delete;

  // 0; 22 without a drive; 21 when the drive does not open in track time.
  int openCdAudio();
  // The first drive with a disc in it, or -1 (22).
  int findAudioCdDrive();
  // Track 1 without repeat, then on through every track.
  int playAllCdTracks();
  // From the start to the end of `track`; 0, or 21 and the device closed.
  int playCdTrack(int track, bool repeat);
  // Steps after the last to 1, before 1 to the last; keeps repeat and play all.
  int nextCdTrack();
  int previousCdTrack();
  int stopCdAudio();
  // Percent 0..100 on the CD line; 0, or 23.
  int setCdVolume(int percent);
  // The CD line's volume, or -1 (23).
  int cdVolume();
  // Per tick: plays the track again, or the next one, once the play stopped.
  void serviceCdAudio();
  void closeCdAudio();

  int currentTrack() const { return currentTrack_; }
  int trackCount() const { return trackCount_; }
  int driveIndex() const { return driveIndex_; }
  uint32_t device() const { return device_; }
  bool playsAll() const { return playAll_; }
  bool repeats() const { return repeat_; }
  int volume() const { return volume_; }

private:
  int fail(int code);
  int trackAfter(int track) const;
  int trackBefore(int track) const;
  int playKeepingPlayAll(int track);

  int& lastError_;
  int currentTrack_ = 1;
  int trackCount_ = 0;
  int driveIndex_ = -1;
  uint32_t device_ = 0;
  bool playAll_ = false;
  bool repeat_ = false;
  int volume_ = 0xFFFF;
};

}  // namespace vostrel
