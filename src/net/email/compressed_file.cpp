#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

#include "gfx/little_endian_fields.h"
#include "net/email/email_file_io.h"
#include "net/email/email_files.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel {

namespace {

constexpr char kCompressedTag[] = "QLMCF";
constexpr size_t kCompressedTagBytes = sizeof kCompressedTag;  // with its NUL
constexpr size_t kStoredSizeOffset = kCompressedTagBytes;
static_assert(kStoredSizeOffset + 4 == kCompressedHeaderBytes);

bool compressedTagMatches(std::span<const uint8_t> file) {
  for (size_t i = 0; i + 1 < kCompressedTagBytes; ++i) {
    if (std::toupper(file[i]) != kCompressedTag[i]) return false;
  }
  return file[kCompressedTagBytes - 1] == 0;
}

// 1 for a call that produced its bytes, else the negated code of zlib's
// failure; anything but memory or room left over means a stream zlib could
// not read.
int16_t zlibOutcome(int result) {
  switch (result) {
    case Z_OK: return 1;
    case Z_MEM_ERROR: return -6;
    case Z_BUF_ERROR: return -7;
    default: return -8;
  }
}

}  // namespace

int16_t compressContents(std::span<const uint8_t> contents, std::vector<uint8_t>& compressedFile) {
  compressedFile.clear();
  if (contents.empty()) return -2;
  // The receiving program expands no more than this, so nothing larger is sent.
  if (contents.size() > kLargestExpandedEmailFile) return -5;
  // 1.1 times the contents and 12 bytes: room for what zlib adds to
  // contents that do not compress.
  uLongf produced = static_cast<uLongf>(contents.size() + contents.size() / 10 + 12);
  compressedFile.resize(kCompressedHeaderBytes + produced);
  const int16_t outcome = zlibOutcome(
      compress(compressedFile.data() + kCompressedHeaderBytes, &produced, contents.data(), contents.size()));
  if (outcome != 1) {
    compressedFile.clear();
    return outcome;
  }
  compressedFile.resize(kCompressedHeaderBytes + produced);
  std::memcpy(compressedFile.data(), kCompressedTag, kCompressedTagBytes);
  const auto size = static_cast<uint32_t>(contents.size());
  storeU32(compressedFile, kStoredSizeOffset, size);
  return 1;
}

int16_t expandContents(std::span<const uint8_t> compressedFile, std::vector<uint8_t>& contents) {
  contents.clear();
  if (compressedFile.empty()) return -2;
  if (compressedFile.size() < kCompressedTagBytes || !compressedTagMatches(compressedFile)) return -14;
  if (compressedFile.size() < kCompressedHeaderBytes) return -15;
  // The size comes from the file: a hostile one may claim anything.
  const uint32_t storedSize = loadU32(compressedFile, kStoredSizeOffset);
  if (storedSize > kLargestExpandedEmailFile) return -5;
  contents.resize(storedSize);
  uLongf produced = storedSize;
  const std::span<const uint8_t> stream = compressedFile.subspan(kCompressedHeaderBytes);
  const int16_t outcome = zlibOutcome(uncompress(contents.data(), &produced, stream.data(), stream.size()));
  if (outcome != 1) {
    contents.clear();
    return outcome;
  }
  contents.resize(produced);
  return 1;
}

// No source of either direction is read beyond the largest compressed file:
// a save never comes near the expanded limit.
int16_t compressOrExpandFile(const std::string& source, const std::string& target, bool compressing) {
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(platform::toHostPath(source), largestCompressedEmailFile());
  if (!bytes) return platform::lastSystemError() == EFBIG ? -5 : -1;
  std::vector<uint8_t> result;
  const int16_t outcome = compressing ? compressContents(*bytes, result) : expandContents(*bytes, result);
  if (outcome != 1) return outcome;
  // Made new or not at all: an existing target is never overwritten.
  if (!platform::createWholeFile(target, result)) return static_cast<int16_t>(-emailOutputFailureCode());
  return 1;
}

}  // namespace vostrel
