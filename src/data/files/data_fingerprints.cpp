/*
 * Computes a checksum and a size for data files whose names have a slot, and either records both
 * in the active scenario or compares the checksums with expected ones. A scan lists a folder, maps
 * each name to its slot and hands the names to the recording or the comparing branch; the folder
 * search runs the comparing scan on one folder after another. Findings gather in one program-wide
 * state that persists between scans, so it must be reset before a new search. Sizes do not decide
 * a match; they serve the best-fit report.
 */
#include "data/files/data_fingerprints.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "data/files/scenario_file_io.h"
#include "data/files/xor_checksum.h"
#include "platform/files/file.h"
#include "platform/files/file_search.h"
#include "platform/files/host_path.h"
#include "platform/files/file_system.h"
#include "platform/files/name_order.h"
#include "platform/files/whole_file.h"
#include "platform/word_xor.h"

namespace vostrel {

namespace {

// Folder "Data" gives the pattern "Data\*.tev". Only the first extension is listed, so a file
// present just under the second one counts as not there.
std::vector<std::string> listDataFiles(std::string_view folder) {
  std::string pattern(folder);
  pattern += "\\*.";
  pattern += kFirstExtension;
  return platform::findFiles(pattern);
}

// Zeroing every slot first keeps values of an earlier recording from surviving for files the new
// set lacks.
void clearRecordedFingerprints() {
  activeScenario().fileChecksums.fill(0);
  activeScenario().fileSizes.fill(0);
}

void recordFingerprint(int slot, const DataFileFingerprint& fingerprint) {
  activeScenario().fileChecksums[slot] = fingerprint.checksum;
  activeScenario().fileSizes[slot] = fingerprint.size;
}

void recordDataFiles(std::string_view folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const int slot = dataFileSlot(name);
    if (slot >= 0) recordFingerprint(slot, fingerprintDataFile(platform::joinProgramPath(folder, name)));
  }
}

// As fingerprintDataFile, for a file at a host path.
DataFileFingerprint fingerprintHostFile(const std::string& hostPath) {
  const std::optional<std::vector<uint8_t>> bytes =
      platform::readWholeHostFile(hostPath, static_cast<size_t>(kMaxDataFileBytes));
  if (!bytes) return {.checksum = 0, .size = 0};
  return {.checksum = platform::xorOfLittleEndianWords(*bytes), .size = static_cast<uint32_t>(bytes->size())};
}

// Slots without a file keep the state the caller filled in and do not add to the count.
int16_t compareDataFiles(std::string_view folder, const std::vector<std::string>& names,
                         const DataFileValues& expectedSums, DataFileStates& matchFlags) {
  DataFileSearchState& search = dataFileSearch();
  int16_t differing = 0;
  for (const std::string& name : names) {
    const int slot = dataFileSlot(name);
    if (slot < 0) continue;
    const DataFileFingerprint fingerprint = fingerprintDataFile(platform::joinProgramPath(folder, name));
    const bool matches = fingerprint.checksum == expectedSums[slot];
    matchFlags[slot] = matches ? kDataFileMatches : kDataFileDiffers;
    // keepBestFit needs the sizes of this very folder, so they are kept while the file's
    // fingerprint is at hand.
    if (search.bestFitReportMode) {
      search.scannedSums[slot] = fingerprint.checksum;
      search.scannedSizes[slot] = fingerprint.size;
    }
    if (!matches) {
      ++differing;
      // Stopping here saves reading the remaining files, but their slots still say missing even
      // when the files exist.
      if (!search.bestFitReportMode) return differing;
    }
  }
  return differing;
}

// Only a folder with strictly more matching files replaces the best fit, so
// of equal folders the one listed first stays.
void keepBestFit(std::string_view folder, const DataFileStates& matchFlags) {
  DataFileSearchState& search = dataFileSearch();
  const auto matching = static_cast<uint32_t>(std::count(matchFlags.begin(), matchFlags.end(), kDataFileMatches));
  // The count starts at 0, so a folder without a single match never becomes the best fit.
  if (search.bestFitMatchCount >= matching) return;
  const DataFileValues& recordedSizes = activeScenario().fileSizes;
  search.bestFitMatchCount = matching;
  search.bestFitFolder = folder;
  search.bestFitFileStates = matchFlags;
  search.bestFitExpectedSizes = recordedSizes;
  for (int slot = 0; slot < kDataFileSlots; ++slot) {
    // The unsigned subtraction wraps and the cast restores the sign: recorded 100 and found 120
    // give -20. A missing file has a scanned size of 0, so its difference is the whole recorded
    // size.
    search.bestFitSizeDifferences[slot] = static_cast<int32_t>(recordedSizes[slot] - search.scannedSizes[slot]);
  }
}

// The program path of a folder the walk visits, relative to the walk's root.
std::string relativeProgramPath(const std::string& rootHostPath, const std::string& hostPath) {
  // With root "/g/Data", the folder "/g/Data/A/B" becomes "A\B". The second path must begin with
  // the first, since only the root's length is cut off.
  std::string relative = hostPath.substr(rootHostPath.size());
  relative.erase(0, relative.find_first_not_of('/'));
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

}  // namespace

int dataFileSlot(std::string_view fileName) {
  for (int slot = 0; slot < kFingerprintedFileCount; ++slot) {
    if (platform::equalIgnoringCase(fileName, dataFileSlotNames[slot])) return slot;
  }
  // Callers must test for -1 before using the result as an array index.
  return -1;
}

DataFileFingerprint fingerprintDataFile(std::string_view path) {
  // One opening serves both: the path is resolved once.
  platform::File file;
  if (!file.open(path, platform::FileMode::Read)) return {.checksum = 0, .size = 0};
  // The size is taken before the checksum reads through the file from its current position, which
  // is the start just after opening.
  const int64_t size = file.size();
  return {.checksum = xorChecksumFileFromPosition(file), .size = size < 0 ? 0u : static_cast<uint32_t>(size)};
}

DataFileSearchState& dataFileSearch() {
  static DataFileSearchState state;
  return state;
}

// Assigns into the same object, so references from dataFileSearch() stay valid. Report mode is
// switched off too and has to be set after the reset.
void resetDataFileSearch() { dataFileSearch() = DataFileSearchState{}; }

int16_t scanDataFiles(std::string_view folder, bool compare, const DataFileValues* expectedSums,
                      DataFileStates* matchFlags) {
  if (compare && (expectedSums == nullptr || matchFlags == nullptr)) return -1;
  DataFileSearchState& search = dataFileSearch();
  if (compare) {
    matchFlags->fill(kDataFileMissing);
    search.scannedSums.fill(0);
    search.scannedSizes.fill(0);
  } else {
    // This happens before the folder is listed, so a recording scan of an empty folder returns -1
    // with the old fingerprints already gone.
    clearRecordedFingerprints();
  }

  const std::vector<std::string> names = listDataFiles(folder);
  if (names.empty()) return -1;
  if (!compare) {
    recordDataFiles(folder, names);
    return 0;
  }
  const int16_t differing = compareDataFiles(folder, names, *expectedSums, *matchFlags);
  // In report mode the compare did not stop early, so the flags cover the whole folder and its
  // matches can be counted.
  if (search.bestFitReportMode) keepBestFit(folder, *matchFlags);
  return differing;
}

void recordStagedDataFiles(std::span<const platform::StagedFile> files) {
  clearRecordedFingerprints();
  for (const platform::StagedFile& file : files) {
    // The slot comes from the name the file will have, while the content is read from its
    // temporary path.
    const int slot = dataFileSlot(platform::stagedFileName(file));
    if (slot >= 0) recordFingerprint(slot, fingerprintHostFile(file.temporaryPath));
  }
}

void searchFoldersForMatchingData(std::string_view root) {
  DataFileSearchState& search = dataFileSearch();
  const DataFileValues expectedSums = activeScenario().fileChecksums;
  DataFileStates matchFlags{};
  std::optional<std::string> rootHostPath;

  // Once a folder matched, the folders still listed beside it or beside a
  // folder on the way down to it are compared, but none is entered.
  platform::walkFolders(root, [&](const std::string& hostPath) {
    if (!rootHostPath) {
      rootHostPath = hostPath;  // the root itself is not compared
      return platform::WalkStep::Continue;
    }
    std::string folder(root);
    folder += relativeProgramPath(*rootHostPath, hostPath);
    // Only 0 is a match; -1 for a folder without data files is passed over like a positive count
    // of differences.
    if (scanDataFiles(folder, true, &expectedSums, &matchFlags) == 0) {
      search.matchingDataFolder = folder;
      search.matchingDataFound = true;
    }
    // The flag is read from the shared state, so one left set by an earlier search would keep this
    // walk from entering any folder below the first level.
    return search.matchingDataFound ? platform::WalkStep::SkipChildren : platform::WalkStep::Continue;
  });
}

}  // namespace vostrel
