/*
 * Turns a kit stamp into text and back, and loads one from a game folder. Encoding sorts the files
 * but checks nothing, so the caller must bring a version and paths that parsing accepts. Parsing
 * goes line by line, passes each file line through the size and path checks, and gives up at the
 * first departure. Loading reads the stamp file under the same size limit and hands its bytes to
 * the parser. Failures come back as an empty optional, without a reason.
 */
#include "kit/game_folder_stamp.h"

#include <algorithm>
#include <charconv>

#include "platform/files/whole_file.h"

namespace vostrel::kit {

namespace {

// Encoder and parser share these three words, so changing one makes stamps already on disk
// unreadable.
constexpr std::string_view kHeaderLine = "Vostrel kit stamp";
constexpr std::string_view kVersionWord = "version ";
constexpr std::string_view kFileWord = "file ";
// Far above what the kit writes; a stamp past them is not the kit's.
constexpr size_t kMaxStampBytes = size_t{1} << 20;
constexpr size_t kMaxFiles = 10'000;
constexpr size_t kMaxVersionLength = 64;
constexpr size_t kMaxPathLength = 1024;
// Nineteen digits always fit: the largest such number, 9,999,999,999,999,999,999, is below the
// uint64_t limit of 18,446,744,073,709,551,615.
constexpr size_t kMaxSizeDigits = 19;

// Lower case only: a version holding "A" to "F" is refused.
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool isVersion(std::string_view text) {
  return !text.empty() && text.size() <= kMaxVersionLength && std::all_of(text.begin(), text.end(), isHexDigit);
}

// A path below the folder: relative, no empty, "." or ".." part, no control
// character or backslash, so that it can never name a file outside.
bool isFolderPath(std::string_view path) {
  if (path.empty() || path.size() > kMaxPathLength) return false;
  const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters,
    // so accented names in UTF-8 would be refused without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '\\';
  });
  if (!plain) return false;
  size_t start = 0;
  while (true) {
    // Takes the path apart at each slash. "/a", "a//b" and "a/" yield an empty part at the front,
    // middle and end, and so are refused; "a/b" passes with its last part.
    const size_t end = path.find('/', start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<uint64_t> parseSize(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxSizeDigits) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  uint64_t size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return size;
}

std::optional<KitStampFile> parseFileLine(std::string_view line) {
  if (!line.starts_with(kFileWord)) return std::nullopt;
  line.remove_prefix(kFileWord.size());
  // The first space ends the size, so the path may hold spaces itself: "12 my maps/a" gives size
  // 12 and path "my maps/a".
  const size_t gap = line.find(' ');
  if (gap == std::string_view::npos) return std::nullopt;
  const std::optional<uint64_t> size = parseSize(line.substr(0, gap));
  const std::string_view path = line.substr(gap + 1);
  if (!size || !isFolderPath(path)) return std::nullopt;
  return KitStampFile{std::string(path), *size};
}

}  // namespace

std::string encodeKitStamp(const KitStamp& stamp) {
  std::vector<KitStampFile> files = stamp.files;
  // Sorts a copy with the same string comparison the parser checks by; another order here would
  // make the stamp unreadable.
  std::sort(files.begin(), files.end(), [](const KitStampFile& a, const KitStampFile& b) { return a.path < b.path; });
  std::string text = std::string(kHeaderLine) + "\n" + std::string(kVersionWord) + stamp.version + "\n";
  for (const KitStampFile& file : files) {
    text += std::string(kFileWord) + std::to_string(file.size) + " " + file.path + "\n";
  }
  return text;
}

std::optional<KitStamp> parseKitStamp(std::string_view text) {
  // The closing line feed guarantees that each search in the loop finds one, and it refuses empty
  // text and a stamp cut inside a line.
  if (text.size() > kMaxStampBytes || !text.ends_with('\n')) return std::nullopt;
  KitStamp stamp;
  size_t lineNumber = 0;
  for (size_t start = 0; start < text.size(); ++lineNumber) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (lineNumber == 0) {
      if (line != kHeaderLine) return std::nullopt;
    } else if (lineNumber == 1) {
      if (!line.starts_with(kVersionWord) || !isVersion(line.substr(kVersionWord.size()))) return std::nullopt;
      stamp.version = std::string(line.substr(kVersionWord.size()));
    } else {
      std::optional<KitStampFile> file = parseFileLine(line);
      // Names come in strict order, which also rules out a name given twice.
      if (!file || stamp.files.size() == kMaxFiles) return std::nullopt;
      if (!stamp.files.empty() && !(stamp.files.back().path < file->path)) return std::nullopt;
      stamp.files.push_back(std::move(*file));
    }
  }
  // Catches a text of the header line alone, which never reaches the version branch. A stamp that
  // lists no files is accepted.
  if (stamp.version.empty()) return std::nullopt;
  return stamp;
}

std::optional<KitStamp> readKitStamp(const std::filesystem::path& folder) {
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile((folder / kKitStampFileName).string(), kMaxStampBytes);
  if (!bytes) return std::nullopt;
  // The view is good only while the bytes live; the parser copies what it keeps into strings of
  // its own.
  return parseKitStamp(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace vostrel::kit
