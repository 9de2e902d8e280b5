#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/files/temp_folder.h"

namespace vostrel::test {

// A stand-in for a program of the installation: a shell script at `relative`
// below a game folder that writes, into the folder it was started in, its
// current folder, whether descriptor 57 reached it, and then its arguments,
// one a line. The record appears whole (it is renamed into place at the end).
inline constexpr int kRecordingProbeDescriptor = 57;
inline constexpr std::string_view kRecordingFileName = "recorded-arguments.txt";

inline std::filesystem::path writeRecordingProgram(const TempFolder& folder, std::string_view relative) {
  const std::filesystem::path script = folder.writeFile(relative,
                                                        "#!/bin/sh\n"
                                                        "out=recorded-arguments.tmp\n"
                                                        "pwd -P > \"$out\"\n"
                                                        "if [ -e /proc/$$/fd/57 ]; then echo inherited >> \"$out\"; "
                                                        "else echo closed >> \"$out\"; fi\n"
                                                        "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> "
                                                        "\"$out\"; done\n"
                                                        "mv \"$out\" recorded-arguments.txt\n");
  ::chmod(script.c_str(), 0755);
  return script;
}

struct ProgramRecord {
  std::string folder;
  bool descriptorInherited = false;
  std::vector<std::string> arguments;
};

// Waits up to five seconds for the stand-in's record in `folder`.
inline std::optional<ProgramRecord> awaitProgramRecord(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kRecordingFileName;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ifstream in(file);
  ProgramRecord record;
  std::string inherited;
  std::getline(in, record.folder);
  std::getline(in, inherited);
  record.descriptorInherited = inherited == "inherited";
  for (std::string line; std::getline(in, line);) record.arguments.push_back(line);
  return record;
}

}  // namespace vostrel::test
