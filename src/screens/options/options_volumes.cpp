/*
 * Keeps three things in step for music and for sound: the field the player edits, the volume that
 * is playing and the stored display option. The fields live in the shared options screen state
 * beside the values last applied, and only a difference between the two reaches the audio and the
 * setting.
 */
#include "screens/options/options_volumes.h"

#include <algorithm>

#include "audio/effects/sound_manager.h"
#include "data/game_database.h"
#include "platform/files/host_path.h"
#include "rules/map/display_switches.h"
#include "screens/options/options_screen.h"
#include "shell/shell_seams.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int kOptionsMaximumVolume = 100;
constexpr int kOptionsTestSoundVolume = 100;
constexpr int kOptionsTestSoundCentred = 0;

// The clamp comes before the narrowing cast: 300 gives 100, where the cast alone would wrap to 44,
// and -5 gives 0.
uint8_t optionsVolumeByte(int percent) { return static_cast<uint8_t>(std::clamp(percent, 0, kOptionsMaximumVolume)); }

}  // namespace

uint8_t optionsMusicVolumeSetting() { return optionsVolumeByte(getDisplayOption(SWITCH_MUSIC_VOLUME)); }

uint8_t optionsSoundVolumeSetting() {
  SoundManager& manager = getSoundManager();
  if (!manager.isReady()) return optionsVolumeByte(getDisplayOption(SWITCH_SOUND_VOLUME));
  return optionsVolumeByte(manager.soundVolume());
}

void applyChangedOptionsVolumes() {
  OptionsScreenState& state = optionsScreenState();
  // Once the fields are remembered here, both comparisons below find them equal, so this call
  // applies nothing and plays no test sound.
  if (state.volumesRemembered == 0) {
    state.volumesRemembered = 1;
    state.lastMusicVolume = state.musicVolume;
    state.lastSoundVolume = state.soundVolume;
  }
  if (state.musicVolume != state.lastMusicVolume) {
    state.lastMusicVolume = state.musicVolume;
    shellSound().setMusicVolume(state.musicVolume);
    setDisplayOption(SWITCH_MUSIC_VOLUME, state.musicVolume);
    endTextEntry();
  }
  if (state.soundVolume != state.lastSoundVolume) {
    state.lastSoundVolume = state.soundVolume;
    getSoundManager().setSoundVolume(state.soundVolume);
    setDisplayOption(SWITCH_SOUND_VOLUME, state.soundVolume);
    // Follows setSoundVolume, so that the player hears the new volume and not the old one.
    playOptionsTestSound();
    endTextEntry();
  }
}

void playOptionsTestSound() {
  const std::string path =
      platform::joinProgramPath(platform::joinProgramPath(folders().programFolder, "Sound"), "tbattle1.wav");
  getSoundManager().playSound(path, false, true, kOptionsTestSoundVolume, kOptionsTestSoundCentred);
}

}  // namespace vostrel
