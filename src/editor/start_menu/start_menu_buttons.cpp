/*
 * Works out the captions and states of the start menu's edit and play buttons and keeps the
 * scenario description panel in step with the chosen game. refreshStartMenuLists only marks both
 * buttons stale; the work is done by the next query of each one, which reads the scenario data,
 * sets caption and state and keeps the answer in the shared StartMenuState. Later queries return
 * the kept answer without reading again. When a scenario can be read, the edit query alone draws
 * the description; when none can, either query takes the panel away.
 */
#include <algorithm>
#include <string_view>

#include "data/files/scenario_data_file.h"
#include "data/files/string_data_file.h"
#include "data/game_database.h"
#include "editor/start_menu/start_menu.h"
#include "gfx/system/ready_graphics.h"
#include "screens/text_panels/text_panel.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "ui/file_list/file_list_drawing.h"
#include "ui/file_list/file_list_layout.h"
#include "ui/file_list/file_list_state.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

constexpr int16_t kStartMenuPlayButton = 180;
constexpr int16_t kStartMenuEditButton = 173;
constexpr int16_t kStartMenuDisabled = 1;
constexpr int32_t kStartMenuPanelWidth = 486;
constexpr int32_t kStartMenuPanelHeight = 163;

// The zero fill and the copy limit of one less than the buffer keep the caption terminated; a text
// that is too long is cut at the end.
void setStartMenuCaption(std::array<char, kStartMenuCaptionBytes>& caption, std::string_view text) {
  caption.fill('\0');
  std::copy_n(text.begin(), std::min(text.size(), caption.size() - 1), caption.begin());
}

// The panel is drawn into the screen's background, so the background is
// loaded afresh to take it away; the file list's frame and darkened ground,
// which stand in the background too, are drawn again over it.
void clearStartMenuDescription() {
  loadScreenBackground(kWelcomeBackground, true);
  const FileListState& list = fileListState();
  if (list.shown != 0) drawFileListPanel(list);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const StartMenuPanelPlace place = startMenuDescriptionPlace();
    graphics->qvgsInvalidateRect(place.x, place.y, kStartMenuPanelWidth, kStartMenuPanelHeight);
    if (list.shown != 0) graphics->qvgsInvalidateRect(list.x, list.y, kFileListWidth, kFileListHeight);
  }
}

// The panel blends the background under it, so the last game's panel is
// taken away first or its lines would show through the new one.
void showStartMenuDescription() {
  clearStartMenuDescription();
  // Emptied before the load, so a line that the new game does not fill stays blank and does not
  // show the last game's text.
  for (std::string& line : gameDatabase().gameStrings.scenarioDescription) line.clear();
  loadStringDataFromWorkingFolder();
  const StartMenuPanelPlace place = startMenuDescriptionPlace();
  drawTextPanel(place.x, place.y, kScenarioDescriptionPanel, 0);
}

}  // namespace

void refreshStartMenuLists() {
  StartMenuState& state = startMenuState();
  state.editButtonStale = 1;
  state.playButtonStale = 1;
}

int16_t queryEditButtonState() {
  StartMenuState& state = startMenuState();
  // A state of -1 forces a fresh reading even when the button is not marked stale.
  if (state.editButtonStale == 0 && state.editButtonState != -1) return state.editButtonState;
  if (const ScenarioInfo* scenario = readScenarioData()) {
    state.editButtonState = 0;
    if (state.editButtonStale != 0 || state.editGameKind != scenario->ownPictures) {
      setStartMenuCaption(state.editCaption, scenario->ownPictures != 0 ? "Edit Battle" : "Edit Scenario");
      markControlDirty(kStartMenuEditButton);
    }
    state.editGameKind = scenario->ownPictures;
    showStartMenuDescription();
  } else {
    clearStartMenuDescription();
    state.editButtonState = kStartMenuDisabled;
    setStartMenuCaption(state.editCaption, "Select Game");
    markControlDirty(kStartMenuEditButton);
    state.editGameKind = -1;
  }
  // Cleared only after the branches above, because the stale flag makes them renew the caption
  // even when the game kind is unchanged.
  state.editButtonStale = 0;
  return state.editButtonState;
}

int16_t queryPlayButtonState() {
  StartMenuState& state = startMenuState();
  if (state.playButtonStale == 0 && state.playButtonState != -1) return state.playButtonState;
  if (const ScenarioInfo* scenario = readScenarioData()) {
    state.playButtonState = 0;
    if (state.playButtonStale != 0 || state.playGameKind != scenario->ownPictures) {
      // A non-zero word here bars playing: the caption becomes "Edit Only" and the state 1,
      // whether or not the game has its own pictures. The edit button does not look at this word.
      const bool editOnly = scenario->scenarioWords[1] != 0;
      if (editOnly) {
        setStartMenuCaption(state.playCaption, "Edit Only");
        state.playButtonState = kStartMenuDisabled;
      } else {
        setStartMenuCaption(state.playCaption, scenario->ownPictures != 0 ? "Play Battle" : "Play Scenario");
      }
      markControlDirty(kStartMenuPlayButton);
    }
    state.playGameKind = scenario->ownPictures;
  } else {
    clearStartMenuDescription();
    setStartMenuCaption(state.playCaption, "Select Game");
    state.playButtonState = kStartMenuDisabled;
    markControlDirty(kStartMenuPlayButton);
    state.playGameKind = -1;
  }
  state.playButtonStale = 0;
  return state.playButtonState;
}

}  // namespace vostrel
