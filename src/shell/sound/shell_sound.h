#pragma once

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

private:
  GameSoundEffects& effects_;
};

// Installs the game's effects for the rules and the shell.
void installGameSound();

}  // namespace vostrel
