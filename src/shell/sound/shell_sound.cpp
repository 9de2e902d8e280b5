/*
 * Connects the shell's sound calls to the music player kept in the shell's main objects. Each
 * music call looks the player up afresh, so it works as soon as one is made and does nothing
 * before that or after a reset.
 */
#include "shell/sound/shell_sound.h"

#include "audio/music/music_player.h"
#include "rules/sound_services.h"
#include "shell/shell_state.h"

namespace vostrel {

namespace {

// The call runs before this returns, so callers may capture their arguments by reference.
template <typename Call>
void withMusicPlayer(Call call) {
  if (MusicPlayer* player = mainObjects().musicPlayer.get()) call(*player);
}

}  // namespace

void ShellSound::setMusicPlayList(const std::vector<std::string>& files, bool repeat) {
  withMusicPlayer([&](MusicPlayer& player) { player.setPlayList(files, repeat); });
}

void ShellSound::startMusicThread() {
  withMusicPlayer([](MusicPlayer& player) { player.startMusicThread(); });
}

void ShellSound::stopMusicThread() {
  withMusicPlayer([](MusicPlayer& player) { player.stopMusicThread(); });
}

void ShellSound::pauseMusic() {
  withMusicPlayer([](MusicPlayer& player) { player.pauseMusic(); });
}

void ShellSound::resumeMusic() {
  withMusicPlayer([](MusicPlayer& player) { player.resumeMusic(); });
}

void ShellSound::playNextMusicTrack() {
  withMusicPlayer([](MusicPlayer& player) { player.playNextMusicTrack(); });
}

void ShellSound::setMusicVolume(int percent) {
  withMusicPlayer([percent](MusicPlayer& player) { player.setMusicVolume(percent); });
}

// The shell object keeps a reference to the effects, so the effects are declared first; as
// statics, both outlive the installed pointers to them.
void installGameSound() {
  static GameSoundEffects effects(getSoundManager());
  static ShellSound shell(effects);
  installSoundServices(&effects);
  installShellSound(&shell);
}

}  // namespace vostrel
