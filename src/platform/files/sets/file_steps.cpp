/*
 * Keeps one process-wide hook and calls it at each step reached, if one is installed.
 */
#include "platform/files/sets/file_steps.h"

namespace vostrel::platform {

namespace {

FileStepHook installedHook = nullptr;

}  // namespace

void setFileStepHook(FileStepHook hook) { installedHook = hook; }

void reachFileStep() {
  if (installedHook != nullptr) installedHook();
}

}  // namespace vostrel::platform
