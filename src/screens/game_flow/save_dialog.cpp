#include "screens/game_flow/save_dialog.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/save_load_state.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "rules/front_end_services.h"
#include "rules/map/game_in_play.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/game_flow/save_dialog_controls.h"
#include "shell/prompts/saved_game_prompts.h"
#include "shell/screens/save_game_as.h"
#include "shell/screens/screen_switching.h"
#include "shell/side_control.h"
#include "ui/control_table/control_layout.h"
#include "ui/file_list/file_list.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/services/email_game_services.h"

namespace vostrel {

namespace {

constexpr int16_t kSaveDialogTitleScreen = 2;
constexpr int16_t kSaveDialogMapScreen = 116;
// The map screen that moves the view to the origin the loaded save stored.
constexpr int16_t kSaveDialogLoadedMapScreen = 126;
// Handed on by the loader to the scenario check screen, which gives it back.
constexpr int16_t kSaveDialogCheckValue = 0;
constexpr std::string_view kSaveDialogGamesFolder = "SaveGame";
constexpr std::string_view kSaveDialogEmailFolder = "SaveEmail\\Play";
constexpr std::string_view kSaveDialogSaveEnding = ".sav";
constexpr std::string_view kSaveDialogEmailEnding = ".vsl";
// The file list's thumb, a cell of the buttons picture.
constexpr int16_t kSaveDialogThumbCellX = 20;
constexpr int16_t kSaveDialogThumbCellY = 129;
constexpr int32_t kSaveDialogLabelX = 61;
constexpr int32_t kSaveDialogLabelY = 97;
constexpr int32_t kSaveDialogLabelFont = 0;

// The typed name with the extension the name check gave it: what is
// looked up, loaded and deleted.
std::string& saveDialogSelectedName() {
  static std::string name;
  return name;
}

bool isSaveDialogKind(int16_t kind) { return kind == kGameFlowSaveDialog || kind == kGameFlowEmailFileDialog; }

// The typed name, the last value seen, the entry's text and the selection.
void setSaveDialogTypedName(const std::string& name) {
  GameFlowState& state = gameFlowState();
  state.typedName = name;
  state.committedName = name;
  setSaveDialogEntryText(name);
  saveDialogSelectedName() = name;
}

// The entry writes its text back only when it ends; taking it at every
// state poll lets the buttons follow each key, while the entry stays open
// for the next one.
void followSaveDialogTypedName() {
  GameFlowState& state = gameFlowState();
  if (isTextEntryActive(&saveDialogNameEntry())) commitTextEntry();
  state.typedName = saveDialogEntryText();
  state.committedName = state.typedName;
}

// The name without its extension, cut where the extension starts (not at
// the name's first character, which would leave nothing).
std::string withoutExtension(std::string name, std::string_view extension) {
  const size_t cut = name.find(extension);
  if (cut != std::string::npos && cut > 0) name.resize(cut);
  return name;
}

std::string saveDialogProgramFolder(std::string_view folder) {
  return platform::joinProgramPath(folders().programFolder, folder);
}

int16_t saveDialogArrowState(int16_t id) {
  int16_t upDisabled = 0;
  int16_t downDisabled = 0;
  getFileListScrollState(upDisabled, downDisabled);
  return id == kSaveDialogScrollUp ? upDisabled : downDisabled;
}

void pickSaveDialogFile(const char* name, int16_t row) { onSaveFilePicked(name != nullptr ? name : "", row); }

// A button pressed while the name is being typed acts on the whole name,
// and the entry, ended, no longer writes it back over what the button leaves.
void takeTypedName() {
  endTextEntry();
  followSaveDialogTypedName();
  checkSaveFileName();
}

// A save that fails keeps the dialog and the typed name, so that the player
// can try again or under another name; the map only returns once it is saved.
int16_t saveUnderTypedName() {
  takeTypedName();
  const std::string& name = saveDialogSelectedName();
  if (!platform::isSingleComponentName(name)) return kAnswerHandled;
  if (saveGameAs(name, kSaveKindPlayer, 0) != 1) {
    showSaveFailurePrompt(name, kSaveKindPlayer);
    // Nothing is drawn over the prompt.
    return kAnswerScreenClosed;
  }
  screenServices().requestScreen(kSaveDialogMapScreen);
  return kAnswerScreenClosed;
}

int16_t loadChosenEmailGame() {
  const std::string name = withoutExtension(saveDialogSelectedName(), kSaveDialogEmailEnding);
  if (!platform::isSingleComponentName(name)) return kAnswerHandled;
  screenServices().requestScreen(kSaveDialogTitleScreen);
  gameSettings().playModeWords[kPlayModeEmailGame] = 1;
  if (emailGames().unpackPendingEmailTurn(name) == 0) {
    frontEnd().setStartScreenPromptPending(1);
    return kAnswerFrameworkAction;
  }
  emailGames().setEmailGameFile(saveDialogProgramFolder(kSaveDialogEmailFolder), name);
  restartMainInput(name.c_str());
  return kAnswerScreenClosed;
}

// The chosen save: its name without the extension, and its kind.
struct ChosenSave {
  std::string name;
  int16_t kind = kSaveKindPlayer;
};

ChosenSave chosenSave() {
  return {withoutExtension(saveDialogSelectedName(), kSaveDialogSaveEnding),
          isLessonActive() != 0 ? kSaveKindLesson : kSaveKindPlayer};
}

// Names the save and why the loader refused it, unless a prompt of the
// loader's own tells already. The dialog stays, for another choice.
int16_t tellLoadRefusal() {
  const ChosenSave save = chosenSave();
  // Nothing is drawn over the prompt.
  return showLoadRefusalPrompt(save.name, save.kind) ? kAnswerScreenClosed : kAnswerHandled;
}

int16_t loadChosenGame() {
  setGameInPlay(true);
  if (gameFlowState().kind == kGameFlowEmailFileDialog) return loadChosenEmailGame();
  clearSelection(false, false);
  const int16_t result = loadSelectedGame();
  if (result == kScenarioCheckShown) return kAnswerScreenClosed;
  if (result != kGameLoaded) return tellLoadRefusal();
  screenServices().requestScreen(kSaveDialogLoadedMapScreen);
  // A replay recorded before the load belongs to another game.
  if (isSideHuman(kSideAxis) == 0 || isSideHuman(kSideAllied) == 0) deleteReplayTempFiles();
  return kAnswerScreenClosed;
}

}  // namespace

void prepareSaveDialog(int16_t kind, int16_t flag) {
  GameFlowState& state = gameFlowState();
  state.kind = kind;
  state.flag = flag;
  const bool lesson = isLessonActive() != 0;
  std::snprintf(state.loadCaption.data(), state.loadCaption.size(), "%s", lesson ? "Load Lesson" : "Load It");
  setSaveDialogTypedName("");
  ControlRecord* table = saveDialogControls();
  setFileListMode(kind == kGameFlowEmailFileDialog ? 1 : 0);
  setTableControlState(table, kSaveDialogScrollUp, kControlStateDisabled);
  setTableControlState(table, kSaveDialogScrollDown, kControlStateDisabled);
  if (flag != 0) {
    setTableControlState(table, kSaveDialogResumeButton, kControlStateHidden);
    setTableControlState(table, kSaveDialogSaveButton, kControlStateHidden);
    setTableControlState(table, kSaveDialogReplaceButton, kControlStateHidden);
    setTableControlState(table, kSaveDialogDeleteButton, kControlStateDisabled);
    setTableControlState(table, kSaveDialogGoBackButton, kControlStateNormal);
    state.saveState = kControlStateHidden;
    state.replaceState = kControlStateHidden;
  } else if (lesson) {
    // A lesson is loaded, never saved over or deleted; the state poll keeps
    // "Delete It" disabled from here on.
    setTableControlState(table, kSaveDialogResumeButton, kControlStateNormal);
    setTableControlState(table, kSaveDialogSaveButton, kControlStateHidden);
    setTableControlState(table, kSaveDialogReplaceButton, kControlStateHidden);
    setTableControlState(table, kSaveDialogDeleteButton, kControlStateDisabled);
    setTableControlState(table, kSaveDialogGoBackButton, kControlStateHidden);
    state.saveState = kControlStateHidden;
    state.replaceState = kControlStateHidden;
  } else {
    setTableControlState(table, kSaveDialogResumeButton, kControlStateNormal);
    setTableControlState(table, kSaveDialogSaveButton, kControlStateDisabled);
    setTableControlState(table, kSaveDialogReplaceButton, kControlStateDisabled);
    setTableControlState(table, kSaveDialogDeleteButton, kControlStateDisabled);
    setTableControlState(table, kSaveDialogGoBackButton, kControlStateHidden);
    state.saveState = kControlStateDisabled;
    state.replaceState = kControlStateDisabled;
  }
  setTableControlState(table, kSaveDialogLoadButton, kControlStateDisabled);
  state.loadState = kControlStateDisabled;
  setFileListPickCallback(pickSaveDialogFile, kEditorButtonsPicture, kSaveDialogThumbCellX, kSaveDialogThumbCellY);
}

void drawSaveDialogLabels() {
  const std::string& name = gameSettings().lastGameName;
  if (isPlayedByEmail() || name.empty() || saveLoadState().savedOrLoaded == 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const std::string text = "Current Game is [ " + name + " ]\n";
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  const UiColourTable& colours = uiColours();
  const DisplayLock lock(graphics);
  graphics->qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, text.c_str(), kSaveDialogLabelX + dx,
                                   kSaveDialogLabelY + dy, colours.colourGrey.packed, colours.colourBlack.packed,
                                   kSaveDialogLabelFont, false, kBitmapAlignLeft, kNoBackground);
}

int16_t handleSaveDialogCommand(int16_t id) {
  switch (id) {
    case kSaveDialogGoBackButton:
      screenServices().requestScreen(kSaveDialogTitleScreen);
      return kAnswerScreenClosed;
    case kSaveDialogResumeButton:
      screenServices().requestScreen(kSaveDialogMapScreen);
      return kAnswerScreenClosed;
    case kSaveDialogSaveButton:
    case kSaveDialogReplaceButton: return saveUnderTypedName();
    case kSaveDialogLoadButton: takeTypedName(); return loadChosenGame();
    case kSaveDialogDeleteButton:
      takeTypedName();
      deleteSelectedGameFile();
      return kAnswerHandled;
    case kSaveDialogScrollUp:
    case kSaveDialogScrollDown:
    case kSaveDialogScrollBar: scrollFileList(id); return kAnswerHandled;
    default: return kAnswerFrameworkAction;
  }
}

int16_t querySaveDialogControlState(int16_t id) {
  const GameFlowState& state = gameFlowState();
  switch (id) {
    case kSaveDialogScrollUp:
    case kSaveDialogScrollDown: return saveDialogArrowState(id);
    case kSaveDialogNameEntryId: return kControlStateNormal;
    case kSaveDialogSaveButton:
    case kSaveDialogReplaceButton:
    case kSaveDialogLoadButton:
    case kSaveDialogDeleteButton: break;
    default: return kNoStateWish;
  }
  followSaveDialogTypedName();
  checkSaveFileName();
  switch (id) {
    case kSaveDialogSaveButton: return state.saveState;
    case kSaveDialogReplaceButton: return state.replaceState;
    case kSaveDialogDeleteButton: return isLessonActive() != 0 ? int16_t{kControlStateDisabled} : state.loadState;
    default: return state.loadState;
  }
}

void checkSaveFileName() {
  GameFlowState& state = gameFlowState();
  if (!isSaveDialogKind(state.kind)) return;
  const bool lesson = isLessonActive() != 0;
  std::string& name = saveDialogSelectedName();
  name = state.typedName;
  bool found = false;
  if (!name.empty()) {
    // A lesson is listed by its bare name.
    if (state.kind == kGameFlowSaveDialog && !lesson && name.find(kSaveDialogSaveEnding) == std::string::npos) {
      name += kSaveDialogSaveEnding;
    }
    if (state.kind == kGameFlowEmailFileDialog && name.find(kSaveDialogEmailEnding) == std::string::npos) {
      name += kSaveDialogEmailEnding;
    }
    // A name that would leave the folder can never be one of the list's.
    found = platform::isSingleComponentName(name) && isNameInFileList(name) != 0;
  }
  if (state.flag == 0 && !lesson) {
    const bool savable = !name.empty() && !found && platform::isSingleComponentName(name);
    state.saveState = savable ? kControlStateNormal : kControlStateDisabled;
    state.replaceState = found ? kControlStateNormal : kControlStateDisabled;
  }
  state.loadState = isPlayedByEmail() || !found ? kControlStateDisabled : kControlStateNormal;
}

void onSaveFilePicked(const std::string& name, int16_t /*row*/) {
  // The pick replaces whatever was being typed.
  if (isTextEntryActive(&saveDialogNameEntry())) cancelTextEntry();
  setSaveDialogTypedName(name);
  if (isSaveDialogKind(gameFlowState().kind)) markControlDirty(kSaveDialogNameEntryId);
  checkSaveFileName();
}

int16_t loadSelectedGame() {
  const ChosenSave save = chosenSave();
  if (!platform::isSingleComponentName(save.name)) return kNothingPlayable;
  return loadGameWithScenario(save.kind, save.name, kSaveDialogCheckValue, false, false);
}

int16_t deleteSelectedGameFile() {
  const std::string& name = saveDialogSelectedName();
  if (platform::isSingleComponentName(name)) {
    const std::string_view folder =
        gameFlowState().kind == kGameFlowEmailFileDialog ? kSaveDialogEmailFolder : kSaveDialogGamesFolder;
    const auto path = platform::fileInOwnFolder(folders().programFolder, folder, name);
    if (path && platform::isFile(*path)) platform::deleteFile(*path);
  }
  refreshFileList();
  setSaveDialogTypedName("");
  markControlDirty(kSaveDialogNameEntryId);
  markControlDirty(kSaveDialogLoadButton);
  checkSaveFileName();
  return 1;
}

}  // namespace vostrel
