#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vostrel {

// The editor's start menu (screen 1): the games below the program's
// "Scenarios" folder in the folder list, the description of the game in the
// folder reached, and the buttons that edit it (the hub) or play it. The
// selection is the process's current folder.

inline constexpr int16_t kEditorStartMenuScreen = 1;

inline constexpr size_t kStartMenuCaptionBytes = 24;

struct StartMenuState {
  // The button's state, caption and the description must be worked out again.
  int16_t editButtonStale = 1;
  int16_t playButtonStale = 1;
  // -1 not yet worked out, 0 normal, 1 disabled.
  int16_t editButtonState = -1;
  int16_t playButtonState = -1;
  // The found game's main-battle word, -1 when the folder holds none.
  int16_t editGameKind = -1;
  int16_t playGameKind = -1;
  std::array<char, kStartMenuCaptionBytes> editCaption{};
  std::array<char, kStartMenuCaptionBytes> playCaption{};
};

StartMenuState& startMenuState();
void resetStartMenuState();

// Where the game's description panel (486 x 163) stands in the current layout.
struct StartMenuPanelPlace {
  int32_t x = 0;
  int32_t y = 0;
};
StartMenuPanelPlace startMenuDescriptionPlace();

// Opens the editor at its start menu, as the title screen's way there does
// for a program started without a game: the editor-mode word set, so that the
// map and the top bar take their editor form.
void requestEditorStartMenu();

void openStartMenu(int16_t screen);
void drawStartMenu();
int16_t handleStartMenuCommand(int16_t id, int16_t modifier);
int16_t queryStartMenuControlState(int16_t id);
// The folder list reloaded: both buttons and the description follow it.
void refreshStartMenuLists();
int16_t queryEditButtonState();
int16_t queryPlayButtonState();
// Enters the game of the current folder for editing or playing; false when
// the folder holds none or its load failed, which the prompt then tells and
// which leaves the folders and the current folder as they were.
bool enterSelectedGame(bool play);

}  // namespace vostrel
