#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/records/scenario_info.h"
#include "platform/files/staged_writes.h"

namespace vostrel {

// A saved game must be played with the data files it was made with, so the
// scenario's description records the check value and the size of each of
// them. The check values catch accidents, not tampering.

inline constexpr int kFingerprintedFileCount = 15;

// The fingerprinted files by slot; slots 15 to 24 are never used.
inline constexpr std::array<std::string_view, kFingerprintedFileCount> dataFileSlotNames{
    "reinforce.tev",  "bridges.tev",     "supply.tev",   "strong.tev",         "objectives.tev",
    "crtData.tev",    "terrainData.tev", "countryData.tev", "newUnits.tev",    "formation.tev",
    "unknown.tev",    "terrain.tev",     "region.tev",   "prescribedData.tev", "operation.tev"};

// Match state of a slot after a compare.
inline constexpr int32_t kDataFileMatches = 1;
inline constexpr int32_t kDataFileDiffers = 0;
inline constexpr int32_t kDataFileMissing = -1;

using DataFileValues = std::array<uint32_t, kDataFileSlots>;
using DataFileStates = std::array<int32_t, kDataFileSlots>;

// The slot of a file name, compared without regard to case; -1 for any other file.
int dataFileSlot(std::string_view fileName);

struct DataFileFingerprint {
  uint32_t checksum = 0;  // 0 when the file cannot be opened
  uint32_t size = 0;
};

DataFileFingerprint fingerprintDataFile(std::string_view path);

// What the search for a scenario's data files found. One set for the program.
struct DataFileSearchState {
  // The folder whose files match exactly; the caller resets both before a search.
  std::string matchingDataFolder;
  bool matchingDataFound = false;
  // Set while the best-fit report is made: every file of a folder is then
  // compared and the folder with the most matching files is kept.
  bool bestFitReportMode = false;
  uint32_t bestFitMatchCount = 0;
  std::string bestFitFolder;
  DataFileStates bestFitFileStates{};
  DataFileValues bestFitExpectedSizes{};
  std::array<int32_t, kDataFileSlots> bestFitSizeDifferences{};  // recorded size minus found size
  // The folder being scanned, in report mode.
  DataFileValues scannedSums{};
  DataFileValues scannedSizes{};
};

DataFileSearchState& dataFileSearch();
void resetDataFileSearch();

// Scans the data files of `folder` (given without a trailing separator).
// Without `compare` it records their fingerprints into the active scenario's
// description. With it, each file's check value is compared with
// `expectedSums` and the slot's state goes to `matchFlags` (-1 for files not
// there); without either array the result is -1 at once.
// Returns -1 when the folder holds no data file at all, 0 when every file
// present matched, else the number of differing files; outside report mode
// the compare stops at the first difference with 1.
int16_t scanDataFiles(std::string_view folder, bool compare, const DataFileValues* expectedSums,
                      DataFileStates* matchFlags);

// Records into the active scenario's description, as scanDataFiles does
// for a folder, the fingerprints of the data files a batch has staged
// (data_file_batch.h): the files as they will stand once it is committed.
void recordStagedDataFiles(std::span<const platform::StagedFile> files);

// Compares every folder below `root` (which ends in a separator), depth
// first, with the active scenario's recorded check values, and leaves the
// exact match in matchingDataFolder/matchingDataFound. Once a folder matches
// no further folder is entered, but the folders listed after it are still
// compared and a later match replaces it. Symbolic links are not followed.
void searchFoldersForMatchingData(std::string_view root);

}  // namespace vostrel
