// The ".qvr" picture archive: its directory, every entry through the entry
// streams and text readers (scrambled and checksummed entries included), and
// every writer on the archive the input describes: an add, a replace, a
// delete, createArchiveFile and a checksum flag change. After each writer
// call the archive file is read back on its own and compared with what it
// held before; a writer that breaks what it must keep traps.
//
// Input: the control bytes of harness/fuzz_inputs.h (ArchiveControls), then the archive.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/archives/archive_image.h"
#include "gfx/archives/archive_set.h"
#include "gfx/archives/archive_stream.h"
#include "gfx/archives/picture_archive_format.h"
#include "harness/fuzz_inputs.h"
#include "harness/fuzz_support.h"
#include "platform/files/host_path.h"

namespace {

using namespace vostrel;
using Bytes = std::vector<uint8_t>;

constexpr std::string_view kArchiveName = "Fuzz.qvr";
// The same archive named in other letter cases, as callers may name it.
constexpr std::string_view kArchiveNameOtherCase = "fUZZ.QVR";
// The archive createArchiveFile makes anew.
constexpr std::string_view kCreatedName = "Created.qvr";
// The file the add takes in, and the entry name the delete may ask for in vain.
constexpr std::string_view kAddedName = "Added.txt";
constexpr std::string_view kMissingEntryName = "Missing.bmp";
// Entries past this many are not visited; the directory read covers them all.
constexpr int16_t kVisitedEntries = 40;

constexpr auto kRecordSize = static_cast<int64_t>(kArchiveEntryRecordSize);
constexpr size_t kEntryCountOffset = 20;
constexpr size_t kFileSizeOffset = 24;
constexpr size_t kSecondNameOffset = 256;

// --- Checks -----------------------------------------------------------------

[[noreturn]] void violated(const char* what) {
  std::fprintf(stderr, "picture archive writer check failed: %s\n", what);
  std::fflush(stderr);
  __builtin_trap();
}

void require(bool holds, const char* what) {
  if (!holds) violated(what);
}

// The checks' own reading of the format, apart from the code they check.
char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

int32_t loadLittleEndian32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                              static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// The exclusive or of the bytes as little-endian 32-bit words, a short last
// word filled up with zero bytes.
uint32_t xorChecksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  for (size_t k = 0; k < bytes.size(); ++k) sum ^= static_cast<uint32_t>(bytes[k]) << (8 * (k % 4));
  return sum;
}

// The file name of a source path, as the writers name its entry.
std::string_view lastComponent(std::string_view path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

Bytes archiveFile() {
  std::optional<Bytes> bytes = fuzz::readScratchFile(kArchiveName);
  require(bytes.has_value(), "the archive file is gone");
  return *bytes;
}

std::optional<ArchiveImage> decoded(std::span<const uint8_t> file) {
  int32_t error = 0;
  return decodeArchiveFile(file, error);
}

// Every record the header counts, decoded from the file's bytes; none when
// one is missing or has a name without its end.
std::optional<std::vector<ArchiveEntry>> recordsOf(std::span<const uint8_t> file) {
  if (file.size() < kArchiveHeaderSize) return std::nullopt;
  const int32_t count = loadLittleEndian32(file, kEntryCountOffset);
  if (count < 0 || archiveDirectoryEnd(count) > static_cast<int64_t>(file.size())) return std::nullopt;
  std::vector<ArchiveEntry> records(static_cast<size_t>(count));
  for (size_t k = 0; k < records.size(); ++k) {
    const auto record = file.subspan(static_cast<size_t>(archiveDirectoryEnd(static_cast<int64_t>(k))))
                            .first<kArchiveEntryRecordSize>();
    if (!decodeArchiveEntry(record, records[k])) return std::nullopt;
  }
  return records;
}

// The writers write whole files through a temporary file beside them, which
// must be gone after every call, whether it succeeded or not. Nothing else
// removes a file during an input, so one look at its end covers every call;
// it empties the scratch folder for the next input.
void requireNoTemporaryFilesAndClear() {
  for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(fuzz::scratchFolder())) {
    const std::string name = file.path().filename().string();
    require(!(name.starts_with(".") && name.ends_with(".tmp")), "a writer left its temporary file behind");
    std::filesystem::remove(file.path());
  }
}

// What a written archive holds in every case: a decodable image whose header
// size is the file's length.
ArchiveImage requireWrittenImage(std::span<const uint8_t> file, const char* what) {
  std::optional<ArchiveImage> image = decoded(file);
  require(image.has_value(), what);
  require(loadLittleEndian32(file, kFileSizeOffset) == static_cast<int64_t>(file.size()),
          "the header's file size is not the file's length");
  require(loadLittleEndian32(file, kEntryCountOffset) == static_cast<int64_t>(image->directory.size()),
          "the header's entry count is not the directory's");
  return *std::move(image);
}

// Entry j of `before` is entry `now` of `after` with its names, kind, flags,
// checksum and stored bytes, its data moved by `shift`.
void requireKept(const ArchiveImage& before, size_t j, const ArchiveImage& after, size_t now, int64_t shift) {
  const ArchiveEntry& was = before.directory[j];
  const ArchiveEntry& is = after.directory[now];
  require(is.entryName == was.entryName && is.secondName == was.secondName, "another entry's names changed");
  require(is.kind == was.kind && is.size == was.size && is.checksum == was.checksum,
          "another entry's record changed");
  require(is.checksumFlag == was.checksumFlag && is.scrambledFlag == was.scrambledFlag,
          "another entry's flags changed");
  require(static_cast<int64_t>(is.dataOffset) == was.dataOffset + shift,
          "another entry's data moved by a wrong distance");
  const std::span<const uint8_t> wasBytes = storedEntryBytes(before, j);
  const std::span<const uint8_t> isBytes = storedEntryBytes(after, now);
  require(std::equal(wasBytes.begin(), wasBytes.end(), isBytes.begin(), isBytes.end()),
          "another entry's stored bytes changed");
}

// --- The files the writers take in -----------------------------------------

struct SourceFile {
  std::string path;
  Bytes plain;
  int32_t kind = kTextEntryKind;
  uint8_t checksumFlag = 0;
  uint8_t scrambledFlag = 0;
};

// Text-like bytes (lines ending in CR LF) of the given length.
Bytes sourceBytes(size_t length, char tag) {
  Bytes bytes;
  bytes.reserve(length);
  for (int line = 0; bytes.size() < length; ++line) {
    const std::string text = std::string("Line ") + tag + std::to_string(line) + "\r\n";
    for (const char c : text) {
      if (bytes.size() == length) break;
      bytes.push_back(static_cast<uint8_t>(c));
    }
  }
  return bytes;
}

// Gives every record whose second name is a single plain name the path of
// that name in the scratch folder. Returns those the replace may take: not
// the archive's own names and no hidden file.
std::vector<std::string> secondNamesInScratchFolder(Bytes& archive) {
  std::vector<std::string> paths;
  if (archive.size() < kArchiveHeaderSize) return paths;
  const int64_t counted = std::max(0, loadLittleEndian32(archive, kEntryCountOffset));
  const int64_t inFile = static_cast<int64_t>(archive.size() - kArchiveHeaderSize) / kRecordSize;
  const std::string folder = fuzz::scratchFolderPath() + "/";
  for (int64_t k = 0; k < std::min(counted, inFile); ++k) {
    uint8_t* field = archive.data() + archiveDirectoryEnd(k) + kSecondNameOffset;
    const void* end = std::memchr(field, '\0', kArchiveEntryNameSize);
    if (end == nullptr) continue;
    const std::string name(reinterpret_cast<const char*>(field), static_cast<const uint8_t*>(end) - field);
    const std::string path = folder + name;
    if (!platform::isSingleComponentName(name) || !fitsArchiveNameField(path)) continue;
    std::fill_n(field, kArchiveEntryNameSize, uint8_t{0});
    std::copy(path.begin(), path.end(), field);
    if (!name.starts_with(".") && !sameName(name, kArchiveName) && !sameName(name, kCreatedName)) {
      paths.push_back(path);
    }
  }
  return paths;
}

// --- Readers ------------------------------------------------------------------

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

// Everything the directory names, through every reader.
void visitArchive(PictureArchiveSet& set) {
  const int32_t slot = set.openArchive(kArchiveName, 0);
  if (slot < 0) return;
  for (int16_t n = 0; n < kVisitedEntries; ++n) {
    const std::optional<std::string> name = set.getArchiveEntryName(slot, n);
    if (!name) break;
    set.hasArchiveEntry(kArchiveName, *name);
    set.getArchiveEntrySize(kArchiveName, *name);
    set.getArchiveEntryKind(kArchiveName, *name);
    const int32_t stream = set.openArchiveEntryInSlot(slot, *name);
    if (stream < 0) continue;
    readEntryStream(set, stream);
    set.closeArchiveStream(stream);
  }
  set.closeArchive(kArchiveName);
}

// The entry at `at` reads back through the set's streams as `source`'s plain
// bytes, when an entry stream can reach it: the first entry of its name.
void requireReadsBack(PictureArchiveSet& set, const ArchiveImage& image, size_t at, const SourceFile& source) {
  const int32_t slot = set.openArchive(kArchiveName, 0);
  require(slot >= 0, "the rewritten archive does not open");
  const std::string& name = image.directory[at].entryName;
  const auto first = std::find_if(image.directory.begin(), image.directory.end(),
                                  [&](const ArchiveEntry& entry) { return sameName(entry.entryName, name); });
  if (first - image.directory.begin() == static_cast<std::ptrdiff_t>(at)) {
    const int32_t stream = set.openArchiveEntry(kArchiveName, name);
    require(stream >= 0, "the written entry does not open");
    require(set.getArchiveStreamSize(stream) == static_cast<int64_t>(source.plain.size()),
            "the written entry's stream has the wrong size");
    require(set.getArchiveStreamKind(stream) == source.kind, "the written entry's stream has the wrong kind");
    Bytes back(source.plain.size());
    require(set.readArchiveStream(stream, back) == static_cast<int64_t>(back.size()) && back == source.plain,
            "the written entry does not read back as its source");
    require(set.verifyArchiveStreamChecksum(stream), "the written entry does not check");
    set.closeArchiveStream(stream);
  }
  set.closeArchiveSlot(slot);
}

// --- Writers --------------------------------------------------------------------

// Each writer takes the archive file's bytes before the call and returns them after it.
Bytes addOrReplace(PictureArchiveSet& set, const SourceFile& source, const Bytes& before) {
  const std::optional<ArchiveImage> old = decoded(before);
  const bool accepted =
      set.addArchiveEntry(kArchiveName, source.path, source.kind, source.checksumFlag, source.scrambledFlag);
  Bytes after = archiveFile();
  if (!accepted) {
    require(after == before, "a refused add or replace changed the archive");
    require(!old || !fitsArchiveNameField(source.path), "an add or replace was refused on an archive it can rewrite");
    return after;
  }
  require(old.has_value(), "an add or replace rewrote an archive that does not decode");
  const ArchiveImage now = requireWrittenImage(after, "an add or replace wrote an archive that does not decode");

  // The last entry made from the same source is replaced; with none, the file is added.
  const size_t count = old->directory.size();
  std::optional<size_t> replaced;
  for (size_t k = count; k-- > 0;) {
    if (sameName(old->directory[k].secondName, source.path)) {
      replaced = k;
      break;
    }
  }
  const size_t at = replaced.value_or(count);
  require(now.directory.size() == count + (replaced ? 0 : 1), "an add or replace left a wrong entry count");

  const ArchiveEntry& entry = now.directory[at];
  require(entry.entryName == lastComponent(source.path) && entry.secondName == source.path,
          "the written entry's names are not its source's");
  require(entry.kind == source.kind && entry.checksumFlag == source.checksumFlag &&
              entry.scrambledFlag == source.scrambledFlag,
          "the written entry's kind or flags are not those asked for");
  require(entry.size == static_cast<int64_t>(source.plain.size()), "the written entry's size is not its source's");
  const std::span<const uint8_t> stored = storedEntryBytes(now, at);
  require(entry.checksum == xorChecksum(stored), "the written entry's checksum is not that of its stored bytes");
  require(source.scrambledFlag || std::equal(stored.begin(), stored.end(), source.plain.begin(), source.plain.end()),
          "a plain entry is not stored as its source");
  require(plainEntryBytes(now, at) == source.plain, "the written entry does not unscramble to its source");

  const int64_t oldSize = replaced ? old->directory[at].size : 0;
  const int64_t change = static_cast<int64_t>(stored.size()) - oldSize;
  Bytes data = old->data;
  if (replaced) {
    require(entry.dataOffset == old->directory[at].dataOffset, "the replaced entry moved");
    for (size_t j = 0; j < count; ++j) {
      if (j != at) requireKept(*old, j, now, j, j < at ? 0 : change);
    }
    const auto start =
        data.begin() + (old->directory[at].dataOffset - archiveDirectoryEnd(static_cast<int64_t>(count)));
    data.insert(data.erase(start, start + oldSize), stored.begin(), stored.end());
  } else {
    require(entry.dataOffset == static_cast<int64_t>(before.size()) + kRecordSize,
            "the added entry's data is not at the old end");
    for (size_t j = 0; j < count; ++j) requireKept(*old, j, now, j, kRecordSize);
    data.insert(data.end(), stored.begin(), stored.end());
  }
  require(now.data == data, "bytes outside the written entry changed");
  require(static_cast<int64_t>(after.size()) ==
              static_cast<int64_t>(before.size()) + (replaced ? 0 : kRecordSize) + change,
          "an add or replace gave the archive a wrong length");
  requireReadsBack(set, now, at, source);
  return after;
}

Bytes deleteEntry(PictureArchiveSet& set, std::string_view entryName, const Bytes& before) {
  const std::optional<ArchiveImage> old = decoded(before);
  std::optional<size_t> removed;
  for (size_t k = old ? old->directory.size() : 0; k-- > 0;) {
    if (sameName(old->directory[k].entryName, entryName)) {
      removed = k;
      break;
    }
  }
  const bool accepted = set.deleteArchiveEntry(kArchiveName, entryName);
  Bytes after = archiveFile();
  if (!accepted) {
    require(after == before, "a refused delete changed the archive");
    require(!removed, "a delete was refused on an archive it can rewrite");
    return after;
  }
  require(old.has_value(), "a delete rewrote an archive that does not decode");
  require(removed.has_value(), "a delete removed an entry of a name the archive does not hold");
  const ArchiveImage now = requireWrittenImage(after, "a delete wrote an archive that does not decode");
  const size_t at = *removed;
  const int64_t size = old->directory[at].size;
  require(now.directory.size() + 1 == old->directory.size(), "a delete left a wrong entry count");
  for (size_t j = 0; j < old->directory.size(); ++j) {
    if (j < at) requireKept(*old, j, now, j, -kRecordSize);
    if (j > at) requireKept(*old, j, now, j - 1, -kRecordSize - size);
  }
  Bytes data = old->data;
  const auto start =
      data.begin() + (old->directory[at].dataOffset - archiveDirectoryEnd(static_cast<int64_t>(old->directory.size())));
  data.erase(start, start + size);
  require(now.data == data, "a delete changed bytes outside the deleted entry");
  require(static_cast<int64_t>(after.size()) == static_cast<int64_t>(before.size()) - kRecordSize - size,
          "a delete gave the archive a wrong length");
  return after;
}

void createArchives(PictureArchiveSet& set, const Bytes& before) {
  require(!set.createArchiveFile(kArchiveName) && !set.createArchiveFile(kArchiveNameOtherCase),
          "createArchiveFile took the name of an existing archive");
  require(archiveFile() == before, "createArchiveFile changed an existing archive");
  require(set.createArchiveFile(kCreatedName), "createArchiveFile failed on a new name");
  const std::optional<Bytes> created = fuzz::readScratchFile(kCreatedName);
  require(created.has_value() && created->size() == kArchiveHeaderSize, "a new archive is not a header alone");
  const ArchiveImage image = requireWrittenImage(*created, "a new archive does not decode");
  require(image.directory.empty() && image.data.empty(), "a new archive is not empty");
}

// Writes the checksum flag of one entry, chosen by name from the open archive.
void changeChecksumFlag(PictureArchiveSet& set, const fuzz::ArchiveControls& controls, const Bytes& before) {
  const int32_t slot = set.openArchive(kArchiveName, 0);
  if (slot < 0) return;
  int16_t count = 0;
  while (count < INT16_MAX && set.getArchiveEntryName(slot, count)) ++count;
  const std::optional<std::string> name =
      count > 0 ? set.getArchiveEntryName(slot, static_cast<int16_t>(controls.flagChoice % count)) : std::nullopt;
  const int32_t stream = name ? set.openArchiveEntryInSlot(slot, *name) : -1;
  if (stream < 0) {
    set.closeArchiveSlot(slot);
    return;
  }
  // The writers refuse an archive that is open in the set.
  require(!set.deleteArchiveEntry(kArchiveName, *name) && archiveFile() == before,
          "a writer rewrote an archive that is open");

  const std::optional<std::vector<ArchiveEntry>> records = recordsOf(before);
  require(records.has_value(), "an archive opened whose directory does not decode");
  // The stream's entry is the first of its name; its own record is the one written.
  const auto opened = std::find_if(records->begin(), records->end(),
                                   [&](const ArchiveEntry& entry) { return sameName(entry.entryName, *name); });
  require(opened != records->end(), "an entry opened that the directory does not hold");
  const auto written = static_cast<size_t>(opened - records->begin());
  const int64_t end = static_cast<int64_t>(opened->dataOffset) + opened->size;
  const bool checks = opened->dataOffset >= 0 && opened->size >= 0 && end <= static_cast<int64_t>(before.size()) &&
                      xorChecksum(std::span(before).subspan(static_cast<size_t>(opened->dataOffset),
                                                            static_cast<size_t>(opened->size))) == opened->checksum;

  const uint8_t flag = (controls.flags & fuzz::kArchiveSetChecksumFlag) != 0 ? 1 : 0;
  const bool accepted = set.setArchiveEntryChecksumFlag(stream, flag);
  set.closeArchiveSlot(slot);
  const Bytes after = archiveFile();
  if (!accepted) {
    require(after == before, "a refused checksum flag change changed the archive");
    require(flag && !checks, "a checksum flag change was refused on an entry that checks");
    return;
  }
  require(!flag || checks, "a checksum flag was set on an entry that does not check");
  require(after.size() == before.size(), "a checksum flag change changed the archive's length");
  const auto recordStart = static_cast<size_t>(archiveDirectoryEnd(static_cast<int64_t>(written)));
  const size_t recordEnd = recordStart + kArchiveEntryRecordSize;
  require(std::equal(before.begin(), before.begin() + recordStart, after.begin()) &&
              std::equal(before.begin() + recordEnd, before.end(), after.begin() + recordEnd),
          "a checksum flag change wrote outside its record");
  ArchiveEntry record;
  require(decodeArchiveEntry(std::span(after).subspan(recordStart).first<kArchiveEntryRecordSize>(), record),
          "a checksum flag change wrote a record that does not decode");
  const ArchiveEntry& was = (*records)[written];
  require(record.entryName == was.entryName && record.secondName == was.secondName,
          "a checksum flag change changed the record's names");
  require(record.dataOffset == opened->dataOffset && record.size == opened->size && record.kind == opened->kind &&
              record.checksum == opened->checksum && record.scrambledFlag == opened->scrambledFlag &&
              record.checksumFlag == flag,
          "a checksum flag change wrote other facts than the stream's");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratchArchiveSet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PictureArchiveSet& set = fuzz::scratchArchiveSet();
  set.initArchiveSet();
  const fuzz::ArchiveControls controls = fuzz::decodeArchiveControls(data, size);
  const size_t controlBytes = std::min(size, fuzz::kArchiveControlBytes);
  Bytes archive(data + controlBytes, data + size);
  if ((controls.fixes & fuzz::kArchiveFixFileSize) != 0 && archive.size() >= kArchiveHeaderSize) {
    const auto length = static_cast<uint32_t>(archive.size());
    for (size_t k = 0; k < 4; ++k) archive[kFileSizeOffset + k] = static_cast<uint8_t>(length >> (8 * k));
  }
  const std::vector<std::string> replaceable = secondNamesInScratchFolder(archive);
  fuzz::writeScratchFile(kArchiveName, archive);
  visitArchive(set);

  const SourceFile added{
      .path = fuzz::scratchFilePath(kAddedName),
      .plain = sourceBytes(fuzz::archiveSourceLength(controls.addLength), 'a'),
      .kind = (controls.flags & fuzz::kArchiveAddAsText) != 0 ? kTextEntryKind : 0,
      .checksumFlag = static_cast<uint8_t>((controls.flags & fuzz::kArchiveAddChecksummed) != 0),
      .scrambledFlag = static_cast<uint8_t>((controls.flags & fuzz::kArchiveAddScrambled) != 0),
  };
  fuzz::writeScratchFile(kAddedName, added.plain);
  Bytes file = addOrReplace(set, added, archive);

  const SourceFile replacement{
      .path = replaceable.empty() ? added.path : replaceable[controls.replaceChoice % replaceable.size()],
      .plain = sourceBytes(fuzz::archiveSourceLength(controls.replaceLength), 'r'),
      .kind = kTextEntryKind,
      .checksumFlag = static_cast<uint8_t>((controls.flags & fuzz::kArchiveReplaceChecksummed) != 0),
      .scrambledFlag = static_cast<uint8_t>((controls.flags & fuzz::kArchiveReplaceScrambled) != 0),
  };
  fuzz::writeScratchFile(lastComponent(replacement.path), replacement.plain);
  file = addOrReplace(set, replacement, file);

  const std::optional<ArchiveImage> current = decoded(file);
  const size_t entries = current ? current->directory.size() : 0;
  const size_t chosen = controls.deleteChoice % (entries + 1);
  file = deleteEntry(set, chosen < entries ? std::string_view(current->directory[chosen].entryName) : kMissingEntryName,
                     file);

  if ((controls.flags & fuzz::kArchiveCreate) != 0) createArchives(set, file);
  changeChecksumFlag(set, controls, file);
  if ((controls.flags & fuzz::kArchiveReadAfterWriting) != 0) visitArchive(set);
  requireNoTemporaryFilesAndClear();
  return 0;
}
