#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_entry.h"

namespace vostrel {

// The one file-list panel of the program.
struct FileListState {
  int16_t shown = 0;
  int16_t kind = -1;  // kFileListFolders or kFileListGames; -1 while hidden
  int16_t mode = 0;   // games: non-zero lists the received e-mail games
  int16_t x = 0;      // the panel's top-left corner on the screen
  int16_t y = 0;
  int32_t picture = 0;  // the work picture the rows and the thumb are drawn on
  std::vector<FileListEntry> entries;  // the last scan; empty forces a new one
  std::array<FileListEntry, kFileListRows> rows{};
  int16_t first = 0;  // display index of row 0
  int16_t total = 0;  // entries in display order
  int16_t visible = 0;
  int16_t selected = -1;  // display index of the chosen entry
  int16_t hovered = -1;   // row under the pointer
  int16_t thumbX = -1;    // relative to the panel; -1 while no thumb is drawn
  int16_t thumbY = -1;
  uint32_t lastPressTime = 0;
  // Whether lastPressTime belongs to this showing of the list.
  bool pressHandled = false;
  std::string title;
  std::string name;  // the name last asked about, lower-cased
  FileListPickCallback pick = nullptr;
  FileListScrollCallback scroll = nullptr;
  // The 24 x 24 thumb picture, with the 24 x 24 area that saves what lies
  // under the drawn thumb 25 pixels below it.
  int32_t thumbPicture = 0;
  int16_t thumbSourceX = 0;
  int16_t thumbSourceY = 0;
};

FileListState& fileListState();

// Empties the row slots and the counts, the selection and the pointer's row.
void clearFileListRows(FileListState& state);

// Orders the cached entries and copies those from display index `first` on
// into the row slots; returns how many display indexes the order has.
int16_t placeFileListRows(FileListState& state);

// The title, the entries (scanning when there are none) and the rows of the
// list of `state.kind`.
void loadFileListEntries(FileListState& state);

}  // namespace vostrel
