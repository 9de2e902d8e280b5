#pragma once

namespace vostrel::platform {

// The steps a file write takes on disk that a kill could fall between: each
// rename that puts a file in place, and the placing and removal of a file
// set's journal (file_set.h). A test installs a hook to stop its process at
// one step of its choosing; without one a step does nothing.

using FileStepHook = void (*)();

void setFileStepHook(FileStepHook hook);
void reachFileStep();

}  // namespace vostrel::platform
