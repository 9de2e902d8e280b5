#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/music/fill_event.h"

namespace vostrel {

class AudioOutput;
class MusicStream;
class OggDecoder;

// Streams the Ogg Vorbis files of a play list through the mixer. A worker
// thread decodes each file into a looping stream and refills the half just
// played whenever play reaches the middle of the other half. The main thread
// starts, stops, pauses, resumes and sets the volume.
class MusicPlayer {
public:
  // Opens `output`; without it the player is not ready and does nothing at all.
  explicit MusicPlayer(AudioOutput& output);
  // Stops the worker.
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // Program paths played in order; a running worker is stopped first, since
  // it reads the list.
  void setPlayList(std::vector<std::string> files, bool repeat);
  void startMusicThread();
  // Ends the worker between two decoder calls and joins it.
  void stopMusicThread();
  void pauseMusic();
  void resumeMusic();
  void playNextMusicTrack();
  // With more than one file playing: the next file at once, the current one last.
  void advanceMusicPlayList();
  // Percent, clamped to 0..100.
  void setMusicVolume(int percent);

  bool ready() const { return ready_; }
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  int volume() const { return volume_; }
  const std::vector<std::string>& playList() const { return playList_; }
  // Until the worker has done what the last notification asked, or has ended.
  void waitUntilWorkerSettled() { fillEvent_.waitUntilWorkerSettled(); }

private:
  enum class Fill { full, ended, stopped };

  void musicThreadMain();
  // True once the file plays; false when it does not open or a stop came.
  bool openFile(const std::string& path);
  void closeFile();
  // True when a stop ended it.
  bool playOpenFile();
  bool refill();
  Fill fill(std::size_t offset, std::size_t size);
  void applyVolume();

  AudioOutput& output_;
  const bool ready_;
  std::vector<std::string> playList_;
  std::atomic<bool> repeat_{false};
  std::atomic<bool> playing_{false};
  std::atomic<bool> paused_{false};
  std::atomic<bool> stopRequested_{false};
  std::atomic<int> volume_{100};
  FillEvent fillEvent_;
  std::thread worker_;

  // The open file: the worker makes and drops it; the main thread reaches
  // the stream under streamMutex_ to pause, resume and set its volume.
  std::mutex streamMutex_;
  std::unique_ptr<MusicStream> stream_;
  std::unique_ptr<OggDecoder> decoder_;
  int halfToRefill_ = 0;
  int cursorHalf_ = 0;
  bool endWritten_ = false;
  bool finished_ = false;
};

// The program's player on the installed audio output, at the music volume of
// the display switches (the options file's, once it has been read).
std::unique_ptr<MusicPlayer> constructMusicPlayer();

}  // namespace vostrel
