// The ".qvr" picture archive: its directory, every entry through the entry
// streams and text readers (scrambled and checksummed entries included), and
// the writers that rewrite an archive they found.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/archive_stream.h"
#include "gfx/archives/picture_archive_format.h"

namespace {

using namespace vostrel;

constexpr std::string_view kArchiveName = "Fuzz.qvr";
// A text file the writers add to the archive, checksummed. Not scrambled:
// that would put a temporary file into the current folder, which is not ours.
constexpr std::string_view kSourceName = "Source.txt";
constexpr std::string_view kSourceText = "First line\r\nSecond line\r\n\r\nlast";
// Entries past this many are not visited; the directory read covers them all.
constexpr int16_t kVisitedEntries = 40;

// Calls `read` until it reports the entry's end. Each call moves on by a byte
// at least, so an entry of `size` bytes ends within size + 1 calls; a reader
// still going after them is stuck, and a caller reading to the end would
// never come back.
template <typename Read>
void readToEnd(int32_t size, Read read) {
  for (int64_t calls = 0; calls <= std::max(0, size); ++calls) {
    if (read() < 0) return;
  }
  std::abort();
}

void readEntryStream(PictureArchiveSet& set, int32_t stream) {
  const int32_t size = set.getArchiveStreamSize(stream);
  set.getArchiveStreamKind(stream);
  set.verifyArchiveStreamChecksum(stream);
  std::vector<uint8_t> whole(static_cast<size_t>(std::max(0, size)));
  set.readArchiveStream(stream, whole);
  std::array<uint8_t, 3> tail{};
  set.seekArchiveStream(stream, 2, kSeekBackFromEntryEnd);
  set.readArchiveStream(stream, tail);
  set.seekArchiveStream(stream, -1, kSeekFromCurrent);
  set.seekArchiveStream(stream, 7, 3);

  std::vector<uint8_t> line;
  std::array<uint8_t, 5> shortBuffer{};
  set.seekArchiveStream(stream, 0, kSeekFromEntryStart);
  readToEnd(size, [&] { return set.readArchiveLine(stream, line); });
  set.seekArchiveStream(stream, 0, kSeekFromEntryStart);
  readToEnd(size, [&] { return set.readArchiveLineWithEndInto(stream, shortBuffer); });
  set.seekArchiveStream(stream, 1, kSeekFromEntryStart);
  readToEnd(size, [&] { return set.skipArchiveLine(stream); });
  set.seekArchiveStream(stream, 0, kSeekFromEntryStart);
  set.readArchiveLineWithEnd(stream, line);
  set.readArchiveLineInto(stream, shortBuffer);
  set.readArchiveText(stream, line);
  set.readArchiveTextInto(stream, shortBuffer);
}

// Everything the directory names, through every reader; the first entry's
// checksum flag is also written back.
std::optional<std::string> visitArchive(PictureArchiveSet& set) {
  const int32_t slot = set.openArchive(kArchiveName, 0);
  if (slot < 0) return std::nullopt;
  std::optional<std::string> firstEntry;
  for (int16_t n = 0; n < kVisitedEntries; ++n) {
    const std::optional<std::string> name = set.getArchiveEntryName(slot, n);
    if (!name) break;
    if (!firstEntry) firstEntry = name;
    set.hasArchiveEntry(kArchiveName, *name);
    set.getArchiveEntrySize(kArchiveName, *name);
    set.getArchiveEntryKind(kArchiveName, *name);
    const int32_t stream = set.openArchiveEntryInSlot(slot, *name);
    if (stream < 0) continue;
    readEntryStream(set, stream);
    if (n == 0) set.setArchiveEntryChecksumFlag(stream, 1);
    set.closeArchiveStream(stream);
  }
  set.closeArchive(kArchiveName);
  return firstEntry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PictureArchiveSet& set = fuzz::scratchArchiveSet();
  set.initArchiveSet();
  fuzz::writeScratchFile(kSourceName, fuzz::asBytes(kSourceText));
  fuzz::writeScratchFile(kArchiveName, std::span(data, size));
  const std::optional<std::string> firstEntry = visitArchive(set);
  if (firstEntry) set.deleteArchiveEntry(kArchiveName, *firstEntry);
  set.addArchiveEntry(kArchiveName, fuzz::scratchFilePath(kSourceName), kTextEntryKind, 1, 0);
  visitArchive(set);
  return 0;
}
