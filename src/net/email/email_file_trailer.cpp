#include <cstring>
#include <string_view>

#include "data/program_version.h"
#include "gfx/little_endian_fields.h"
#include "net/email/email_files.h"
#include "platform/word_xor.h"

namespace vostrel {

namespace {

constexpr std::string_view kTrailerTag = "QLM VTI File";
// The version of the program that writes the trailer; the receiver reads
// past it, so files of any version are accepted.
constexpr std::string_view kTrailerVersion = kProgramVersion;
constexpr size_t kTrailerTextBytes = 20;
constexpr size_t kTrailerVersionOffset = 20;
constexpr size_t kTrailerChecksumOffset = 40;
constexpr size_t kTrailerSizeOffset = 44;
static_assert(kTrailerSizeOffset + 8 == kEmailFileTrailerBytes);
static_assert(kTrailerTag.size() < kTrailerTextBytes && kTrailerVersion.size() < kTrailerTextBytes);
// The smallest file that can hold a compressed file's header and the
// trailer. A tournament file is first measured against its block and that
// header alone; the trailer's own test follows once the block is off.
constexpr size_t kSmallestTrailedFile = kCompressedHeaderBytes + kEmailFileTrailerBytes;
constexpr size_t kSmallestTournamentFile = kCompressedHeaderBytes + kTournamentBlockBytes;

// The tag up to its NUL: the field must hold it and end it within its 20 bytes.
bool trailerTagMatches(std::span<const uint8_t> trailer) {
  return std::memcmp(trailer.data(), kTrailerTag.data(), kTrailerTag.size()) == 0 && trailer[kTrailerTag.size()] == 0;
}

}  // namespace

HeldTournamentBlock& heldTournamentBlock() {
  static HeldTournamentBlock held;
  return held;
}

// The checksum is an exclusive or of words: it catches a file damaged on the
// way, not one changed on purpose, which anyone can stamp again.
void appendEmailFileTrailer(std::vector<uint8_t>& file) {
  const uint32_t checksum = platform::xorOfLittleEndianWords(file);
  const auto size = static_cast<uint32_t>(file.size());
  const size_t at = file.size();
  file.resize(at + kEmailFileTrailerBytes, 0);
  std::memcpy(file.data() + at, kTrailerTag.data(), kTrailerTag.size());
  std::memcpy(file.data() + at + kTrailerVersionOffset, kTrailerVersion.data(), kTrailerVersion.size());
  storeU32(file, at + kTrailerChecksumOffset, checksum);
  storeU32(file, at + kTrailerSizeOffset, size);
  HeldTournamentBlock& held = heldTournamentBlock();
  if (held.held) {
    file.insert(file.end(), held.block.bytes.begin(), held.block.bytes.end());
    held.held = false;
  }
}

int checkEmailFileTrailer(std::span<const uint8_t> file, bool tournamentName, size_t& contentsSize) {
  contentsSize = 0;
  if (tournamentName) {
    if (file.size() < kSmallestTournamentFile) return 17;
    HeldTournamentBlock& held = heldTournamentBlock();
    const std::span<const uint8_t> block = file.last(kTournamentBlockBytes);
    std::memcpy(held.block.bytes.data(), block.data(), kTournamentBlockBytes);
    held.held = true;
    file = file.first(file.size() - kTournamentBlockBytes);
  }
  if (file.size() < kSmallestTrailedFile) return 19;
  const std::span<const uint8_t> trailer = file.last(kEmailFileTrailerBytes);
  if (!trailerTagMatches(trailer)) return 21;
  const size_t size = file.size() - kEmailFileTrailerBytes;
  if (loadU32(trailer, kTrailerSizeOffset) != size) return 22;
  // See appendEmailFileTrailer: an accident shows, a forgery does not.
  const std::span<const uint8_t> contents = file.first(size);
  if ((platform::xorOfLittleEndianWords(contents) ^ loadU32(trailer, kTrailerChecksumOffset)) != 0) return 23;
  contentsSize = size;
  return 0;
}

}  // namespace vostrel
