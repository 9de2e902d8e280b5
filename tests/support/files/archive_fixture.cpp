/*
 * Helpers for archive tests: they build archives either byte by byte or through the archive set,
 * and read entries back as text. The fixture initialises its set on construction and writes source
 * files into its own folder, while the set is given bare file names.
 */
#include "support/files/archive_fixture.h"

namespace vostrel::test {

// The old folder is saved before the change. If the change throws, the destructor does not run and
// the current folder is still the old one.
CurrentFolderSwitch::CurrentFolderSwitch(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

CurrentFolderSwitch::~CurrentFolderSwitch() { std::filesystem::current_path(previous_); }

// Nothing is checked or corrected, so a header may disagree with the directory and data that
// follow it.
std::string rawArchive(const ArchiveHeader& header, const std::vector<ArchiveEntry>& directory,
                       std::string_view data) {
  std::string bytes;
  const ArchiveHeaderBytes headerBytes = encodeArchiveHeader(header);
  bytes.append(headerBytes.begin(), headerBytes.end());
  for (const ArchiveEntry& entry : directory) {
    const ArchiveEntryBytes record = encodeArchiveEntry(entry);
    bytes.append(record.begin(), record.end());
  }
  bytes.append(data);
  return bytes;
}

// The view borrows the vector's bytes and must not outlive them.
std::string_view asText(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

int32_t readLittleEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // The cast to uint8_t stops sign extension: bytes 01 02 00 00 give 513. Reading past the end
  // throws through at().
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(at + i))) << (8 * i);
  return static_cast<int32_t>(value);
}

ArchiveTest::ArchiveTest() { set_.initArchiveSet(); }

std::string ArchiveTest::writeFile(std::string_view name, std::string_view bytes) const {
  folder_.writeFile(name, bytes);
  return std::string(name);
}

std::string ArchiveTest::fileBytes(std::string_view name) const { return readWholeFile(folder_.path() / name); }

void ArchiveTest::makeArchive(std::string_view archiveName, const std::vector<EntrySource>& sources) {
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(set_.createArchiveFile(archiveName));
  for (const EntrySource& source : sources) {
    writeFile(source.fileName, source.bytes);
    ASSERT_TRUE(set_.addArchiveEntry(archiveName, source.fileName, source.kind, source.checksumFlag,
                                     source.scrambledFlag))
        << source.fileName << ": error " << set_.getArchiveError();
  }
}

std::string ArchiveTest::readEntry(std::string_view archiveName, std::string_view entryName) {
  const int32_t stream = set_.openArchiveEntry(archiveName, entryName);
  if (stream < 0) return "<open failed " + std::to_string(set_.getArchiveError()) + ">";
  std::vector<uint8_t> bytes(static_cast<size_t>(set_.getArchiveStreamSize(stream)));
  const int32_t got = set_.readArchiveStream(stream, bytes);
  // Closed before the length is checked, so a short read does not leave the stream open.
  set_.closeArchiveStream(stream);
  if (got != static_cast<int32_t>(bytes.size())) return "<read failed " + std::to_string(got) + ">";
  return std::string(asText(bytes));
}

}  // namespace vostrel::test
