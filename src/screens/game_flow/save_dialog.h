#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The load and save dialog of the game-flow screens (kinds 1, saved games,
// and 2, received e-mail games). The game-flow screen's opener, callbacks
// and commands hand their part of these kinds to it.

// Opening steps of kinds 1 and 2: the file list's mode, the buttons'
// states by the flag and lesson mode, the file pick callback.
void prepareSaveDialog(int16_t kind, int16_t flag);
// "Current Game is [ %s ]" when a game was saved or loaded in this run.
void drawSaveDialogLabels();
// Ids 154, 198, 199, 200, 203, 204, 205, 206, 207; 0 for any other.
int16_t handleSaveDialogCommand(int16_t id);
// -1 for ids the dialog has no opinion on.
int16_t querySaveDialogControlState(int16_t id);
void checkSaveFileName();
void onSaveFilePicked(const std::string& name, int16_t row);
// The selected save: 0 loaded (the loader's result otherwise).
int16_t loadSelectedGame();
int16_t deleteSelectedGameFile();

}  // namespace vostrel
