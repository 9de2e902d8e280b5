#pragma once

#include <cstdint>
#include <string>

#include "ui/control_table/control_record.h"
#include "ui/input/input_event.h"

namespace vostrel {

// The file-list panel: 486 x 367 pixels with a title and up to 11 rows,
// listing the folders and the scenario of the working folder (kind 1, the
// editor's battle-folder chooser) or the saved games of the play mode
// (kind 3, the load and save dialog), or the network lobby's games found
// under its message line (kind 2).
inline constexpr int16_t kFileListFolders = 1;
inline constexpr int16_t kFileListNetwork = 2;
inline constexpr int16_t kFileListGames = 3;
inline constexpr int16_t kFileListRows = 11;

// Gets a picked row's name and display index.
using FileListPickCallback = void (*)(const char* name, int16_t index);
using FileListScrollCallback = void (*)(int16_t, int16_t);

void showFileList(int16_t kind, int32_t picture, int16_t x, int16_t y);
void hideFileList();
int16_t isFileListShown();
void refreshFileList();
void clearFileListEntries();
void setFileListMode(int16_t mode);
void setFileListPickCallback(FileListPickCallback callback, int32_t picture, int16_t thumbX, int16_t thumbY);
void setFileListScrollCallback(FileListScrollCallback callback, int16_t clear);
// 205 one row up, 206 one row down.
void scrollFileList(int16_t command);
void getFileListScrollState(int16_t& upDisabled, int16_t& downDisabled);
void dragFileListThumb(const ControlRecord& bar, const InputEvent& event);
void handleFileListMouse(const InputEvent& event, int32_t type, int16_t press, int16_t force);
// Whether the shown game list holds the name (letter case ignored).
int16_t isNameInFileList(const std::string& name);
// How many saved games (flag 0) or received e-mail games (flag 1) the
// program's folders hold.
int16_t scanSavedGameFiles(int16_t flag);

}  // namespace vostrel
