/*
 * Carries out the archive commands through a PictureArchiveSet, which does the work on the archive
 * itself and holds the last error code. Each command builds its own set, readies it with the
 * archive's folder, and then passes names to it. Listing and extracting work on one opened slot,
 * while adding and deleting name the archive in every call. Where several files or entries are
 * given, a failure is reported and remembered in the exit status, and the loop goes on to the next
 * one.
 */
#include "archive_commands.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <vector>

#include "gfx/archives/archive_set.h"
#include "platform/file.h"
#include "platform/host_path.h"

namespace vostrel::archive_tool {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr size_t kCopyBlockSize = 64 * 1024;

// The code is asked of the set only here, so call this straight after the failed call, before
// another call on the set can change it.
void reportFailure(PictureArchiveSet& set, std::ostream& errors, const std::string& what) {
  errors << "vostrel-archive: " << what << " (error " << set.getArchiveError() << ")\n";
}

// Readies a set whose game folder is the archive's folder.
bool prepareSet(PictureArchiveSet& set, const ArchiveArguments& archive, std::ostream& errors) {
  set.initArchiveSet();
  // With no folder given, the set keeps the one initArchiveSet left it with, and preparing it
  // cannot fail.
  if (archive.folder.empty() || set.setArchiveGameFolder(archive.folder)) return true;
  reportFailure(set, errors, "cannot use the folder '" + archive.folder + "'");
  return false;
}

// The slot of the archive opened for reading, or -1 after reporting.
int32_t openForReading(PictureArchiveSet& set, const ArchiveArguments& archive, std::ostream& errors) {
  if (!prepareSet(set, archive, errors)) return -1;
  const int32_t slot = set.openArchive(archive.name, 0);
  if (slot < 0) reportFailure(set, errors, "cannot open the archive '" + archive.name + "'");
  return slot;
}

// Opens a slot of its own and closes it again before addFiles goes on to change the same archive.
// An archive that cannot be opened counts as having no such entry, so the caller reports both
// cases with one message.
bool hasEntryMadeFrom(PictureArchiveSet& set, const ArchiveArguments& archive, const std::string& file) {
  const int32_t slot = set.openArchive(archive.name, 0);
  const bool found = slot >= 0 && set.hasEntryMadeFromInSlot(slot, file);
  set.closeArchiveSlot(slot);
  return found;
}

std::vector<std::string> allEntryNames(PictureArchiveSet& set, int32_t slot) {
  std::vector<std::string> names;
  // Entries are asked for by a 16-bit index until one has no name. The bound keeps ++n from
  // passing the type's largest value: n ends at 32766 at the latest, so the list holds at most
  // 32767 names.
  for (int16_t n = 0; n < std::numeric_limits<int16_t>::max(); ++n) {
    std::optional<std::string> name = set.getArchiveEntryName(slot, n);
    if (!name) break;
    names.push_back(std::move(*name));
  }
  return names;
}

// Copies one entry's plain bytes to `target`.
bool copyEntry(PictureArchiveSet& set, int32_t stream, platform::File& target) {
  std::array<uint8_t, kCopyBlockSize> block;
  // The size is taken once and counted down by what was really read. An entry of 150000 bytes
  // takes blocks of 65536, 65536 and 18928 when every read is full; a shorter read only adds
  // rounds. A size of 0 or less copies nothing and counts as success.
  for (int64_t left = set.getArchiveStreamSize(stream); left > 0;) {
    const auto wanted = static_cast<size_t>(std::min<int64_t>(left, kCopyBlockSize));
    const int32_t got = set.readArchiveStream(stream, std::span(block.data(), wanted));
    // A read that gives nothing while bytes are still due is a failure; without this test the loop
    // would never end. A write that takes fewer bytes than were read fails too.
    if (got <= 0 || target.write(block.data(), static_cast<size_t>(got)) != static_cast<size_t>(got)) return false;
    left -= got;
  }
  return true;
}

bool extractEntry(PictureArchiveSet& set, int32_t slot, const std::string& folder, const std::string& entry,
                  std::ostream& errors) {
  // Entry names come from the archive: none may lead out of the target folder.
  if (!platform::isSingleComponentName(entry)) {
    errors << "vostrel-archive: the entry name '" << entry << "' is not a plain file name\n";
    return false;
  }
  const int32_t stream = set.openArchiveEntryInSlot(slot, entry);
  if (stream < 0) {
    reportFailure(set, errors, "cannot open the entry '" + entry + "'");
    return false;
  }
  const std::string targetPath = platform::joinHostPath(folder, entry);
  platform::File target;
  // The copy starts only once the target is open. A failed open, read or write all end in the one
  // message below.
  const bool copied = target.open(targetPath, platform::FileMode::Write) && copyEntry(set, stream, target);
  // Closed whether or not the copy worked, since extractEntries goes on to further entries with
  // the same set after a failure.
  set.closeArchiveStream(stream);
  if (!copied) errors << "vostrel-archive: cannot write '" << targetPath << "'\n";
  return copied;
}

}  // namespace

int createArchive(const ArchiveArguments& archive, std::ostream& errors) {
  PictureArchiveSet set;
  if (!prepareSet(set, archive, errors)) return kFailure;
  if (set.createArchiveFile(archive.name)) return kSuccess;
  reportFailure(set, errors, "cannot create the archive '" + archive.name + "'");
  return kFailure;
}

int addFiles(const ArchiveArguments& archive, std::span<const std::string> files, const EntrySettings& settings,
             bool mustExist, std::ostream& errors) {
  PictureArchiveSet set;
  if (!prepareSet(set, archive, errors)) return kFailure;
  int status = kSuccess;
  for (const std::string& file : files) {
    // The lookup runs only when mustExist is set. It is repeated for each file, so it sees the
    // archive as the files before it left it.
    if (mustExist && !hasEntryMadeFrom(set, archive, file)) {
      errors << "vostrel-archive: the archive '" << archive.name << "' has no entry made from '" << file << "'\n";
      status = kFailure;
    } else if (!set.addArchiveEntry(archive.name, file, settings.kind, settings.checksum, settings.scramble)) {
      reportFailure(set, errors, "cannot add '" + file + "' to '" + archive.name + "'");
      status = kFailure;
    }
  }
  return status;
}

int deleteEntries(const ArchiveArguments& archive, std::span<const std::string> entries, std::ostream& errors) {
  PictureArchiveSet set;
  if (!prepareSet(set, archive, errors)) return kFailure;
  int status = kSuccess;
  // Names are handled in the order given, and a name given twice is passed to the set twice.
  for (const std::string& entry : entries) {
    if (!set.deleteArchiveEntry(archive.name, entry)) {
      reportFailure(set, errors, "cannot delete '" + entry + "' from '" + archive.name + "'");
      status = kFailure;
    }
  }
  return status;
}

int listEntries(const ArchiveArguments& archive, std::ostream& out, std::ostream& errors) {
  PictureArchiveSet set;
  const int32_t slot = openForReading(set, archive, errors);
  if (slot < 0) return kFailure;
  for (const std::string& name : allEntryNames(set, slot)) {
    out << name << '\t' << set.getArchiveEntrySizeInSlot(slot, name) << '\t'
        << set.getArchiveEntryKindInSlot(slot, name) << '\n';
  }
  return kSuccess;
}

int extractEntries(const ArchiveArguments& archive, const std::string& folder, std::span<const std::string> entries,
                   std::ostream& errors) {
  PictureArchiveSet set;
  const int32_t slot = openForReading(set, archive, errors);
  if (slot < 0) return kFailure;
  // No names means every entry. The given names are copied so that both cases yield the same type
  // for the loop below.
  const std::vector<std::string> chosen =
      entries.empty() ? allEntryNames(set, slot) : std::vector<std::string>(entries.begin(), entries.end());
  int status = kSuccess;
  for (const std::string& entry : chosen) {
    if (!extractEntry(set, slot, folder, entry, errors)) status = kFailure;
  }
  return status;
}

}  // namespace vostrel::archive_tool
