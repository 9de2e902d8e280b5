/*
 * Turns the stamp of a game folder into text and back. Writing sorts the files by path and puts
 * down a line for each; reading takes the text apart into lines, then words, and gives up the
 * whole stamp at the first thing out of place, so a caller never gets half of one. The reader is
 * stricter than the writer: encodeKitStamp checks nothing, and a bad version, path or time put
 * into it comes to light only when the stamp is read again.
 */
#include "kit/game_folder/kit_stamp.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/files/whole_file.h"

namespace vostrel::kit {

namespace {

constexpr std::string_view kHeaderLine = "Vostrel kit stamp 2";
constexpr std::string_view kSizesOnlyHeaderLine = "Vostrel kit stamp";
constexpr std::string_view kVersionWord = "version ";
constexpr std::string_view kFileWord = "file ";
constexpr std::string_view kCheckedWord = "checked ";
constexpr std::string_view kEndLine = "end";
// Far above what the kit writes; a stamp past them is not the kit's.
constexpr size_t kMaxStampBytes = size_t{1} << 20;
constexpr size_t kMaxFiles = 10'000;
constexpr size_t kMaxVersionLength = 64;
constexpr size_t kMaxPathLength = 1024;
// Nineteen digits always fit a uint64_t. An inode may need all twenty, where the largest values no
// longer fit and std::from_chars reports the overflow.
constexpr size_t kMaxSizeDigits = 19;
constexpr size_t kMaxInodeDigits = 20;
constexpr size_t kDigestLength = 64;

// Small letters only: a digest or version in capitals is refused.
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool isHex(std::string_view text) { return std::all_of(text.begin(), text.end(), isHexDigit); }

bool isVersion(std::string_view text) { return !text.empty() && text.size() <= kMaxVersionLength && isHex(text); }

// Digits alone, so a sign, a blank or an empty word gives none. Leading zeros pass as long as the
// digit limit is kept.
std::optional<uint64_t> parseNumber(std::string_view digits, size_t maxDigits = kMaxSizeDigits) {
  if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  uint64_t size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return size;
}

// The first word of `line` and the rest after the blank that ends it; none
// without a blank.
std::optional<std::string_view> takeWord(std::string_view& line) {
  // Two blanks in a row give an empty word, which the callers' number and digest checks then
  // refuse.
  const size_t gap = line.find(' ');
  if (gap == std::string_view::npos) return std::nullopt;
  const std::string_view word = line.substr(0, gap);
  line.remove_prefix(gap + 1);
  return word;
}

// "file SIZE DIGEST PATH", or "file SIZE PATH" in a stamp of sizes only.
std::optional<KitStampFile> parseFileLine(std::string_view line, bool withDigests) {
  if (!line.starts_with(kFileWord)) return std::nullopt;
  line.remove_prefix(kFileWord.size());
  const std::optional<std::string_view> sizeWord = takeWord(line);
  const std::optional<uint64_t> size = sizeWord ? parseNumber(*sizeWord) : std::nullopt;
  if (!size) return std::nullopt;
  KitStampFile file{{}, *size, {}, {}};
  if (withDigests) {
    const std::optional<std::string_view> digest = takeWord(line);
    if (!digest || digest->size() != kDigestLength || !isHex(*digest)) return std::nullopt;
    file.digest = std::string(*digest);
  }
  // What is left after the words is the path, blanks included: "file 12 docs/read me.txt" in a
  // stamp of sizes only gives size 12 and "docs/read me.txt".
  if (!isKitFilePath(line)) return std::nullopt;
  file.path = std::string(line);
  return file;
}

// "checked INODE CHANGED WRITTEN", for a file of `size` bytes.
std::optional<platform::FileIdentity> parseCheckedLine(std::string_view line, uint64_t size) {
  if (!line.starts_with(kCheckedWord)) return std::nullopt;
  line.remove_prefix(kCheckedWord.size());
  const std::optional<std::string_view> inodeWord = takeWord(line);
  const std::optional<std::string_view> changedWord = takeWord(line);
  if (!inodeWord || !changedWord) return std::nullopt;
  const std::optional<uint64_t> inode = parseNumber(*inodeWord, kMaxInodeDigits);
  const std::optional<uint64_t> changed = parseNumber(*changedWord);
  // The last number is the whole rest of the line, so a fourth word brings in a blank and fails
  // here.
  const std::optional<uint64_t> written = parseNumber(line);
  // Nineteen digits can still exceed a signed 64-bit time: 9999999999999999999 parses but lies
  // above 9223372036854775807, and the casts below would turn it negative.
  constexpr auto kLatestTime = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (!inode || !changed || !written || *changed > kLatestTime || *written > kLatestTime) return std::nullopt;
  // The size is not on this line; it comes from the file's own line, so that the identity can be
  // compared whole with one taken from the disk.
  return platform::FileIdentity{.inode = *inode,
                                .size = size,
                                .changeNanoseconds = static_cast<int64_t>(*changed),
                                .writeNanoseconds = static_cast<int64_t>(*written)};
}

// The text must end in a line feed. Without one, find gives npos, end + 1 wraps round to 0 and the
// loop starts over without end. Empty lines are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool isKitFilePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxPathLength) return false;
  const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
    // Where char is signed, bytes of 0x80 and above would be negative and count as control
    // characters; the cast lets names in UTF-8 through.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '\\';
  });
  if (!plain) return false;
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
    // A leading '/' makes the first part empty and a trailing one the last, so absolute paths and
    // folder names fail here too.
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::string encodeKitStamp(const KitStamp& stamp) {
  std::vector<KitStampFile> files = stamp.files;
  // parseKitStamp refuses files out of order, so this must compare paths as it does.
  std::sort(files.begin(), files.end(), [](const KitStampFile& a, const KitStampFile& b) { return a.path < b.path; });
  std::string text = std::string(kHeaderLine) + "\n" + std::string(kVersionWord) + stamp.version + "\n";
  for (const KitStampFile& file : files) {
    text += std::string(kFileWord) + std::to_string(file.size) + " " + file.digest + " " + file.path + "\n";
    if (file.checked) {
      // Times must not be negative: parseNumber refuses the minus sign, and the whole stamp with
      // it. FolderFile::identityToRecord holds back newly seen identities with such times.
      text += std::string(kCheckedWord) + std::to_string(file.checked->inode) + " " +
              std::to_string(file.checked->changeNanoseconds) + " " + std::to_string(file.checked->writeNanoseconds) +
              "\n";
    }
  }
  return text + std::string(kEndLine) + "\n";
}

std::optional<KitStamp> parseKitStamp(std::string_view text) {
  // The line feed asked for here is what linesOf relies on, and it also makes sure there is a
  // first line to look at.
  if (text.size() > kMaxStampBytes || !text.ends_with('\n')) return std::nullopt;
  std::vector<std::string_view> lines = linesOf(text);
  const bool withDigests = lines.front() == kHeaderLine;
  if (!withDigests && lines.front() != kSizesOnlyHeaderLine) return std::nullopt;
  // Only the digests' form ends with its own line; the older one ended with its last file.
  if (withDigests) {
    if (lines.back() != kEndLine) return std::nullopt;
    lines.pop_back();
  }
  // The header and version are required, but files are not: a stamp without any is valid.
  if (lines.size() < 2) return std::nullopt;
  const std::string_view versionLine = lines[1];
  if (!versionLine.starts_with(kVersionWord) || !isVersion(versionLine.substr(kVersionWord.size()))) {
    return std::nullopt;
  }
  KitStamp stamp{std::string(versionLine.substr(kVersionWord.size())), {}};
  for (size_t i = 2; i < lines.size(); ++i) {
    // An identity follows its file's line, once.
    if (withDigests && lines[i].starts_with(kCheckedWord)) {
      // Refuses an identity before any file, or a second one for the same file. In a stamp of
      // sizes only, such a line goes to parseFileLine, which refuses it.
      if (stamp.files.empty() || stamp.files.back().checked) return std::nullopt;
      stamp.files.back().checked = parseCheckedLine(lines[i], stamp.files.back().size);
      if (!stamp.files.back().checked) return std::nullopt;
      continue;
    }
    std::optional<KitStampFile> file = parseFileLine(lines[i], withDigests);
    // Names come in strict order, which also rules out a name given twice.
    if (!file || stamp.files.size() == kMaxFiles) return std::nullopt;
    if (!stamp.files.empty() && !(stamp.files.back().path < file->path)) return std::nullopt;
    stamp.files.push_back(std::move(*file));
  }
  return stamp;
}

std::optional<KitStamp> readKitStamp(const std::filesystem::path& folder) {
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile((folder / kKitStampFileName).string(), kMaxStampBytes, platform::Links::refuse);
  if (!bytes) return std::nullopt;
  // The parser works on views into these bytes, but the stamp it returns holds its own strings and
  // outlives them.
  return parseKitStamp(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace vostrel::kit
