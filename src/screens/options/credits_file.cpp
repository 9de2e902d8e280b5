#include "screens/options/credits_file.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "platform/files/file.h"
#include "platform/files/host_path.h"

namespace vostrel {

namespace {

constexpr size_t kCreditsReadChunk = 4096;

// One line as it is read: the kept characters, and whether a NUL or the
// length has already ended its text.
struct CreditsLine {
  std::string text;
  bool textEnded = false;
  bool anyByte = false;

  void add(char byte) {
    anyByte = true;
    if (textEnded) return;
    if (byte == '\0') {
      textEnded = true;
      return;
    }
    // One character more than is kept, so that a CR just past the cut is
    // still seen as the line end it is.
    if (text.size() > kCreditsLineCharacters) return;
    text += byte;
  }

  std::string_view finished() {
    if (text.ends_with('\r')) text.pop_back();
    if (text.size() > kCreditsLineCharacters) text.resize(kCreditsLineCharacters);
    return text;
  }

  void clear() { *this = CreditsLine{}; }
};

}  // namespace

std::string creditsFilePath() {
  return platform::joinProgramPath(platform::joinProgramPath(folders().programFolder, "Manuals"), "CreditsData.cdt");
}

bool readCreditsLines(const std::string& path, const std::function<bool(std::string_view line)>& take) {
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return false;
  std::array<char, kCreditsReadChunk> chunk{};
  CreditsLine line;
  int64_t left = kLongestCreditsFile;
  while (left > 0) {
    const size_t wanted = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(chunk.size())));
    const size_t got = file.read(chunk.data(), wanted);
    if (got == 0) break;
    left -= static_cast<int64_t>(got);
    for (size_t index = 0; index < got; ++index) {
      if (chunk[index] != '\n') {
        line.add(chunk[index]);
        continue;
      }
      if (!take(line.finished())) return true;
      line.clear();
    }
  }
  if (line.anyByte) take(line.finished());
  return true;
}

}  // namespace vostrel
