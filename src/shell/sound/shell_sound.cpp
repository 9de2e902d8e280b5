#include "shell/sound/shell_sound.h"

#include "rules/sound_services.h"

namespace vostrel {

void installGameSound() {
  static GameSoundEffects effects(getSoundManager());
  static ShellSound shell(effects);
  installSoundServices(&effects);
  installShellSound(&shell);
}

}  // namespace vostrel
