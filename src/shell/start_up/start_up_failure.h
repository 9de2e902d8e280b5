#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Why start-up stopped: the step that failed, the file it needed and the
// folder it looked in, and the failing part's error code.
struct StartUpFailure {
  int32_t step = 0;
  std::string file;
  std::string folder;
  int64_t errorCode = 0;
};

// The current folder, where start-up looks for its files; empty when it
// cannot be read.
std::string currentFolderForReport();

// One line that names all four, for the terminal and the message box.
std::string describeStartUpFailure(const StartUpFailure& failure);

// Writes the description to standard error and shows it in a message box
// where a display can show one.
void reportStartUpFailure(const StartUpFailure& failure);

}  // namespace vostrel
