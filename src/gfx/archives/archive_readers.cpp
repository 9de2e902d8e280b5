#include "gfx/archives/archive_set.h"

#include <algorithm>
#include <array>

#include "gfx/archives/scramble_tables.h"

namespace vostrel {

namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
constexpr size_t kLineScanBlockSize = 512;

struct LineExtent {
  int64_t start = 0;
  // Bytes from the start through the CR LF, or to the entry's end.
  int64_t length = 0;
  // A CR LF ended the line before the entry's last two bytes.
  bool endFound = false;
};

// Scans from the stream's position for the first CR LF, reading no byte past
// the entry's end; leaves the position anywhere in the scanned bytes.
LineExtent scanLine(ArchiveStream& stream) {
  // A scrambled entry is scanned for the stored images of CR and LF.
  const auto& stored = scrambleTables().scrambleTable;
  const uint8_t cr = stream.scrambledFlag ? stored[kCarriageReturn] : kCarriageReturn;
  const uint8_t lf = stream.scrambledFlag ? stored[kLineFeed] : kLineFeed;

  LineExtent line{.start = stream.file.tell()};
  const int64_t end = archiveStreamEnd(stream);
  std::array<uint8_t, kLineScanBlockSize> block;
  int64_t position = line.start;
  bool afterCr = false;
  while (position < end) {
    const size_t wanted = static_cast<size_t>(std::min<int64_t>(end - position, kLineScanBlockSize));
    const size_t got = stream.file.read(block.data(), wanted);
    for (size_t i = 0; i < got; ++i) {
      if (afterCr && block[i] == lf) {
        const int64_t lineEnd = position + static_cast<int64_t>(i) + 1;
        return {.start = line.start, .length = lineEnd - line.start, .endFound = lineEnd < end};
      }
      afterCr = block[i] == cr;
    }
    position += static_cast<int64_t>(got);
    if (got < wanted) break;
  }
  line.length = position - line.start;
  return line;
}

// Where a reader puts `length` bytes: a newly sized buffer of its own, or the
// caller's buffer, zeroed and cut to what it can take.
std::span<uint8_t> deliveryTarget(std::vector<uint8_t>* allocated, std::span<uint8_t> buffer, int64_t length) {
  if (allocated != nullptr) {
    allocated->assign(static_cast<size_t>(length), 0);
    return *allocated;
  }
  std::fill(buffer.begin(), buffer.end(), uint8_t{0});
  return buffer.first(std::min(buffer.size(), static_cast<size_t>(length)));
}

}  // namespace

ArchiveStream* PictureArchiveSet::textStream(int32_t stream) {
  ArchiveStream* open = requireStream(stream);
  if (open != nullptr && open->kind != kTextEntryKind) {
    setError(kArchiveErrorShortRead);
    open = nullptr;
  }
  return open;
}

ArchiveStream* PictureArchiveSet::lineStream(int32_t stream) {
  ArchiveStream* open = textStream(stream);
  if (open != nullptr && open->file.tell() >= archiveStreamEnd(*open)) {
    setError(kArchiveErrorPastEnd);
    open = nullptr;
  }
  return open;
}

int32_t PictureArchiveSet::readLine(int32_t stream, LineEnd lineEnd, std::vector<uint8_t>* allocated,
                                    std::span<uint8_t> buffer) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = lineStream(stream);
  if (open == nullptr) return kArchiveErrorPastEnd;
  const LineExtent line = scanLine(*open);
  const bool dropEnd = lineEnd == LineEnd::Drop && line.endFound;
  const std::span<uint8_t> target = deliveryTarget(allocated, buffer, line.length - (dropEnd ? 2 : 0));
  open->file.seek(line.start, platform::SeekOrigin::Begin);
  const size_t delivered = readPlain(*open, target);
  // The next call starts after the CR LF, also when the caller's buffer cut the line.
  if (dropEnd) open->file.seek(2, platform::SeekOrigin::Current);
  return static_cast<int32_t>(delivered);
}

int32_t PictureArchiveSet::readText(int32_t stream, std::vector<uint8_t>* allocated, std::span<uint8_t> buffer) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = textStream(stream);
  if (open == nullptr) return kArchiveErrorPastEnd;
  const std::span<uint8_t> target = deliveryTarget(allocated, buffer, open->size);
  open->file.seek(open->dataOffset, platform::SeekOrigin::Begin);
  return static_cast<int32_t>(readPlain(*open, target));
}

int32_t PictureArchiveSet::readArchiveLine(int32_t stream, std::vector<uint8_t>& bytes) {
  return readLine(stream, LineEnd::Drop, &bytes, {});
}

int32_t PictureArchiveSet::readArchiveLineInto(int32_t stream, std::span<uint8_t> buffer) {
  return readLine(stream, LineEnd::Drop, nullptr, buffer);
}

int32_t PictureArchiveSet::readArchiveLineWithEnd(int32_t stream, std::vector<uint8_t>& bytes) {
  return readLine(stream, LineEnd::Keep, &bytes, {});
}

int32_t PictureArchiveSet::readArchiveLineWithEndInto(int32_t stream, std::span<uint8_t> buffer) {
  return readLine(stream, LineEnd::Keep, nullptr, buffer);
}

int32_t PictureArchiveSet::readArchiveText(int32_t stream, std::vector<uint8_t>& bytes) {
  return readText(stream, &bytes, {});
}

int32_t PictureArchiveSet::readArchiveTextInto(int32_t stream, std::span<uint8_t> buffer) {
  return readText(stream, nullptr, buffer);
}

int32_t PictureArchiveSet::skipArchiveLine(int32_t stream) {
  const std::lock_guard lock(mutex_);
  ArchiveStream* open = lineStream(stream);
  if (open == nullptr) return kArchiveErrorPastEnd;
  const LineExtent line = scanLine(*open);
  open->file.seek(line.start + line.length, platform::SeekOrigin::Begin);
  return static_cast<int32_t>(line.length);
}

}  // namespace vostrel
