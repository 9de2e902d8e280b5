/*
 * Keeps the load and save dialog's control table and the character buffer behind its name entry,
 * both for the whole run of the program. The entry's record points at that buffer, so text edited
 * through the record and text set or read by the functions here are the same characters. The table
 * goes out as a writable pointer without a length, and the empty record at its end closes it.
 * Opening the dialog does not by itself reset the name here; it stays until something overwrites
 * it.
 */
#include "screens/game_flow/save_dialog_controls.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "screens/game_flow/game_flow_state.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/file_list/file_list.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The entry writes back at most kSaveDialogNameCharacters and a terminator.
std::array<char, kSaveDialogNameCharacters + 1> saveDialogNameText{};

// The table keeps pointers to these captions, so they must live as long as it does.
char saveDialogTitleText[] = "Load And Save Games";
char saveDialogResumeCaption[] = "Resume";
char saveDialogSaveCaption[] = "Save It";
char saveDialogReplaceCaption[] = "Replace It";
char saveDialogDeleteCaption[] = "Delete It";
char saveDialogGoBackCaption[] = "Go Back";

// The size is passed in because two shapes share this helper: the 24 by 31 scroll arrows and the
// 16 by 14 title bar buttons.
constexpr ControlRecord saveDialogPicture(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                                          int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// The load button's caption is the game-flow state's, set by lesson mode at
// every opening. A width of 0 lets the first drawing measure the title and
// the entry (40 characters wide).
// The entry stays the second record: saveDialogNameEntry hands it out.
ControlRecord saveDialogTable[] = {
    {.kind = kControlStaticText, .id = kSaveDialogTitleId, .x = 61, .y = 10, .caption = saveDialogTitleText},
    {.kind = kControlTextEntry, .id = kSaveDialogNameEntryId, .x = 61, .y = 129, .caption = saveDialogNameText.data(),
     .maxLength = kSaveDialogNameCharacters},
    {.kind = kControlFileList, .id = kFileListGames, .x = 61, .y = 191, .w = 430, .h = 367},
    {.kind = kControlFileListScrollBar, .id = kSaveDialogScrollBar, .x = 512, .y = 281, .w = 24, .h = 227},
    saveDialogPicture(kSaveDialogScrollUp, 512, 228, 24, 31, 45, 1),
    saveDialogPicture(kSaveDialogScrollDown, 512, 511, 24, 31, 20, 1),
    rightColumnButton(kSaveDialogResumeButton, 193, saveDialogResumeCaption),
    rightColumnButton(kSaveDialogSaveButton, 285, saveDialogSaveCaption),
    rightColumnButton(kSaveDialogReplaceButton, 331, saveDialogReplaceCaption),
    rightColumnButton(kSaveDialogLoadButton, 423, gameFlowState().loadCaption.data()),
    rightColumnButton(kSaveDialogDeleteButton, 561, saveDialogDeleteCaption),
    rightColumnButton(kSaveDialogGoBackButton, 675, saveDialogGoBackCaption),
    saveDialogPicture(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
    saveDialogPicture(kExitControlId, 1001, 3, 16, 14, 1, 1),
    ControlRecord{},
};

}  // namespace

ControlRecord* saveDialogControls() { return saveDialogTable; }

ControlRecord& saveDialogNameEntry() { return saveDialogTable[1]; }

// The result is a copy, so later typing does not change it. The length search stops after 40
// characters and so stays inside the 41-byte buffer even if no terminator is met.
std::string saveDialogEntryText() {
  return {saveDialogNameText.data(), strnlen(saveDialogNameText.data(), kSaveDialogNameCharacters)};
}

// A longer name is cut: of 45 characters the first 40 are kept and the last byte takes the
// terminator. This changes the characters but marks no control for redrawing.
void setSaveDialogEntryText(const std::string& name) {
  std::snprintf(saveDialogNameText.data(), saveDialogNameText.size(), "%s", name.c_str());
}

}  // namespace vostrel
