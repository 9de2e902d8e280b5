/*
 * Opens picture archives into a fixed table of slots, answers questions about their entries and
 * closes them together with their streams. openArchive checks the header and has readDirectory
 * load the records into a free slot; the lookups here then work on that directory in memory.
 * initArchiveSet must come before the first open. Public methods call one another while holding
 * the lock, which needs the mutex to be recursive; the private helpers take no lock and rely on
 * their caller's. Pointers they return into a slot must not be used after it is released.
 */
#include "gfx/archives/archive_set.h"

#include <algorithm>

#include "gfx/archives/scramble_tables.h"
#include "platform/files/host_path.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

// Added in 64 bits, since two large fields can pass the 32-bit limit: offset 2,147,483,000 plus
// size 1,000 is 2,147,484,000. An entry that ends exactly at the file's end is accepted.
bool entryLiesInFile(const ArchiveEntry& entry, int64_t fileLength) {
  return entry.dataOffset >= 0 && entry.size >= 0 &&
         static_cast<int64_t>(entry.dataOffset) + entry.size <= fileLength;
}

}  // namespace

// Leaves the set uninitialised, so openArchive refuses until initArchiveSet is called. If the
// current folder cannot be read, both folders stay empty.
PictureArchiveSet::PictureArchiveSet() {
  initArchiveGameFolder();
  scrambleTables();
}

PictureArchiveSet::~PictureArchiveSet() { shutDownArchiveSet(); }

bool PictureArchiveSet::initArchiveSet() {
  const std::lock_guard lock(mutex_);
  closeEverything();
  initialised_ = 1;
  setError(0, 0);
  return true;
}

bool PictureArchiveSet::shutDownArchiveSet() {
  const std::lock_guard lock(mutex_);
  closeEverything();
  initialised_ = 0;
  setError(0, 0);
  return true;
}

void PictureArchiveSet::closeEverything() {
  for (int32_t slot = 0; slot < kArchiveSlotCount; ++slot) closeArchiveSlot(slot);
  for (int32_t stream = 0; stream < kArchiveStreamCount; ++stream) closeArchiveStream(stream);
}

int32_t PictureArchiveSet::getArchiveError() const {
  const std::lock_guard lock(mutex_);
  return lastError_;
}

int32_t PictureArchiveSet::getArchiveErrorDetail() const {
  const std::lock_guard lock(mutex_);
  return errorDetail_;
}

// The order of the tests decides which code a caller sees: a bad path, though worked out first, is
// reported only after the uninitialised, already open and no free slot cases.
int32_t PictureArchiveSet::openArchive(std::string_view archiveName, uint8_t useExtraSlot) {
  const std::lock_guard lock(mutex_);
  const std::optional<std::string> path = archivePath(gameFolder_, archiveName);
  if (!initialised_) {
    setError(kArchiveErrorNotInitialised);
    return -1;
  }
  if (archiveName.empty()) return -1;
  if (slotOfArchive(archiveName) >= 0) {
    setError(kArchiveErrorAlreadyOpen);
    return -1;
  }
  // One past the last slot this call may take: 17 slots with the extra one, else 16. The search
  // returning `usable` means they are all taken.
  const auto usable = slots_.begin() + (useExtraSlot ? kArchiveSlotCount : kOrdinaryArchiveSlotCount);
  const auto freeSlot = std::find_if(slots_.begin(), usable, [](const ArchiveSlot& slot) { return !slot.open; });
  if (freeSlot == usable) {
    setError(kArchiveErrorNoFreeSlot);
    return -1;
  }

  platform::File file;
  if (!path || archiveName.size() > kMaxArchiveNameLength || !file.open(*path, platform::FileMode::Read)) {
    setError(kArchiveErrorNotOpen);
    return -1;
  }
  ArchiveHeaderBytes headerBytes;
  if (file.read(headerBytes.data(), headerBytes.size()) != headerBytes.size()) {
    // A detail of 0 marks the header as the short part; a short directory gives a record number
    // from 1.
    setError(kArchiveErrorShortRead, 0);
    return -1;
  }
  ArchiveHeader header;
  if (!decodeArchiveHeader(headerBytes, header)) {
    setError(kArchiveErrorBadTag, 0);
    return -1;
  }
  // No directory of a negative size can be allocated.
  if (header.entryCount < 0) {
    setError(kArchiveErrorNoMemory);
    return -1;
  }

  const auto slotNumber = static_cast<int32_t>(freeSlot - slots_.begin());
  ArchiveSlot& slot = *freeSlot;
  slot.open = 1;
  slot.name = archiveName;
  // Kept per slot, so a later change of the game folder does not alter where this archive came
  // from.
  slot.folder = gameFolder_;
  slot.fileSize = header.fileSize;
  if (!readDirectory(file, header.entryCount, slot)) {
    // Frees the slot again; left marked open, it would make the next try fail as already open.
    slot = ArchiveSlot{};
    return -1;
  }
  return slotNumber;
}

// The file must stand just past its header. If the header claims 10 records and the file holds 7
// good ones, k = 7 fails the recordsRead test before directory[7] is touched, and the detail
// becomes 8.
bool PictureArchiveSet::readDirectory(platform::File& file, int32_t entryCount, ArchiveSlot& slot) {
  // Only the records the file can hold are read, so a hostile count costs nothing.
  const int64_t fileLength = file.size();
  const int64_t recordsInFile =
      std::max<int64_t>(0, (fileLength - static_cast<int64_t>(kArchiveHeaderSize)) / kArchiveEntryRecordSize);
  std::vector<uint8_t> records(
      static_cast<size_t>(std::min<int64_t>(entryCount, recordsInFile)) * kArchiveEntryRecordSize);
  const size_t recordsRead = file.read(records.data(), records.size()) / kArchiveEntryRecordSize;

  slot.directory.resize(recordsRead);
  for (size_t k = 0; k < static_cast<size_t>(entryCount); ++k) {
    const bool usable =
        k < recordsRead &&
        decodeArchiveEntry(std::span<const uint8_t, kArchiveEntryRecordSize>(
                               records.data() + k * kArchiveEntryRecordSize, kArchiveEntryRecordSize),
                           slot.directory[k]) &&
        entryLiesInFile(slot.directory[k], fileLength);
    if (!usable) {
      setError(kArchiveErrorShortRead, static_cast<int32_t>(k + 1));
      return false;
    }
  }
  return true;
}

bool PictureArchiveSet::closeArchive(std::string_view archiveName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  return slot >= 0 && closeArchiveSlot(slot);
}

// Streams go first, so none is left pointing at a slot that a later open may reuse. A slot in
// range that is already free also gives true.
bool PictureArchiveSet::closeArchiveSlot(int32_t slot) {
  const std::lock_guard lock(mutex_);
  if (slot < 0 || slot >= kArchiveSlotCount) return false;
  for (int32_t stream = 0; stream < kArchiveStreamCount; ++stream) {
    if (streams_[stream].open && streams_[stream].archiveSlot == slot) closeArchiveStream(stream);
  }
  slots_[slot] = ArchiveSlot{};
  return true;
}

// Records a miss as an error; openArchive uses slotOfArchive instead, because there a miss is the
// good case.
int32_t PictureArchiveSet::findArchive(std::string_view archiveName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = slotOfArchive(archiveName);
  if (slot < 0) setError(kArchiveErrorNotOpen);
  return slot;
}

bool PictureArchiveSet::hasArchiveEntry(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  return slot >= 0 && hasArchiveEntryInSlot(slot, entryName);
}

bool PictureArchiveSet::hasArchiveEntryInSlot(int32_t slot, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const ArchiveSlot* open = openSlotAt(slot);
  return open != nullptr && std::any_of(open->directory.begin(), open->directory.end(), [&](const ArchiveEntry& e) {
           return platform::equalIgnoringCase(e.entryName, entryName) ||
                  platform::equalIgnoringCase(e.secondName, entryName);
         });
}

bool PictureArchiveSet::hasEntryMadeFromInSlot(int32_t slot, std::string_view sourcePath) {
  const std::lock_guard lock(mutex_);
  const ArchiveSlot* open = openSlotAt(slot);
  return open != nullptr && std::any_of(open->directory.begin(), open->directory.end(), [&](const ArchiveEntry& e) {
           return platform::equalIgnoringCase(e.secondName, sourcePath);
         });
}

// Returns a copy, which outlives the slot. A caller listing until nothing comes back ends with
// kArchiveErrorNoSuchEntry as the last error, even when the listing went well.
std::optional<std::string> PictureArchiveSet::getArchiveEntryName(int32_t slot, int16_t n) {
  const std::lock_guard lock(mutex_);
  const ArchiveSlot* open = openSlotAt(slot);
  if (open == nullptr || n < 0 || static_cast<size_t>(n) >= open->directory.size()) {
    setError(kArchiveErrorNoSuchEntry);
    return std::nullopt;
  }
  return open->directory[static_cast<size_t>(n)].entryName;
}

int32_t PictureArchiveSet::getArchiveEntrySize(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  return slot < 0 ? -1 : getArchiveEntrySizeInSlot(slot, entryName);
}

// Matches the entry name alone, so an entry that hasArchiveEntryInSlot finds by its second name
// can still give -1.
int32_t PictureArchiveSet::getArchiveEntrySizeInSlot(int32_t slot, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const ArchiveEntry* entry = entryOfSlot(slot, entryName);
  return entry == nullptr ? -1 : entry->size;
}

int32_t PictureArchiveSet::getArchiveEntryKind(std::string_view archiveName, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const int32_t slot = findArchive(archiveName);
  return slot < 0 ? -1 : getArchiveEntryKindInSlot(slot, entryName);
}

int32_t PictureArchiveSet::getArchiveEntryKindInSlot(int32_t slot, std::string_view entryName) {
  const std::lock_guard lock(mutex_);
  const ArchiveEntry* entry = entryOfSlot(slot, entryName);
  return entry == nullptr ? -1 : entry->kind;
}

int32_t PictureArchiveSet::slotOfArchive(std::string_view archiveName) const {
  for (int32_t slot = 0; slot < kArchiveSlotCount; ++slot) {
    if (slots_[slot].open && platform::equalIgnoringCase(slots_[slot].name, archiveName)) return slot;
  }
  return -1;
}

ArchiveSlot* PictureArchiveSet::openSlotAt(int32_t slot) {
  if (slot < 0 || slot >= kArchiveSlotCount || !slots_[slot].open) return nullptr;
  return &slots_[slot];
}

ArchiveStream* PictureArchiveSet::openStreamAt(int32_t stream) {
  if (stream < 0 || stream >= kArchiveStreamCount || !streams_[stream].open) return nullptr;
  return &streams_[stream];
}

ArchiveStream* PictureArchiveSet::requireStream(int32_t stream) {
  ArchiveStream* open = openStreamAt(stream);
  if (open == nullptr) setError(kArchiveErrorNoSuchEntry);
  return open;
}

// A closed slot, a slot number out of range and an unknown name end in the same code. Of entries
// sharing a name the first wins here, whereas lastEntryNamed picks the last.
const ArchiveEntry* PictureArchiveSet::entryOfSlot(int32_t slot, std::string_view entryName) {
  const ArchiveSlot* open = openSlotAt(slot);
  if (open != nullptr) {
    for (const ArchiveEntry& entry : open->directory) {
      if (platform::equalIgnoringCase(entry.entryName, entryName)) return &entry;
    }
  }
  setError(kArchiveErrorNoSuchEntry);
  return nullptr;
}

// The limit applies to the joined path, so a deep folder can rule out a name that is short enough
// by itself. No error is set here; the caller chooses the code.
std::optional<std::string> PictureArchiveSet::archivePath(std::string_view folder,
                                                          std::string_view archiveName) const {
  if (!platform::isSingleComponentName(archiveName)) return std::nullopt;
  std::string path = platform::joinProgramPath(folder, archiveName);
  if (path.size() > kMaxArchivePathLength) return std::nullopt;
  return path;
}

}  // namespace vostrel
