#include "kit/options_file_seed.h"

#include <cerrno>
#include <cstdint>
#include <span>

#include "data/game_database.h"
#include "platform/system_error.h"
#include "platform/files/whole_file.h"
#include "shell/options/options_file.h"

namespace vostrel::kit {

std::string seedOptionsFile(const std::filesystem::path& folder) {
  // Every folder gets the same defaults, whatever this process set before:
  // the defaults are set anew rather than only on the first call.
  allowDefaultOptionsAgain();
  setDefaultOptions();
  // A network trial on a fresh installation stays on this machine until
  // the player names another.
  gameSettings().networkAddress = "127.0.0.1";
  gameSettings().emailSetupAddress = kKitSetupAddress;
  gameSettings().emailSecondAddress = kKitSecondAddress;
  const std::string text = encodeOptionsFile();
  const std::filesystem::path file = folder / kOptionsFileName;
  // Created only under a name no one holds: an existing file is never touched,
  // even one that appears between a look and the write.
  const std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  if (platform::createWholeHostFile(file.string(), bytes)) return {};
  const int reason = platform::lastSystemError();
  if (reason == EEXIST) return {};
  return "cannot write " + file.string() + ": " + platform::systemErrorText(reason);
}

}  // namespace vostrel::kit
