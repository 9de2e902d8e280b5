#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_system.h"

#include "gfx/archives/archive_image.h"
#include "gfx/archives/archive_slot.h"
#include "gfx/archives/archive_stream.h"

namespace vostrel {

// Paths are built as folder, backslash, name within this many characters.
inline constexpr size_t kMaxArchivePathLength = platform::kMaxPathLength;

// The picture archives open at a time and the entry streams that read them.
// Archives are opened by name from the game folder; archive and entry names
// are compared without regard to case. Failures leave a code in the last
// error (see picture_archive_format.h); a successful call does not clear it.
//
// The render thread loads pictures while the game thread opens and closes
// archives, so every operation holds the set's lock.
class PictureArchiveSet {
public:
  // Takes the current folder as the saved and the game folder.
  PictureArchiveSet();
  ~PictureArchiveSet();
  PictureArchiveSet(const PictureArchiveSet&) = delete;
  PictureArchiveSet& operator=(const PictureArchiveSet&) = delete;

  // Closes whatever is open, marks the set initialised and clears the error.
  bool initArchiveSet();
  // Closes every archive and stream; openArchive then refuses until initArchiveSet.
  bool shutDownArchiveSet();
  int32_t getArchiveError() const;
  // The record number (from 1) of a short directory read, else 0.
  int32_t getArchiveErrorDetail() const;

  // --- Archives -----------------------------------------------------------

  // The slot (0 to 15, or 0 to 16 with the extra slot) of the newly opened
  // archive, or -1. An empty name fails without touching the last error.
  int32_t openArchive(std::string_view archiveName, uint8_t useExtraSlot);
  bool closeArchive(std::string_view archiveName);
  // Closes the slot's streams and frees its directory; false for a slot number out of range.
  bool closeArchiveSlot(int32_t slot);
  int32_t findArchive(std::string_view archiveName);
  // Matches the entry name or the second name.
  bool hasArchiveEntry(std::string_view archiveName, std::string_view entryName);
  bool hasArchiveEntryInSlot(int32_t slot, std::string_view entryName);
  // Matches the second name only: the source an entry was added from, which
  // addArchiveEntry replaces.
  bool hasEntryMadeFromInSlot(int32_t slot, std::string_view sourcePath);
  // Entry n of the slot's directory; callers list an archive by asking for
  // n = 0, 1, 2 ... until there is none.
  std::optional<std::string> getArchiveEntryName(int32_t slot, int16_t n);
  // Size and kind of the first entry of that entry name, or -1.
  int32_t getArchiveEntrySize(std::string_view archiveName, std::string_view entryName);
  int32_t getArchiveEntrySizeInSlot(int32_t slot, std::string_view entryName);
  int32_t getArchiveEntryKind(std::string_view archiveName, std::string_view entryName);
  int32_t getArchiveEntryKindInSlot(int32_t slot, std::string_view entryName);

  // --- Game folder --------------------------------------------------------
  // The process's current folder is the same after each call as before it.

  // A relative path is taken from the current game folder.
  bool setArchiveGameFolder(std::string_view path);
  bool initArchiveGameFolder();
  void restoreArchiveGameFolder();

  // --- Entry streams ------------------------------------------------------

  // A stream (0 to 31) at the entry's first byte, or -1. Only the entry name is
  // matched; an entry with its checksum flag set is verified first.
  int32_t openArchiveEntry(std::string_view archiveName, std::string_view entryName);
  int32_t openArchiveEntryInSlot(int32_t slot, std::string_view entryName);
  // Origins: kSeekFromEntryStart, kSeekFromCurrent, kSeekBackFromEntryEnd.
  // Returns the new position in the archive file, or -1; the position is not
  // held inside the entry.
  int32_t seekArchiveStream(int32_t stream, int32_t distance, int32_t origin);
  // Fills the buffer with the next plain bytes, zero after the last one read,
  // and returns their count; -2 (and last error -2, the buffer all zero) when
  // the read would pass the entry's end.
  int32_t readArchiveStream(int32_t stream, std::span<uint8_t> buffer);
  int32_t getArchiveStreamSize(int32_t stream);
  int32_t getArchiveStreamKind(int32_t stream);
  // A stream that is not open is left alone: true.
  bool closeArchiveStream(int32_t stream);
  // Checks the entry's stored bytes against its checksum; the position stays.
  bool verifyArchiveStreamChecksum(int32_t stream);
  // Reads the whole entry, which must be bytes.size() long, as plain bytes,
  // verifying its checksum (when flagged) on the bytes as they are read: one
  // pass over the file, where opening a stream and reading it takes two.
  // False after setting the error, as openArchiveEntry sets it, or 3016 for
  // a size that is not the entry's.
  bool readWholeArchiveEntry(std::string_view archiveName, std::string_view entryName, std::span<uint8_t> bytes);

  // --- Text readers -------------------------------------------------------
  // Text entries (kind 1) only. Lines end with CR LF; a CR LF that forms the
  // entry's last two bytes stays with its line. Each returns the count of
  // bytes delivered, or -2 (at the entry's end, on another kind of entry, or
  // on a stream that is not open). Readers into a caller's buffer zero it and
  // deliver at most its length; the others size `bytes` to what they deliver.

  int32_t readArchiveLine(int32_t stream, std::vector<uint8_t>& bytes);
  int32_t readArchiveLineInto(int32_t stream, std::span<uint8_t> buffer);
  int32_t readArchiveLineWithEnd(int32_t stream, std::vector<uint8_t>& bytes);
  int32_t readArchiveLineWithEndInto(int32_t stream, std::span<uint8_t> buffer);
  // The whole entry from its first byte, wherever the stream stood.
  int32_t readArchiveText(int32_t stream, std::vector<uint8_t>& bytes);
  int32_t readArchiveTextInto(int32_t stream, std::span<uint8_t> buffer);
  // Moves past the next line; returns its length with its CR LF.
  int32_t skipArchiveLine(int32_t stream);

  // --- Writers ------------------------------------------------------------
  // The archive must exist in the game folder and must not be open in the set.

  // A new archive holding only the header; an existing file is not replaced.
  bool createArchiveFile(std::string_view archiveName);
  // Adds the file at `sourcePath` (opened as given: a file the caller chose)
  // as a new entry named after its last component, or replaces the entry
  // whose second name is `sourcePath`.
  bool addArchiveEntry(std::string_view archiveName, std::string_view sourcePath, int32_t kind,
                       uint8_t checksumFlag, uint8_t scrambledFlag);
  // Removes the last entry of that entry name.
  bool deleteArchiveEntry(std::string_view archiveName, std::string_view entryName);
  // Writes the flag of the entry open on the stream into the archive file;
  // setting it verifies the entry first.
  bool setArchiveEntryChecksumFlag(int32_t stream, uint8_t flag);

private:
  enum class LineEnd { Drop, Keep };

  void setError(int32_t code) { lastError_ = code; }
  void setError(int32_t code, int32_t detail) {
    lastError_ = code;
    errorDetail_ = detail;
  }
  void closeEverything();

  // The open slot of that name (the first of 0 to 16), or -1; sets no error.
  int32_t slotOfArchive(std::string_view archiveName) const;
  ArchiveSlot* openSlotAt(int32_t slot);
  ArchiveStream* openStreamAt(int32_t stream);
  // The open stream, or null after setting 3013.
  ArchiveStream* requireStream(int32_t stream);
  // The first entry of that entry name in an open slot, or null.
  const ArchiveEntry* entryOfSlot(int32_t slot, std::string_view entryName);
  // Folder, backslash and name; nothing when the name is not a single
  // component or the path would be too long.
  std::optional<std::string> archivePath(std::string_view folder, std::string_view archiveName) const;
  // Reads the directory into a slot just marked open; false after setting the error.
  bool readDirectory(platform::File& file, int32_t entryCount, ArchiveSlot& slot);

  // The entry and the archive file at its first byte; a null entry after setting the error.
  struct EntryFile {
    const ArchiveEntry* entry = nullptr;
    platform::File file;
  };
  EntryFile openEntryFile(int32_t slot, std::string_view entryName);
  // Reads from the stream's position on, without testing the entry's end.
  size_t readPlain(ArchiveStream& stream, std::span<uint8_t> buffer);
  // The open text stream, or null after setting the error.
  ArchiveStream* textStream(int32_t stream);
  // The open text stream before its entry's end, or null after setting the error.
  ArchiveStream* lineStream(int32_t stream);
  int32_t readLine(int32_t stream, LineEnd lineEnd, std::vector<uint8_t>* allocated, std::span<uint8_t> buffer);
  int32_t readText(int32_t stream, std::vector<uint8_t>* allocated, std::span<uint8_t> buffer);

  // Opens the archive in a free slot (the extra one if need be), lets
  // `change` rearrange its image, writes the result in its place and closes
  // the slot again. `change` sets the error when it fails.
  bool rewriteArchive(std::string_view archiveName, const std::function<bool(ArchiveImage& image)>& change);
  bool rewriteArchiveFile(const std::string& path, const std::function<bool(ArchiveImage& image)>& change);
  // Moves the slot's open streams onto the archive file now at `path`.
  void followRewrittenArchive(int32_t slot, const std::string& path);
  // `entry` holds the new record's names, kind and flags; its second name is the source path.
  bool addOrReplaceEntry(ArchiveImage& image, ArchiveEntry entry);
  bool removeEntry(ArchiveImage& image, std::string_view entryName);

  mutable std::recursive_mutex mutex_;
  uint8_t initialised_ = 0;
  int32_t lastError_ = 0;
  int32_t errorDetail_ = 0;
  std::array<ArchiveSlot, kArchiveSlotCount> slots_;
  std::array<ArchiveStream, kArchiveStreamCount> streams_;
  std::string gameFolder_;
  std::string savedFolder_;
};

}  // namespace vostrel
