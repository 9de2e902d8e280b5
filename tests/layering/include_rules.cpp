/*
 * Judges a source tree by the text of its include lines. readSourceTree loads the files, and
 * findIncludeViolations turns them into report lines, none when the rules hold. A file's path
 * gives its library and libraryOrder gives that library's layer, against which quoted includes are
 * checked. SDL and video library headers are judged by path alone, so files outside src/ answer
 * for those too. Nothing is preprocessed: an include inside a disabled #if block counts like any
 * other.
 */
#include "include_rules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

namespace vostrel::layering {

namespace {

namespace fs = std::filesystem;

// The folder under src/ that a path from the root lies in, or none outside src/.
std::optional<std::string> libraryOfPath(const std::string& path) {
  constexpr std::string_view kSource = "src/";
  if (!path.starts_with(kSource)) return std::nullopt;
  const std::string rest = path.substr(kSource.size());
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return std::nullopt;  // src/CMakeLists.txt and the like
  // "src/data/files/x.cpp" leaves "data/files/x.cpp" after the prefix, and so gives "data".
  return rest.substr(0, slash);
}

// The position of a library in the order, or none.
std::optional<size_t> layerOf(const std::string& library) {
  const std::vector<std::string>& order = libraryOrder();
  const auto found = std::find(order.begin(), order.end(), library);
  if (found == order.end()) return std::nullopt;
  // Counted from 0 at the bottom: "platform" is 0, "data" 1, "rules" 4. A larger number is a
  // higher library.
  return static_cast<size_t>(found - order.begin());
}

// The quoted includes of a text and the angle-bracket ones, each with its line.
struct Include {
  std::string target;
  bool quoted = false;
  int line = 0;
};

std::vector<Include> includesOf(const std::string& text) {
  // Static, so that the expression is compiled once. Group 1 is the opening delimiter, group 2 the
  // target; blanks may stand around the #, but a line that starts with // does not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The regular expression is slow in the sanitizer build and the tree is
    // large: only a line that names an include is worth its time.
    if (line.find("include") == std::string::npos) continue;
    std::smatch match;
    if (std::regex_search(line, match, kInclude)) {
      includes.push_back({.target = match[2].str(), .quoted = match[1].str() == "\"", .line = number});
    }
  }
  return includes;
}

// The bare prefix catches both "SDL.h" and "SDL2/SDL.h".
bool isSdlHeader(const std::string& target) { return target.starts_with("SDL"); }

bool isVideoLibraryHeader(const std::string& target) {
  return target.starts_with("libavformat/") || target.starts_with("libavcodec/") || target.starts_with("libavutil/") ||
         target.starts_with("libswscale/") || target.starts_with("libswresample/");
}

// The video libraries serve the video player and the kit's video writer alone.
bool mayUseVideoLibraries(const std::string& path) {
  // Under src/ and tools/ one folder each is let through; paths elsewhere, such as tests/, fall to
  // the last line and are free.
  if (path.starts_with("src/")) return path.starts_with("src/audio/video/");
  if (path.starts_with("tools/")) return path.starts_with("tools/kit/");
  return true;
}

std::string where(const SourceFile& file, const Include& include) {
  return file.path + ":" + std::to_string(include.line) + ": ";
}

}  // namespace

const std::vector<std::string>& libraryOrder() {
  // The position is the layer, so moving a name changes what its library may include. A new folder
  // under src/ needs an entry here, or each of its files is reported.
  static const std::vector<std::string> order = {"platform", "data",  "gfx",  "session", "rules",
                                                 "loading",  "ai",    "net",  "audio",   "ui",
                                                 "game",     "shell", "screens", "editor", "program"};
  return order;
}

std::vector<std::string> findIncludeViolations(const std::vector<SourceFile>& files) {
  std::vector<std::string> violations;
  for (const SourceFile& file : files) {
    const std::optional<std::string> library = libraryOfPath(file.path);
    // Empty for a file outside src/ as well as for an unlisted folder; only the second is a
    // violation.
    const std::optional<size_t> layer = library ? layerOf(*library) : std::nullopt;
    if (library && !layer) violations.push_back(file.path + ": the folder src/" + *library + " has no place in the order");
    for (const Include& include : includesOf(file.text)) {
      // An empty optional is unequal to "platform", so a tool or a test that includes SDL is
      // reported too.
      if (isSdlHeader(include.target) && library != "platform") {
        violations.push_back(where(file, include) + "includes " + include.target + " outside the platform layer");
      }
      if (isVideoLibraryHeader(include.target) && !mayUseVideoLibraries(file.path)) {
        violations.push_back(where(file, include) + "includes " + include.target + " outside the video player");
      }
      if (!layer || !include.quoted) continue;
      const size_t slash = include.target.find('/');
      if (slash == std::string::npos) continue;
      const std::optional<size_t> included = layerOf(include.target.substr(0, slash));
      // Equal layers pass, which allows a library its own headers. Data (1) including
      // "rules/map/hex_geometry.h" (4) is reported; a first folder that is no library has no layer
      // and passes.
      if (included && *included > *layer) {
        violations.push_back(where(file, include) + *library + " includes " + include.target + " of a library above it");
      }
    }
  }
  return violations;
}

std::vector<SourceFile> readSourceTree(const std::string& root) {
  std::vector<SourceFile> files;
  for (const char* folder : {"src", "tools", "tests", "fuzz", "bench"}) {
    const fs::path top = fs::path(root) / folder;
    if (!fs::is_directory(top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      // Paths are relative to the root with forward slashes on every platform, as the prefix tests
      // on "src/" need.
      files.push_back({.path = fs::relative(entry.path(), root).generic_string(),
                       .text = std::string(std::istreambuf_iterator<char>(in), {})});
    }
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace vostrel::layering
