/*
 * Turns the command line into one call of a command function and returns that function's exit
 * status. The first two arguments are the command and the archive; what follows is checked against
 * the command's needs, and for add and replace the options are first separated from the files.
 * Whatever fits no command ends in a message, the usage text and the usage status.
 */
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archive_tool/archive_commands.h"

namespace vostrel::archive_tool {

namespace {

constexpr const char* kUsage =
    "usage: vostrel-archive COMMAND ARCHIVE [ARGUMENTS]\n"
    "  create  ARCHIVE                    make a new, empty archive\n"
    "  add     ARCHIVE FILE... [OPTIONS]  add files; a file added before from the same path is replaced\n"
    "  replace ARCHIVE FILE... [OPTIONS]  replace the entries made from these paths\n"
    "  delete  ARCHIVE ENTRY...           remove entries by name\n"
    "  list    ARCHIVE                    print each entry's name, size and kind\n"
    "  extract ARCHIVE FOLDER [ENTRY...]  write entries (all when none is named) into FOLDER,\n"
    "                                     which is made when it is missing\n"
    "options of add and replace:\n"
    "  --kind N     the entries' kind (1 marks text)\n"
    "  --checksum   readers verify the entries' checksums\n"
    "  --scramble   store the entries scrambled\n";

// Returns the status as well as printing, so that callers can report and leave in one statement.
int usageError(std::ostream& errors, const std::string& problem) {
  errors << "vostrel-archive: " << problem << "\n" << kUsage;
  return kUsageError;
}

// Takes the options out of `arguments`; none when one is malformed.
std::optional<EntrySettings> takeEntrySettings(std::vector<std::string>& arguments) {
  EntrySettings settings;
  std::vector<std::string> rest;
  // Options may stand before, between or after the files, whose order is kept. When --kind is
  // repeated, the last one counts.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--checksum") {
      settings.checksum = true;
    } else if (argument == "--scramble") {
      settings.scramble = true;
    } else if (argument == "--kind") {
      // Steps on to the option's value, so it is not taken for a file; --kind as the last argument
      // has none and is malformed.
      if (++i == arguments.size()) return std::nullopt;
      const std::string& number = arguments[i];
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), settings.kind);
      // The number must fill the whole argument and fit 32 bits: "12" and "-1" pass, while "12x"
      // stops at the x and is refused, as are "+1" and an empty argument.
      if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    } else {
      rest.push_back(argument);
    }
  }
  // Reached only when every option was well formed; from here on the caller's list holds just the
  // files.
  arguments = std::move(rest);
  return settings;
}

}  // namespace

int runArchiveTool(std::span<const std::string> commandLine, std::ostream& out, std::ostream& errors) {
  if (commandLine.size() < 2) return usageError(errors, "a command and an archive are needed");
  const std::string& command = commandLine[0];
  // A host path used as given; only a path that ends in a folder names no file.
  const std::string& archive = commandLine[1];
  // A copy, because takeEntrySettings removes the options from it.
  std::vector<std::string> arguments(commandLine.begin() + 2, commandLine.end());
  if (archive.empty() || archive.back() == '/') return usageError(errors, "the archive path names no file");

  // A known command with the wrong number of arguments matches none of these tests and falls
  // through to the last line, which is why that message names both causes.
  if (command == "create" && arguments.empty()) return createArchive(archive, errors);
  if (command == "list" && arguments.empty()) return listEntries(archive, out, errors);
  if (command == "delete" && !arguments.empty()) return deleteEntries(archive, arguments, errors);
  if (command == "extract" && !arguments.empty()) {
    // The first argument is the folder. The span after it may be empty, which asks for all
    // entries.
    return extractEntries(archive, arguments.front(), std::span(arguments).subspan(1), errors);
  }
  if (command == "add" || command == "replace") {
    const std::optional<EntrySettings> settings = takeEntrySettings(arguments);
    if (!settings) return usageError(errors, "--kind needs a number");
    // Tested after the options are gone, so "add ARCHIVE --checksum" is refused for naming no
    // file.
    if (arguments.empty()) return usageError(errors, "no file to " + command);
    return addFiles(archive, arguments, *settings,
                    command == "replace" ? FileAddition::ReplaceOnly : FileAddition::AddOrReplace, errors);
  }
  return usageError(errors, "unknown command or wrong arguments: " + command);
}

}  // namespace vostrel::archive_tool
