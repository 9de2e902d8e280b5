/*
 * Gives each caller its own copy of a game folder that is expensive to write. The source is the
 * build's folder or one written at most once per process into a temporary folder, and copyFolder
 * then fills the caller's path. Errors travel as text, with an empty string for success.
 */
#include "support/games/kit_game_folder.h"

#include <system_error>

#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

namespace {

struct DrawnForThisProcess {
  TempFolder folder;
  std::string failure = kit::writeGameFolder(folder.path());
};

struct DemoWrittenForThisProcess {
  TempFolder folder;
  kit::DemoFolderResult result = kit::writeDemoGameFolder(folder.path());
};

// The folder the build wrote, when it is there and whole.
std::filesystem::path builtGameFolder() {
#ifdef VOSTREL_TEST_KIT_FOLDER
  const std::filesystem::path folder = VOSTREL_TEST_KIT_FOLDER;
  std::error_code error;
  // The error_code overload makes an unreadable path count as absent instead of throwing.
  if (std::filesystem::is_regular_file(folder / "kit.stamp", error)) return folder;
#endif
  return {};
}

// Files of the same name are replaced; others already in the target stay.
std::string copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::create_directories(to, error);
  std::filesystem::copy(
      from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
  if (error) return "cannot copy the kit's folder " + from.string() + ": " + error.message();
  return {};
}

}  // namespace

std::string copyKitGameFolder(const std::filesystem::path& to) {
  std::filesystem::path from = builtGameFolder();
  if (from.empty()) {
    // Drawn only when the build's folder is missing; a failure is kept and returned to later
    // callers too.
    static DrawnForThisProcess drawn;
    if (!drawn.failure.empty()) return drawn.failure;
    from = drawn.folder.path();
  }
  return copyFolder(from, to);
}

std::string copyDemoGameFolder(const std::filesystem::path& to) {
  static const DemoWrittenForThisProcess written;
  if (!written.result.written) return "the demo battle was not written: " + written.result.failure;
  return copyFolder(written.folder.path(), to);
}

}  // namespace vostrel::test
