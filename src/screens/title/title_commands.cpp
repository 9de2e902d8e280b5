/*
 * Carries out the title screen's buttons. The command handler runs the buttons that need work of
 * their own, such as starting a new game, loading the last save or opening a lesson, and looks the
 * others up in a table that gives the screen to request. The loading paths work through shared
 * settings, folder texts and the save-load state, so what they set stays in force after the
 * command returns.
 */
#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_view_origin.h"
#include "loading/scenario_loading.h"
#include "platform/files/host_path.h"
#include "rules/map/game_in_play.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "screens/title/title_screen.h"
#include "screens/title/web_pages.h"
#include "shell/prompts/saved_game_prompts.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr int16_t kTitleStartMenuScreen = 1;
constexpr int16_t kTitleMapScreen = 102;
constexpr int16_t kLastGameCheckValue = 1;
constexpr const char* kTitleTutorialFolder = "Tutorial";
constexpr const char* kFirstLessonName = "Lesson 1";

struct TitleButtonScreen {
  int16_t button;
  int16_t screen;
};

// The handler has its own cases for the new game and tutorial buttons, so it doesn't read their
// rows; they are there for titleButtonScreen, through which the title screen disables a button
// whose target screen is unavailable.
constexpr std::array<TitleButtonScreen, 9> kTitleButtonScreens{{
    {kTitleNewGameButton, kTitleStartMenuScreen},
    {kTitleTutorialButton, kTitleMapScreen},
    {kTitleLoadGameButton, 114},
    {kTitleEmailGameButton, 115},
    {kTitleTournamentButton, 25},
    {kTitleEmailListButton, 113},
    {kTitleOptionsButton, 134},
    {kTitleNewBattleButton, 28},
    {kTitleCreditsButton, 135},
}};

// A new game starts with no seat, game and play mode of the last one: the
// whole plain head of the settings that every e-mail save carries.
void clearTitlePlaySetup() {
  GameSettings& settings = gameSettings();
  settings.seats = {};
  settings.gameId = {};
  settings.currentSeat = 0;
  settings.reserved1 = 0;
  settings.playModeWords = {};
  settings.turnWords = {};
}

void startTitleNewGame() {
  saveLoadState().lessonActive = 0;
  setLessonStartPending(false);
  clearTitlePlaySetup();
  screenServices().requestScreen(kTitleStartMenuScreen);
}

}  // namespace

// 0 means the button has no row here, as with the last game button, and the title screen then
// checks no target for it.
int16_t titleButtonScreen(int16_t id) {
  const auto found = std::ranges::find(kTitleButtonScreens, id, &TitleButtonScreen::button);
  return found != kTitleButtonScreens.end() ? found->screen : 0;
}

int16_t handleStartScreenCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kTitleNewGameButton: startTitleNewGame(); break;
    case kTitleLastGameButton: loadLastSavedGame(); break;
    case kTitleTutorialButton: startTutorialLesson(); break;
    case kTitleSecureGameButton: emailGames().loadSecureGame(); break;
    case kTitleMakerPageButton: openMakerWebPage(); break;
    case kTitlePublisherPageButton: openPublisherWebPage(); break;
    default: {
      const int16_t screen = titleButtonScreen(id);
      // An id outside the table, such as the exit control's, is handed back to the framework
      // instead of being swallowed.
      if (screen == 0) return kAnswerFrameworkAction;
      screenServices().requestScreen(screen);
    }
  }
  return kAnswerScreenClosed;
}

void loadLastSavedGame() {
  const std::string& name = gameSettings().lastSavedGame;
  // A refused load shows the prompt with the save's name and leaves the map view where it was.
  if (loadGameWithScenario(kSaveKindPlayer, name, kLastGameCheckValue, false, false) == kNothingPlayable) {
    showLoadRefusalPrompt(name, kSaveKindPlayer);
    return;
  }
  // -1 stands for no saved origin: if the column is still -1 after the call, the view isn't moved.
  int16_t column = -1;
  int16_t row = -1;
  takeSavedViewOrigin(column, row, false);
  if (column != -1) setViewOrigin(column, row);
}

void startTutorialLesson() {
  FolderTexts& texts = folders();
  // Both folders must point at the tutorial before loadScenario and loadGame run.
  texts.scenarioFolder = platform::joinProgramPath(texts.programFolder, kTitleTutorialFolder);
  texts.battleFolder = texts.scenarioFolder;
  setGameInPlay(true);
  loadScenario(kWholeBattleMap);
  saveLoadState().lessonActive = 1;
  if (loadGame(kFirstLessonName, kSaveKindLesson, false, false) == 0) return;
  screenServices().requestScreen(kTitleMapScreen);
  // Raised only after the lesson has loaded; opening the title or starting a new game clears it
  // again.
  setLessonStartPending(true);
}

}  // namespace vostrel
