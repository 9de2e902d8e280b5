#include "kit/installation/email_sender_script.h"

#include <cstdint>
#include <span>
#include <system_error>

#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

namespace fs = std::filesystem;

// Every text is quoted where it is used, so nothing in a game name, an
// address or a scenario name is split, expanded or run.
constexpr std::string_view kEmailSenderScript = R"(#!/bin/sh
# Vostrel's e-mail sender: the game starts it when a turn leaves, as
#   EmailSender -f FILE -e TO -s SUBJECT -m MESSAGE
# and it opens the desktop's mail program on a new mail with FILE attached.
file=
to=
subject=
message=
while [ $# -ge 2 ]; do
  case "$1" in
    -f) file=$2 ;;
    -e) to=$2 ;;
    -s) subject=$2 ;;
    -m) message=$2 ;;
    *) echo "EmailSender: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
if [ $# -ne 0 ] || [ -z "$file" ]; then
  echo "usage: EmailSender -f FILE -e TO -s SUBJECT -m MESSAGE" >&2
  exit 2
fi
exec xdg-email --attach "$file" --subject "$subject" --body "$message" "$to"
)";

constexpr fs::perms kEmailSenderExecutable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

}  // namespace

std::string emailSenderScriptText() { return std::string(kEmailSenderScript); }

bool isInstallationProgram(std::string_view path) { return path == kEmailSenderFile; }

std::string writeInstallationPrograms(const fs::path& folder, std::vector<std::string>& written) {
  const fs::path file = folder / kEmailSenderFile;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return "cannot create " + file.parent_path().string() + ": " + error.message();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(kEmailSenderScript.data()),
                                       kEmailSenderScript.size());
  if (!platform::writeWholeHostFile(file.string(), bytes)) {
    return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
  }
  fs::permissions(file, kEmailSenderExecutable, fs::perm_options::add, error);
  if (error) return "cannot make " + file.string() + " executable: " + error.message();
  written.emplace_back(kEmailSenderFile);
  return {};
}

}  // namespace vostrel::kit
