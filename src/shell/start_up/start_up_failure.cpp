#include "shell/start_up/start_up_failure.h"

#include <cstdio>

#include "platform/files/file_system.h"
#include "platform/display/message_box.h"

namespace vostrel {

namespace {

constexpr const char* kFailureCaption = "Vostrel Cannot Start";

}  // namespace

std::string currentFolderForReport() { return platform::currentFolder().value_or(std::string()); }

std::string describeStartUpFailure(const StartUpFailure& failure) {
  return "Start-up failed at step " + std::to_string(failure.step) + ": file \"" + failure.file + "\" in folder \"" +
         failure.folder + "\", error code " + std::to_string(failure.errorCode);
}

void reportStartUpFailure(const StartUpFailure& failure) {
  const std::string text = describeStartUpFailure(failure);
  std::fprintf(stderr, "%s\n", text.c_str());
  platform::showMessageBox(kFailureCaption, text, platform::MessageBoxIcon::error);
}

}  // namespace vostrel
