#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/installed_service.h"
#include "ui/services/email_game_services.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/input/input_event.h"

namespace vostrel {

// What the shell asks of the subsystems that start after it: sound and
// music, e-mail game files and the front-end screens. Each installs its own
// when it exists; until then the defaults below are what a run without that
// subsystem does.

class ShellSoundServices {
public:
  virtual ~ShellSoundServices() = default;
  virtual bool isSoundOn() const = 0;
  virtual void serviceSoundEffects() = 0;
  virtual void initSoundEffects() = 0;
  // The music player's play list (full program paths, played in order),
  // replacing the one it had, and whether it starts again after the last.
  virtual void setMusicPlayList(const std::vector<std::string>& files, bool repeat) = 0;
  virtual void startMusicThread() = 0;
  virtual void stopMusicThread() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Skips to the next piece of the music playing.
  virtual void playNextMusicTrack() = 0;
  // The music's loudness, a percent 0 to 100.
  virtual void setMusicVolume(int percent) = 0;
};

class SilentShell : public ShellSoundServices {
public:
  bool isSoundOn() const override { return false; }
  void serviceSoundEffects() override {}
  void initSoundEffects() override {}
  void setMusicPlayList(const std::vector<std::string>&, bool) override {}
  void startMusicThread() override {}
  void stopMusicThread() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void playNextMusicTrack() override {}
  void setMusicVolume(int) override {}
};

inline ShellSoundServices& shellSound() { return installedService<ShellSoundServices, SilentShell>().get(); }
inline void installShellSound(ShellSoundServices* services) {
  installedService<ShellSoundServices, SilentShell>().install(services);
}

}  // namespace vostrel
