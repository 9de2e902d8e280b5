#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/clock/millisecond_clock.h"
#include "support/files/temp_folder.h"
#include "ui/file_list/file_list.h"

namespace vostrel::test {

// Where the file-list tests put the panel.
inline constexpr int16_t kFileListPanelX = 100;
inline constexpr int16_t kFileListPanelY = 50;

inline void setWriteTime(const std::filesystem::path& path, int64_t seconds) {
  std::filesystem::last_write_time(
      path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{seconds}}));
}

// Saved games "Game01.sav" to "GameNN.sav" below `programFolder`, each ten
// seconds newer than the one before.
inline void writeSavedGames(const TempFolder& programFolder, int count) {
  for (int i = 1; i <= count; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    setWriteTime(programFolder.writeFile("SaveGame/Game" + number + ".sav", "game"), 1'000'000 + 10 * i);
  }
}

// The milliseconds the list reads while a test runs its clock.
inline uint32_t& fileListClock() {
  static uint32_t now = 0;
  return now;
}

inline void runFileListClock(uint32_t start) {
  fileListClock() = start;
  platform::setMillisecondSource([] { return fileListClock(); });
}

// A pointer event at the middle of row `row`, `clockStep` ms after the last.
inline void pointAtFileListRow(int row, bool press, uint32_t clockStep = 150) {
  fileListClock() += clockStep;
  InputEvent event;
  event.x = kFileListPanelX + 100;
  event.y = kFileListPanelY + 33 + 30 * row + 15;
  handleFileListMouse(event, press ? kEventPress : kEventMove, press ? 1 : 0, 0);
}

}  // namespace vostrel::test
