/*
 * Gives each fuzz process one private folder and the shared state built on it: plain file reads
 * and writes, an archive set rooted there and a scenario snapshot. Function-local statics make the
 * folder, the set and the snapshot on first use and keep them for the rest of the process. The
 * snapshot already holds the folder's path, so a reader run after restoreSmallScenario looks for
 * its files where writeScratchFile puts them.
 */
#include "fuzz_support.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "kit/scenario_builder.h"

namespace vostrel::fuzz {

namespace {

class ScratchFolder {
public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. The six X characters must stay at the end, since mkdtemp
    // overwrites them in place; hence the writable, null-terminated copy below.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vostrel-fuzz-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder under " + pattern);
    path_ = name.data();
  }
  ~ScratchFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor, which would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

std::string scratchFolderPath() { return scratchFolder().string(); }

std::string scratchFilePath(std::string_view name) { return (scratchFolder() / name).string(); }

PictureArchiveSet& scratchArchiveSet() {
  static PictureArchiveSet set;
  // Runs once, and the folder is set only if the initialisation succeeded. A failure is
  // remembered, so later calls throw as well.
  static const bool ready = set.initArchiveSet() && set.setArchiveGameFolder(scratchFolderPath());
  if (!ready) throw std::runtime_error("cannot make the scratch folder the archives' game folder");
  return set;
}

std::optional<std::vector<uint8_t>> readScratchFile(std::string_view name) {
  std::ifstream file(scratchFolder() / name, std::ios::binary);
  if (!file) return std::nullopt;
  // Read in blocks to the end: a byte at a time is most of some targets' time.
  std::vector<uint8_t> bytes;
  std::array<char, 16 * 1024> block;
  // The last, short block fails the read but still has a count: 20000 bytes arrive as 16384 and
  // then 3616, which are appended before the loop ends.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.insert(bytes.end(), block.data(), block.data() + file.gcount());
    if (!file) break;
  }
  if (file.bad()) return std::nullopt;
  return bytes;
}

void clearScratchFolder() {
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(scratchFolder())) {
    std::filesystem::remove_all(entry.path());
  }
}

std::string dataFileName(std::string_view baseName, std::string_view extension) {
  return std::string(baseName) + "." + std::string(extension);
}

std::span<const uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void writeScratchFile(std::string_view name, std::span<const uint8_t> bytes) {
  std::ofstream file(scratchFolder() / name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::optional<SelectedInput> splitSelector(const uint8_t* data, size_t size) {
  // The first byte may be read only after this check. A one-byte input is valid and gives an empty
  // rest, which points into the caller's data.
  if (size == 0) return std::nullopt;
  return SelectedInput{data[0], std::span<const uint8_t>(data + 1, size - 1)};
}

void restoreSmallScenario() {
  // The folders are set before the globals are copied, so every restore brings back the scratch
  // paths too.
  static const GameGlobals scenario = [] {
    kit::buildSmallScenario();
    folders().scenarioFolder = scratchFolderPath();
    folders().battleFolder = scratchFolderPath();
    return gameGlobals();
  }();
  gameGlobals() = scenario;
}

}  // namespace vostrel::fuzz
