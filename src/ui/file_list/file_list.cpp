/*
 * Opens, closes, refills and queries one shared file list. The functions here work on the single
 * state that fileListState returns, which the drawing functions are handed too. Showing and
 * refreshing both clear the old rows, load the entries and only then draw. The callbacks and the
 * thumb's picture are stored for later use.
 */
#include "ui/file_list/file_list.h"

#include <algorithm>
#include <string_view>

#include "platform/files/name_order.h"
#include "ui/file_list/file_list_drawing.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel {

namespace {

constexpr size_t kLongestAskedName = 255;

}  // namespace

void showFileList(int16_t kind, int32_t picture, int16_t x, int16_t y) {
  FileListState& state = fileListState();
  if (state.shown != 0) {
    // The open list stays as it is: a new picture or position is ignored while the same kind is
    // shown.
    if (state.kind == kind) return;
    hideFileList();
  }
  state.picture = picture;
  state.x = x;
  state.y = y;
  // No thumb is drawn yet, so the first update must not put back pixels saved for an earlier
  // showing.
  state.thumbX = -1;
  state.thumbY = -1;
  // A bounce is a second press on this list: a click made before it was
  // shown takes nothing from its first click.
  state.pressHandled = false;
  drawFileListPanel(state);
  clearFileListRows(state);
  // The load is given only the state, so the kind has to be in it first.
  state.kind = kind;
  loadFileListEntries(state);
  state.shown = 1;
  drawFileListRows(state, true);
}

void hideFileList() {
  FileListState& state = fileListState();
  if (state.shown == 0) return;
  state.entries.clear();
  // Also dropped when showFileList switches kinds, so a pick callback has to be set after that
  // call; the scroll callback stays.
  state.pick = nullptr;
  state.shown = 0;
  state.kind = -1;
}

int16_t isFileListShown() { return fileListState().shown; }

void refreshFileList() {
  FileListState& state = fileListState();
  state.entries.clear();
  clearFileListRows(state);
  loadFileListEntries(state);
  if (state.shown != 0) drawFileListRows(state, true);
}

void clearFileListEntries() { fileListState().entries.clear(); }

void setFileListMode(int16_t mode) { fileListState().mode = mode; }

void setFileListPickCallback(FileListPickCallback callback, int32_t picture, int16_t thumbX, int16_t thumbY) {
  FileListState& state = fileListState();
  state.pick = callback;
  state.thumbPicture = picture;
  state.thumbSourceX = thumbX;
  state.thumbSourceY = thumbY;
}

void setFileListScrollCallback(FileListScrollCallback callback, int16_t clear) {
  fileListState().scroll = clear != 0 ? nullptr : callback;
}

void getFileListScrollState(int16_t& upDisabled, int16_t& downDisabled) {
  const FileListState& state = fileListState();
  if (state.total <= kFileListRows) {
    upDisabled = 1;
    downDisabled = 1;
    return;
  }
  upDisabled = state.first == 0 ? 1 : 0;
  // With 15 entries and 11 rows, first 4 gives 4 + 11 = 15 and ends the scrolling; first 3 gives
  // 14 and leaves a row to go.
  downDisabled = state.first + kFileListRows >= state.total ? 1 : 0;
}

int16_t isNameInFileList(const std::string& name) {
  FileListState& state = fileListState();
  state.name.clear();
  for (const char c : std::string_view(name).substr(0, kLongestAskedName)) state.name += platform::foldAsciiCase(c);
  if (state.shown == 0 || state.kind != kFileListGames) return 0;
  loadFileListEntries(state);
  const bool found = std::any_of(state.entries.begin(), state.entries.end(), [&state](const FileListEntry& entry) {
    return platform::equalIgnoringCase(entry.name, state.name);
  });
  return found ? 1 : 0;
}

}  // namespace vostrel
