#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vostrel {

// Which music plays: the title tune on the front end, the in-game tunes in a
// shuffled order during play, and a victory or defeat tune with the results.
inline constexpr int16_t kMusicTitle = 0;
inline constexpr int16_t kMusicInGame = 1;
inline constexpr int16_t kMusicVictory = 2;
inline constexpr int16_t kMusicDefeat = 3;

// Selects and starts the music of a kind; nothing when that kind already
// plays. A kind without files (or an unknown kind) leaves the music stopped.
void playMusic(int16_t kind);

// The kind playMusic last started; -1 before the first call.
int16_t currentMusicKind();

// Lets the screens below the shell choose the music.
void installShellMusicChoice();

// Back to the state at load: no kind chosen and an empty list; for tests.
void resetMusicSelection();

// The program path of the first of the title, victory and defeat tunes that
// the "Music" folder lacks; none when it holds all three.
std::optional<std::string> firstMissingTune();

}  // namespace vostrel
