/*
 * Turns a music kind into a play list of full paths and hands it to the shell's sound services.
 * playMusic ignores a request for the kind already recorded; otherwise it records the kind, stops
 * the music thread, builds the list and starts the thread unless the music switch is off. In-game
 * tunes are shuffled through the shared musicList(), while title, victory and defeat have one
 * fixed file each.
 */
#include "shell/music/music_selection.h"

#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/working_folder.h"
#include "platform/files/file_search.h"
#include "rules/map/display_switches.h"
#include "shell/music/music_list.h"
#include "shell/shell_seams.h"
#include "ui/services/music_choice_services.h"

namespace vostrel {

namespace {

constexpr int16_t kNoMusicKind = -1;
constexpr const char* kMusicFolder = "\\Music\\";
constexpr const char* kInGamePattern = "ingameVs_*.ogg";

int16_t& musicKindInPlay() {
  static int16_t kind = kNoMusicKind;
  return kind;
}

// The one file of the title, victory and defeat music; nothing for the
// in-game kind or an unknown one.
const char* singleTuneOf(int16_t kind) {
  switch (kind) {
    case kMusicTitle: return "Vostrel.ogg";
    case kMusicVictory: return "victory.ogg";
    case kMusicDefeat: return "defeat.ogg";
    default: return nullptr;
  }
}

std::string musicPath(const std::string& name) { return folders().programFolder + kMusicFolder + name; }

// Clearing first keeps the list from growing with entries that earlier shuffles marked played.
// Three files given keys 40, 9000 and 512 come out as second, third, first.
std::vector<std::string> shuffledInGameTunes() {
  musicList().clear();
  for (const std::string& name : platform::findFiles(musicPath(kInGamePattern))) addMusicFile(name);
  std::vector<std::string> playList;
  for (const std::string& name : takeMusicInKeyOrder()) playList.push_back(musicPath(name));
  return playList;
}

std::vector<std::string> playListOf(int16_t kind) {
  if (kind == kMusicInGame) return shuffledInGameTunes();
  const char* tune = singleTuneOf(kind);
  if (tune == nullptr) return {};
  const std::string name = std::string(kMusicFolder) + tune;
  if (!fileExists(name.c_str(), folders().programFolder.c_str())) return {};
  return {musicPath(tune)};
}

}  // namespace

std::optional<std::string> firstMissingTune() {
  for (const int16_t kind : {kMusicTitle, kMusicVictory, kMusicDefeat}) {
    // singleTuneOf has a name for each of these three kinds; kMusicInGame in this list would
    // append a null pointer.
    const std::string name = std::string(kMusicFolder) + singleTuneOf(kind);
    if (!fileExists(name.c_str(), folders().programFolder.c_str())) return musicPath(singleTuneOf(kind));
  }
  return std::nullopt;
}

void playMusic(int16_t kind) {
  if (kind == musicKindInPlay()) return;
  // Recorded before the files are looked for, so a kind without files counts as current too, and
  // asking for it again does nothing.
  musicKindInPlay() = kind;
  ShellSoundServices& sound = shellSound();
  sound.stopMusicThread();

  const std::vector<std::string> playList = playListOf(kind);
  if (playList.empty()) return;
  sound.setMusicPlayList(playList, true);
  if (getDisplayOption(SWITCH_MUSIC_OFF) != 0) {
    sound.stopMusicThread();
  } else {
    sound.startMusicThread();
  }
}

int16_t currentMusicKind() { return musicKindInPlay(); }

// Does not stop the music thread, so a tune already playing goes on.
void resetMusicSelection() {
  musicKindInPlay() = kNoMusicKind;
  musicList().clear();
}

void installShellMusicChoice() {
  class ShellMusicChoice : public MusicChoiceServices {
  public:
    // Without the qualifier the call would find this member and recurse without end.
    void playMusic(int16_t kind) override { vostrel::playMusic(kind); }
  };
  static ShellMusicChoice choice;
  installMusicChoice(&choice);
}

}  // namespace vostrel
