#pragma once

#include <string>
#include <vector>

#include "audio/effects/game_sound_effects.h"
#include "shell/shell_seams.h"

namespace vostrel {

// The shell's sound calls on the game's effects and the music player.
class ShellSound : public SilentShell {
public:
  explicit ShellSound(GameSoundEffects& effects) : effects_(effects) {}

  bool isSoundOn() const override { return effects_.isSoundOn(); }
  void serviceSoundEffects() override { effects_.serviceSoundEffects(); }
  void initSoundEffects() override { effects_.initSoundEffects(); }
  // The music calls go to the start-up's music player; before it exists they do nothing.
  void setMusicPlayList(const std::vector<std::string>& files, bool repeat) override;
  void startMusicThread() override;
  void stopMusicThread() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playNextMusicTrack() override;
  void setMusicVolume(int percent) override;

private:
  GameSoundEffects& effects_;
};

// Installs the game's effects for the rules and the shell.
void installGameSound();

}  // namespace vostrel
