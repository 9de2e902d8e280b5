#include "shell/start_up/start_up_failure.h"

#include <cstdio>
#include <string_view>

#include "platform/files/file_system.h"
#include "platform/display/message_box.h"

namespace vostrel {

namespace {

constexpr const char* kFailureCaption = "Vostrel Cannot Start";

std::string joinedLines(const StartUpFailure& failure, std::string_view separator) {
  std::string text;
  for (const std::string& line : startUpFailureLines(failure)) {
    if (!text.empty()) text += separator;
    text += line;
  }
  return text;
}

}  // namespace

std::string currentFolderForReport() { return platform::currentFolder().value_or(std::string()); }

// The folder step fails before any file or folder is known; what is not
// known is left out rather than shown empty.
std::vector<std::string> startUpFailureLines(const StartUpFailure& failure) {
  std::vector<std::string> lines{"Start-up failed at step " + std::to_string(failure.step) + ", " + failure.action +
                                 ":"};
  std::string place;
  if (!failure.file.empty()) place = "file \"" + failure.file + "\"";
  if (!failure.file.empty() && !failure.folder.empty()) place += " in ";
  if (!failure.folder.empty()) place += "folder \"" + failure.folder + "\"";
  if (!place.empty()) lines.push_back(place + ",");
  lines.push_back("error code " + std::to_string(failure.errorCode) + " (" + failure.meaning + ")");
  return lines;
}

std::string describeStartUpFailure(const StartUpFailure& failure) { return joinedLines(failure, " "); }

// One line on the terminal; the box takes the lines as they are, since a
// box of one long line runs off a small screen.
void reportStartUpFailure(const StartUpFailure& failure) {
  std::fprintf(stderr, "%s\n", describeStartUpFailure(failure).c_str());
  platform::showMessageBox(kFailureCaption, joinedLines(failure, "\n"), platform::MessageBoxIcon::error);
}

}  // namespace vostrel
