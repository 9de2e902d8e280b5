#include "screens/title/title_screen.h"

#include <array>
#include <optional>
#include <string>

#include "audio/effects/game_sound_effects.h"
#include "audio/effects/sound_manager.h"
#include "audio/music/music_player.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "loading/saved_games/save_load_state.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "rules/screen_services.h"
#include "screens/title/display_mode_switch.h"
#include "screens/title/version_text_drawing.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/music/music_selection.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_state.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/file_list/file_list.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/services/email_game_services.h"
#include "ui/services/music_choice_services.h"

namespace vostrel {

namespace {

constexpr const char* kTitleButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kTitleMusic = 0;
constexpr int16_t kTitleClearScreen = 1;

char titleNewGameCaption[] = "Start New Game";
char titleLastGameCaption[] = "Load Last Game";
char titleTutorialCaption[] = "Tutorial";
char titleLoadGameCaption[] = "Load a Game";
char titleEmailGameCaption[] = "Load Email Game";
char titleSecureGameCaption[] = "Load Secure Game";
char titleTournamentCaption[] = "Setup Tournament";

constexpr ControlRecord titleOptionButton(int16_t id, int16_t x, int16_t y) {
  return {.kind = kControlOptionButton, .id = id, .x = x, .y = y, .w = 311, .h = 44, .cellX = 228, .cellY = 1};
}

constexpr std::array<ControlRecord, 16> kTitleControls{{
    rightColumnButton(kTitleNewGameButton, 193, titleNewGameCaption),
    rightColumnButton(kTitleLastGameButton, 285, titleLastGameCaption),
    rightColumnButton(kTitleTutorialButton, 377, titleTutorialCaption),
    rightColumnButton(kTitleLoadGameButton, 469, titleLoadGameCaption),
    rightColumnButton(kTitleEmailGameButton, 561, titleEmailGameCaption),
    rightColumnButton(kTitleSecureGameButton, 561, titleSecureGameCaption),
    rightColumnButton(kTitleTournamentButton, 675, titleTournamentCaption),
    titleOptionButton(kTitleEmailListButton, 415, 561),
    titleOptionButton(kTitleOptionsButton, 32, 193),
    titleOptionButton(kTitleNewBattleButton, 32, 285),
    titleOptionButton(kTitleCreditsButton, 32, 377),
    titleOptionButton(kTitleMakerPageButton, 32, 469),
    titleOptionButton(kTitlePublisherPageButton, 32, 561),
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    ControlRecord{},
}};

std::array<ControlRecord, kTitleControls.size()> titleControls = kTitleControls;

bool titleLessonStartPending = false;

bool titleHidesEverything() {
  const StartScreenState& state = startScreenState();
  return state.promptPending != 0 || state.variant != 0;
}

// A button whose screen the program does not have yet stays disabled.
bool titleTargetMissing(int16_t id) {
  const int16_t screen = titleButtonScreen(id);
  return screen != 0 && !screenServices().isScreenAvailable(screen);
}

// The state the Part's rules give the control, before the screens that
// are missing are taken into account.
int16_t titleRuleState(int16_t id) {
  const StartScreenState& state = startScreenState();
  switch (id) {
    case kExitControlId:
    case kMinimiseControlId:
    case kTitleNewGameButton:
    case kTitleOptionsButton:
    case kTitleTutorialButton:
    case kTitleNewBattleButton:
    case kTitleCreditsButton:
    case kTitleMakerPageButton:
    case kTitlePublisherPageButton: return kControlStateNormal;
    case kTitleTournamentButton:
      return state.tournamentFilesPresent != 0 ? kControlStateNormal : kControlStateHidden;
    case kTitleEmailGameButton:
      if (state.secureGameAvailable != 0) return kControlStateHidden;
      return state.noEmailFiles != 0 ? kControlStateDisabled : kControlStateNormal;
    case kTitleSecureGameButton:
      return state.secureGameAvailable != 0 ? kControlStateNormal : kControlStateHidden;
    case kTitleLastGameButton: return state.noLastGame != 0 ? kControlStateDisabled : kControlStateNormal;
    case kTitleLoadGameButton: return state.noSavedGames != 0 ? kControlStateDisabled : kControlStateNormal;
    case kTitleEmailListButton: return state.emailListEmpty != 0 ? kControlStateHidden : kControlStateNormal;
    default: return kNoStateWish;
  }
}

// Only a name of one path component can be the player's save: anything
// else in the options file would reach outside the save folder.
bool lastSavedGameExists() {
  const std::string& name = gameSettings().lastSavedGame;
  if (name.empty() || !platform::isSingleComponentName(name)) return false;
  const std::string saveFolder = platform::joinProgramPath(folders().programFolder, "savegame");
  return platform::isFile(platform::joinProgramPath(saveFolder, name + ".sav"));
}

void applyTitleVolumes() {
  if (getDisplayOption(SWITCH_SOUND_OFF) == 0) getSoundManager().setSoundVolume(getDisplayOption(SWITCH_SOUND_VOLUME));
  StartScreenState& state = startScreenState();
  if (state.volumesApplied != 0) return;
  state.volumesApplied = 1;
  if (MusicPlayer* player = mainObjects().musicPlayer.get()) {
    player->setMusicVolume(getDisplayOption(SWITCH_MUSIC_VOLUME));
  }
}

void enterTitleScenarioFolder() {
  FolderTexts& texts = folders();
  if (texts.scenarioFolder.find("Scenarios") == std::string::npos) {
    texts.scenarioFolder = platform::joinProgramPath(texts.programFolder, "Scenarios");
  }
  platform::changeFolder(texts.scenarioFolder);
}

// What the e-mail play, the save folders and the options file offer now.
void surveyTitleGames() {
  StartScreenState& state = startScreenState();
  EmailGameServices& email = emailGames();
  state.tournamentFilesPresent = email.listTournamentFiles(true);
  state.secureGameAvailable = email.secureGameDataExists() ? 1 : 0;
  state.emailListEmpty = email.refreshEmailGameList() != 0 ? 0 : 1;
  state.noLastGame = 0;
  state.noSavedGames = scanSavedGameFiles(0) == 0 ? 1 : 0;
  state.noEmailFiles = scanSavedGameFiles(1) == 0 ? 1 : 0;
  if (!lastSavedGameExists()) state.noLastGame = 1;
}

// The first draw does not ask the state callback, so the opening sets
// every control's state itself.
void setTitleOpeningStates() {
  const bool hideAll = getPendingPromptKind() != 0 || titleHidesEverything();
  for (ControlRecord& control : titleControls) {
    if (control.kind == kControlTableEnd) break;
    if (hideAll) {
      control.requestedState = kControlStateHidden;
      control.drawnState = kControlStateHidden;
      control.flags |= kControlHiddenAtStart;
      continue;
    }
    const int16_t wanted = queryStartScreenControlState(control.id);
    if (wanted != kNoStateWish) setTableControlState(titleControls.data(), control.id, wanted);
  }
}

}  // namespace

StartScreenState& startScreenState() {
  static StartScreenState state;
  return state;
}

void resetStartScreenState() {
  startScreenState() = StartScreenState{};
  titleLessonStartPending = false;
  initStartScreenControls();
}

void initStartScreenControls() { titleControls = kTitleControls; }

bool openStartScreen(int16_t variant) {
  StartScreenState& state = startScreenState();
  setGameInPlay(false);
  musicChoice().playMusic(kTitleMusic);
  state.variant = variant;
  saveLoadState().lessonActive = 0;
  // Back at the title the editor is left: a game started from here shows its
  // panels as a game has them, not as the editor does.
  editorActive() = 0;
  titleLessonStartPending = false;
  gameSettings().playModeWords[kPlayModeEmailGame] = 0;
  applyTitleVolumes();
  if (displayLayout == kDisplayLayout1280x1024) {
    switchDisplayMode(kDisplayLayout1024x768, true);
    loadScreenBackground(kWelcomeBackground, true);
  }
  setMapShown(0);
  setGameInPlay(!startupInfo().commandLine.empty());
  GameState& game = gameState();
  game.sideOptions[1][kOptionAlwaysVisible] = 1;
  game.sideOptions[2][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kTitleButtonsEntry)) return false;
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, 0, 0, graphics->qvgsGetScreenWidth(),
                           graphics->qvgsGetScreenHeight(), 0);
  }
  enterTitleScenarioFolder();
  initStartScreenControls();
  surveyTitleGames();
  setTitleOpeningStates();
  openScreen(titleControls.data(), kEditorButtonsPicture, drawStartScreen, handleStartScreenCommand,
             queryStartScreenControlState, kTitleClearScreen);
  return true;
}

void setStartScreenPromptPending(int16_t flag) { startScreenState().promptPending = flag; }

namespace {

// Where a sound or a tune would be heard, a missing file would only be
// silence: the first one missing is named, once a run.
void tellFirstMissingSoundFile(StartScreenState& state) {
  state.missingSoundFileTold = 1;
  std::optional<std::string> missing = firstMissingEffectFile();
  if (!missing) missing = firstMissingTune();
  if (!missing) return;
  const std::string message = shownPathOf(*missing) + ": missing";
  showPromptInTurn([message] { showMessagePrompt("Sound File Missing", message); });
}

// A notice still open when the title opens again was told on the e-mail
// title before its received file was refused, and this opening has drawn
// over it: it is told again once the refusal is answered.
void retellOpenNoticeAfterwards() {
  const PromptState& open = promptState();
  if (open.open == 0 || open.dialog != kPromptMessage) return;
  const std::string title = open.title;
  const std::string message = open.message;
  closePrompt();
  showPromptInTurn([title, message] { showMessagePrompt(title, message); });
}

}  // namespace

// What falls due at the title is told one prompt after another: a received
// file's refusal first, then this run's notices.
void drawStartScreen() {
  StartScreenState& state = startScreenState();
  if (getPendingPromptKind() != 0 || state.promptPending != 0) retellOpenNoticeAfterwards();
  if (getPendingPromptKind() != 0) {
    showPendingEmailError();
  } else if (state.promptPending != 0) {
    showPrompt(nullptr, kPromptEmailFileError);
  }
  if (getSoundManager().foundNoDevice() && state.noSoundDeviceTold == 0) {
    // Told once a run, at the first title it can be told on.
    state.noSoundDeviceTold = 1;
    showPromptInTurn([] {
      showMessagePrompt("No Sound Device", "no sound device could be opened: sound and music are unavailable");
    });
  } else if (getSoundManager().isReady() && state.missingSoundFileTold == 0) {
    tellFirstMissingSoundFile(state);
  }
  drawProgramVersion();
}

int16_t queryStartScreenControlState(int16_t id) {
  if (titleHidesEverything()) return kControlStateHidden;
  const int16_t state = titleRuleState(id);
  if (state == kControlStateNormal && titleTargetMissing(id)) return kControlStateDisabled;
  return state;
}

void setLessonStartPending(bool pending) { titleLessonStartPending = pending; }

bool isLessonStartPending() { return titleLessonStartPending; }

}  // namespace vostrel
