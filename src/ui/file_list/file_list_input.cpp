#include "ui/file_list/file_list.h"

#include <optional>
#include <string>

#include "gfx/system/ready_graphics.h"
#include "ui/input/cursor_shape.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/clock/millisecond_clock.h"
#include "ui/file_list/file_list_drawing.h"
#include "ui/file_list/file_list_layout.h"
#include "ui/file_list/file_list_scan.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel {

namespace {

constexpr int16_t kScrollUp = 205;
constexpr int16_t kScrollDown = 206;
constexpr uint32_t kPressGap = 100;  // ms: a second press sooner is a bounce
// The zones at either end of the bar that take the list to its first or
// last row; a bar with no track between them is not divided into rows.
constexpr int32_t kBarEndZone = 11;
constexpr int32_t kShortestDraggableBar = 2 * kBarEndZone + 1;
constexpr int32_t kArrowCursor = 1;
constexpr int32_t kPointingCursor = 2;

void showFirstRow(FileListState& state, int16_t first) {
  state.first = first;
  placeFileListRows(state);
  drawFileListRows(state, true);
}

// The row under a pointer at (dx, dy) from the panel's corner, if any.
std::optional<int16_t> rowAt(int32_t dx, int32_t dy) {
  if (dx < kFileListPointerLeft || dx > kFileListPointerRight || dy < kFileListPointerTop ||
      dy > kFileListPointerBottom) {
    return std::nullopt;
  }
  const int32_t row = (dy - kFileListPointerTop) / kFileListRowHeight;
  // The bottom edge itself would be a twelfth row, which has no slot.
  if (row >= kFileListRows) return std::nullopt;
  return static_cast<int16_t>(row);
}

// The host folder a folder row leads to from the current one, if it can be entered.
std::optional<std::string> folderBehind(const FileListEntry& entry) {
  const std::optional<std::string> current = platform::currentFolder();
  if (!current) return std::nullopt;
  if (entry.type == kFileListParentEntry) return parentFolder(*current);
  if (!platform::isSingleComponentName(entry.name)) return std::nullopt;
  // The name is matched ignoring case, so it may meet a link the list left out.
  std::string folder = platform::toHostPath(platform::joinProgramPath(*current, entry.name));
  if (!isEnterableFolder(folder)) return std::nullopt;
  return folder;
}

// Opens a folder row; true when the working folder changed.
bool enterFolder(const FileListEntry& entry) {
  const std::optional<std::string> folder = folderBehind(entry);
  return folder && platform::changeFolder(*folder);
}

}  // namespace

void scrollFileList(int16_t command) {
  if (command != kScrollUp && command != kScrollDown) return;
  FileListState& state = fileListState();
  const int32_t first = state.first + (command == kScrollUp ? -1 : 1);
  if (first >= 0 && first + kFileListRows <= state.total) showFirstRow(state, static_cast<int16_t>(first));
  updateFileListThumb(state);
}

void dragFileListThumb(const ControlRecord& bar, const InputEvent& event) {
  FileListState& state = fileListState();
  if (state.total <= kFileListRows || bar.h < kShortestDraggableBar) return;
  const int32_t dy = event.y - bar.y;
  const int32_t last = state.total - kFileListRows;
  int32_t first = 0;
  if (dy <= kBarEndZone) {
    first = 0;
  } else if (dy >= bar.h - kBarEndZone) {
    first = last;
  } else {
    first = (dy - kBarEndZone) * (last + 1) / (bar.h - 2 * kBarEndZone);
  }
  if (first == state.first) return;
  showFirstRow(state, static_cast<int16_t>(first));
  if (state.scroll != nullptr) state.scroll(0, 1);
  updateFileListThumb(state);
}

void handleFileListMouse(const InputEvent& event, int32_t type, int16_t press, int16_t force) {
  FileListState& state = fileListState();
  // Only presses bounce: the pointer's motion (held button or not) and a
  // release made just before a click must not swallow it.
  if (press != 0 && type != kEventMove) {
    const uint32_t now = platform::currentMilliseconds();
    if (state.pressHandled && now - state.lastPressTime < kPressGap) return;
    state.lastPressTime = now;
    state.pressHandled = true;
  }

  const std::optional<int16_t> row = rowAt(event.x - state.x, event.y - state.y);
  const int32_t wantedCursor = row ? kPointingCursor : kArrowCursor;
  const int16_t hovered = row.value_or(-1);
  bool redraw = hovered != state.hovered;
  state.hovered = hovered;

  if (press != 0 && row && state.rows[static_cast<size_t>(*row)].shown != 0 && state.first + *row != state.selected) {
    state.selected = static_cast<int16_t>(state.first + *row);
    const FileListEntry entry = state.rows[static_cast<size_t>(*row)];
    if (entry.type == kFileListParentEntry || entry.type == kFileListSubfolderEntry) {
      if (enterFolder(entry)) {
        refreshFileList();
        return;
      }
    } else if (state.pick != nullptr) {
      state.pick(entry.name.c_str(), state.selected);
      // The screen may have closed the list from its callback.
      if (state.shown == 0) return;
    }
    redraw = true;
  }
  if (redraw || force != 0) drawFileListRows(state, false);
  setCursorShape(wantedCursor);
}

}  // namespace vostrel
