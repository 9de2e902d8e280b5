// vostrel-archive: makes, changes and reads ".qvr" picture archives.

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "archive_commands.h"

namespace {

using namespace vostrel::archive_tool;

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vostrel-archive COMMAND ARCHIVE [ARGUMENTS]\n"
    "  create  ARCHIVE                    make a new, empty archive\n"
    "  add     ARCHIVE FILE... [OPTIONS]  add files; a file added before from the same path is replaced\n"
    "  replace ARCHIVE FILE... [OPTIONS]  replace the entries made from these paths\n"
    "  delete  ARCHIVE ENTRY...           remove entries by name\n"
    "  list    ARCHIVE                    print each entry's name, size and kind\n"
    "  extract ARCHIVE FOLDER [ENTRY...]  write entries (all when none is named) into FOLDER\n"
    "options of add and replace:\n"
    "  --kind N     the entries' kind (1 marks text)\n"
    "  --checksum   readers verify the entries' checksums\n"
    "  --scramble   store the entries scrambled\n";

int usageError(const std::string& problem) {
  std::cerr << "vostrel-archive: " << problem << "\n" << kUsage;
  return kUsageError;
}

ArchiveArguments splitArchivePath(const std::string& path) {
  const size_t separator = path.find_last_of('/');
  if (separator == std::string::npos) return {.folder = "", .name = path};
  return {.folder = separator == 0 ? "/" : path.substr(0, separator), .name = path.substr(separator + 1)};
}

// Takes the options out of `arguments`; nothing when one is malformed.
std::optional<EntrySettings> takeEntrySettings(std::vector<std::string>& arguments) {
  EntrySettings settings;
  std::vector<std::string> rest;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--checksum") {
      settings.checksum = true;
    } else if (argument == "--scramble") {
      settings.scramble = true;
    } else if (argument == "--kind") {
      if (++i == arguments.size()) return std::nullopt;
      const std::string& number = arguments[i];
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), settings.kind);
      if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    } else {
      rest.push_back(argument);
    }
  }
  arguments = std::move(rest);
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usageError("a command and an archive are needed");
  const std::string command = argv[1];
  const ArchiveArguments archive = splitArchivePath(argv[2]);
  std::vector<std::string> arguments(argv + 3, argv + argc);
  if (archive.name.empty()) return usageError("the archive path names no file");

  if (command == "create" && arguments.empty()) return createArchive(archive, std::cerr);
  if (command == "list" && arguments.empty()) return listEntries(archive, std::cout, std::cerr);
  if (command == "delete" && !arguments.empty()) return deleteEntries(archive, arguments, std::cerr);
  if (command == "extract" && !arguments.empty()) {
    return extractEntries(archive, arguments.front(), std::span(arguments).subspan(1), std::cerr);
  }
  if (command == "add" || command == "replace") {
    const std::optional<EntrySettings> settings = takeEntrySettings(arguments);
    if (!settings) return usageError("--kind needs a number");
    if (arguments.empty()) return usageError("no file to " + command);
    return addFiles(archive, arguments, *settings, command == "replace", std::cerr);
  }
  return usageError("unknown command or wrong arguments: " + command);
}
