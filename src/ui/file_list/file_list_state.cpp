/*
 * Fills the panel's one shared state for the kind of list it shows. A loader chosen by kind sets
 * the title, scans only when no entries are cached, and has the display order copied into the row
 * slots from the first display index on. Scrolling can therefore reuse the last scan, and whoever
 * wants a fresh one must empty the entries beforehand.
 */
#include "ui/file_list/file_list_state.h"

#include <algorithm>

#include "data/game_database.h"
#include "platform/files/file_system.h"
#include "rules/front_end_services.h"
#include "ui/services/editor_screen_services.h"
#include "ui/file_list/file_list_order.h"
#include "ui/file_list/file_list_scan.h"
#include "ui/file_list/net_game_list.h"

namespace vostrel {

namespace {

constexpr const char* kFolderTitle = "Select Battle Folder";
constexpr const char* kEmailGamesTitle = "Current Email Games";
constexpr const char* kSavedGamesTitle = "Current Saved Games";

int16_t filledRowCount(const FileListState& state) {
  return static_cast<int16_t>(
      std::count_if(state.rows.begin(), state.rows.end(), [](const FileListEntry& row) { return row.shown != 0; }));
}

void loadBattleFolders(FileListState& state) {
  state.title = kFolderTitle;
  editorScreens().refreshStartMenuLists();
  if (state.entries.empty()) {
    if (const std::optional<std::string> folder = platform::currentFolder()) {
      const bool listParent = !isScenarioRootFolder(*folder, folders().programFolder);
      state.entries = scanBattleFolder(*folder, listParent);
    }
  }
  // The folder order never shows ".", so it is not counted: ".", ".." and one subfolder give a
  // total of 2, and "." alone gives 0.
  const auto shownEntries = std::count_if(state.entries.begin(), state.entries.end(),
                                          [](const FileListEntry& entry) { return entry.name != "."; });
  state.total = static_cast<int16_t>(shownEntries);
  state.visible = std::min(state.total, kFileListRows);
  placeFileListRows(state);
}

void loadGames(FileListState& state) {
  const bool tutorial = frontEnd().isTutorialActive();
  state.title = state.mode != 0 ? kEmailGamesTitle : kSavedGamesTitle;
  if (state.entries.empty()) {
    state.entries = scanGameFiles(gameFilePattern(folders().programFolder, tutorial, state.mode != 0));
  }
  // The total comes from the order, not from the entries, since files of time 0 or less drop out.
  // This must run before the filled rows are counted.
  state.total = placeFileListRows(state);
  state.visible = filledRowCount(state);
}

}  // namespace

FileListState& fileListState() {
  static FileListState state;
  return state;
}

// The cached entries, the kind and the title stay, so the next load shows the same scan again.
void clearFileListRows(FileListState& state) {
  state.rows = {};
  state.first = 0;
  state.total = 0;
  state.visible = 0;
  state.hovered = -1;
  state.selected = -1;
}

int16_t placeFileListRows(FileListState& state) {
  const std::vector<size_t> order = fileListDisplayOrder(state.entries, state.kind, frontEnd().isTutorialActive());
  state.rows = {};
  size_t row = 0;
  // A negative first index counts as 0, and one past the end leaves each row blank.
  for (size_t index = static_cast<size_t>(std::max<int16_t>(state.first, 0));
       index < order.size() && row < state.rows.size(); ++index, ++row) {
    // Rows are copies, so the shown mark does not reach the cached entries.
    state.rows[row] = state.entries[order[index]];
    state.rows[row].shown = 1;
  }
  return static_cast<int16_t>(order.size());
}

void loadFileListEntries(FileListState& state) {
  if (state.kind == kFileListFolders) {
    loadBattleFolders(state);
  } else if (state.kind == kFileListGames) {
    loadGames(state);
  } else if (state.kind == kFileListNetwork) {
    loadNetGameRows(state);
  }
}

}  // namespace vostrel
