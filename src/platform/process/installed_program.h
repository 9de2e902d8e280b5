#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/piped_child.h"

namespace vostrel::platform {

// Starts a program of the installation, `program` (a relative program path
// such as "AutoEmailer\EmailSender") below `gameFolder`, in that folder, with
// `arguments` as its argument vector after its own path: each text reaches it
// as one argument exactly as given, for no shell ever reads them. It reads
// nothing of ours (its input is /dev/null), writes to our standard output and
// error, and gets no other descriptor of ours. It is not waited for: it runs
// on after the program ends; children that have ended are collected on later
// calls. False when it could not be started, the program missing or not
// executable among the reasons (lastSystemError() tells why).
bool startInstalledProgram(std::string_view gameFolder, std::string_view program,
                           const std::vector<std::string>& arguments);

// Runs a program of the installation as startInstalledProgram starts one, but
// in a process group of its own, with `input` on its standard input and its
// standard output read back, and waits for it: its whole group is killed when
// it has not ended within the limit (runPipedChild). Not started (EINVAL) when
// a path is empty or an argument holds a NUL byte.
PipedChildResult runInstalledProgram(std::string_view gameFolder, std::string_view program,
                                     const std::vector<std::string>& arguments, std::string input,
                                     uint32_t limitMilliseconds);

}  // namespace vostrel::platform
