#pragma once

#include <cstdint>

namespace vostrel {

// The title screen (screen 2), and the same screen with every button hidden
// while an e-mail game named on the command line loads (screen 29). From it
// the player starts a new game, reloads the last one, starts the tutorial
// lesson, loads a saved, e-mail or secure game, or goes to the options,
// credits and web pages.

// The screen's buttons.
inline constexpr int16_t kTitleTournamentButton = 155;
inline constexpr int16_t kTitleEmailGameButton = 156;
inline constexpr int16_t kTitleNewGameButton = 157;
inline constexpr int16_t kTitleOptionsButton = 158;
inline constexpr int16_t kTitleTutorialButton = 159;
inline constexpr int16_t kTitleLastGameButton = 160;
inline constexpr int16_t kTitleLoadGameButton = 161;
inline constexpr int16_t kTitleSecureGameButton = 162;
inline constexpr int16_t kTitleNewBattleButton = 354;
inline constexpr int16_t kTitleCreditsButton = 355;
inline constexpr int16_t kTitleMakerPageButton = 356;
inline constexpr int16_t kTitleEmailListButton = 357;
inline constexpr int16_t kTitlePublisherPageButton = 358;

// The screen's words; each opening sets them afresh except `volumesApplied`
// and `promptPending`.
struct StartScreenState {
  int16_t variant = 0;  // 0 screen 2, 1 screen 29
  int16_t emailListEmpty = 0;
  // Set on the first opening, when the music volume is taken from the
  // display switches: later openings keep the player's volume.
  int16_t volumesApplied = 0;
  // Set by the e-mail paths when they fail: the screen shows their prompt
  // with every button hidden until it is answered.
  int16_t promptPending = 0;
  int16_t secureGameAvailable = 0;
  int16_t noSavedGames = 0;
  int16_t noEmailFiles = 0;
  int16_t noLastGame = 0;
  int16_t tournamentFilesPresent = 0;
  // The missing sound device has been told of in this run.
  int16_t noSoundDeviceTold = 0;
  // The first missing sound or tune file has been named in this run.
  int16_t missingSoundFileTold = 0;
};

StartScreenState& startScreenState();
// As at program start, and the lesson-start word clear; for tests.
void resetStartScreenState();

// Builds the screen's control table afresh.
void initStartScreenControls();
// Opens screen 2 (variant 0) or 29 (variant 1); false when the buttons
// picture cannot be loaded, and the screen is not opened.
bool openStartScreen(int16_t variant);
void setStartScreenPromptPending(int16_t flag);

void drawStartScreen();
// 9 for every id the screen handles, 0 for the framework's own.
int16_t handleStartScreenCommand(int16_t id, int16_t modifier);
// 0 normal, 1 disabled, 2 hidden, -1 no opinion.
int16_t queryStartScreenControlState(int16_t id);
// The screen a button leads to; 0 for a button that leads to none.
int16_t titleButtonScreen(int16_t id);

// Loads the game last saved by the player and the scenario it was made from;
// the loader asks for the next screen itself.
void loadLastSavedGame();
// Loads the tutorial's scenario and its first lesson and asks for the map;
// when the lesson cannot be loaded the title screen stays.
void startTutorialLesson();

// Set when the tutorial has just been started: the map screen, once it
// shows, starts the lesson's replay and clears it.
void setLessonStartPending(bool pending);
bool isLessonStartPending();

}  // namespace vostrel
