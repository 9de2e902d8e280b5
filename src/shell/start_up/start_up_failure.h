#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// Why start-up stopped: the step that failed and what it could not do, the
// file it needed and the folder it looked in, and the failing part's error
// code with what that code means.
struct StartUpFailure {
  int32_t step = 0;
  std::string action;  // "cannot open the picture archive"
  std::string file;
  std::string folder;
  int64_t errorCode = 0;
  std::string meaning;
};

// The current folder, where start-up looks for its files; empty when it
// cannot be read.
std::string currentFolderForReport();

// The report in its lines: the step and what it could not do, where it
// looked, and the code with its meaning.
std::vector<std::string> startUpFailureLines(const StartUpFailure& failure);

// The lines as one, for the terminal.
std::string describeStartUpFailure(const StartUpFailure& failure);

// Writes the description to standard error and shows the lines in a message
// box where a display can show one.
void reportStartUpFailure(const StartUpFailure& failure);

}  // namespace vostrel
