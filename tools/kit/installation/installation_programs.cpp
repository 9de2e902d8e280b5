/*
 * Writes the installation's scripts into the game folder and recognises their paths. Both jobs run
 * over one table that pairs a relative path with the function giving the text, so a program added
 * there is written and recognised alike. Writing goes in table order: folder, file, then execute
 * permission, stopping at the first failure.
 */
#include "kit/installation/installation_programs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <system_error>

#include "kit/installation/email_sender_script.h"
#include "kit/installation/ladder_reporter_script.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

struct InstallationProgram {
  std::string_view file;
  // A function rather than the text itself, so that the table can be constant and the string is
  // built only when the program is written.
  std::string (*text)();
};

constexpr InstallationProgram kInstallationPrograms[] = {
    {kEmailSenderFile, emailSenderScriptText},
    {kLadderReporterFile, ladderReporterScriptText},
};

constexpr fs::perms kInstallationProgramExecutable =
    fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

std::string writeInstallationProgram(const fs::path& folder, const InstallationProgram& program) {
  const fs::path file = folder / program.file;
  std::error_code error;
  // A folder that already exists is no error here.
  fs::create_directories(file.parent_path(), error);
  if (error) return "cannot write " + file.parent_path().string() + ": " + error.message();
  const std::string text = program.text();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!platform::writeWholeHostFile(file.string(), bytes)) {
    return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  // Must follow the write, since the file has to exist. Adding leaves the read and write
  // permissions as they were; replacing would take them away.
  fs::permissions(file, kInstallationProgramExecutable, fs::perm_options::add, error);
  if (error) return "cannot make " + file.string() + " executable: " + error.message();
  return {};
}

}  // namespace

bool isInstallationProgram(std::string_view path) {
  // An exact comparison: another letter case or a leading "./" does not match.
  return std::any_of(std::begin(kInstallationPrograms), std::end(kInstallationPrograms),
                     [path](const InstallationProgram& program) { return program.file == path; });
}

std::string writeInstallationPrograms(const fs::path& folder, std::vector<std::string>& written) {
  for (const InstallationProgram& program : kInstallationPrograms) {
    // On failure `written` still holds the programs finished before, but not the failed one, even
    // if its file is already on disk.
    if (std::string failure = writeInstallationProgram(folder, program); !failure.empty()) return failure;
    written.emplace_back(program.file);
  }
  return {};
}

}  // namespace vostrel::kit
