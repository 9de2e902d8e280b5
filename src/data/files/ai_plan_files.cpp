/*
 * Reads and writes each side's computer plan through one set of serialize functions that work in
 * both directions, so the stored layout is described once. Loading clears the blocks, reads each
 * file into a temporary block, moves its hexes into the map window and then replaces the side's
 * global block. Saving stores the list sizes in the block, stages both files and the scenario
 * description in one batch, commits, and only then makes the time-stamped copies.
 */
#include "data/files/ai_plan_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/records/ai/ai_side_block.h"
#include "data/files/data_file_batch.h"
#include "data/files/tables/record_table_file.h"
#include "data/files/scenario_data_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"

namespace vostrel {

namespace {

// Words that open the head and the lists; readers do not check them.
constexpr int16_t kHeadMarker = 33;
constexpr int16_t kListsMarker = 34;

// Every record also owns texts further on, each at least an empty text.
constexpr size_t kSmallestBaseBytes = kAiBaseFixedSize + kEmptyTextBytes;
// The three texts are the operation's name and its two lines. Area hexes add nothing to this
// minimum, since an operation may have none.
constexpr size_t kSmallestOperationBytes = kAiOperationFixedSize + 3 * kEmptyTextBytes;

// Ties a side's slot in aiSideBlocks to its file suffix and its bit in the result of loadAiFiles.
// Loading, saving and copying all walk the same table.
struct AiSideFile {
  int slot;
  std::string_view suffix;
  int16_t readBit;
};

constexpr std::array<AiSideFile, 2> kAiSideFiles{{
    {kSideAxis, kAxisAiFileSuffix, kAxisAiFileRead},
    {kSideAllied, kAlliedAiFileSuffix, kAlliedAiFileRead},
}};

template <typename Field>
void serializeField(DataStream& stream, Field& field) {
  // Enums and arrays are not integral types, so they take the second branch.
  if constexpr (std::is_integral_v<Field>) {
    stream.value(field);
  } else {
    stream.values(field);
  }
}

// Walks fields of a record's fixed part in their stored order.
template <typename... Fields>
void serializeFields(DataStream& stream, Fields&... fields) {
  (serializeField(stream, fields), ...);
}

void serializeHead(AiSideBlockHead& h, DataStream& stream) {
  serializeFields(stream, h.reserved1, h.oldBaseCount, h.oldOperationCount, h.reserved2, h.defensiveIntegrity,
                  h.computerPlusBonus, h.computerPlusPlusBonus, h.reserved3, h.baseCount, h.operationCount,
                  h.reserved4, h.sideFlags);
}

void serializeBaseFixedPart(AiBaseRecord& b, DataStream& stream) {
  serializeFields(stream, b.formationIndex, b.baseCountry, b.baseSide, b.baseColumn, b.baseRow, b.baseSpare1,
                  b.formationId, b.baseSpare2, b.baseFlags);
}

// The argument order is the file layout. Swapping two fields would still read back what this
// program writes, but would misread files that already exist.
void serializeOperationFixedPart(AiOperationRecord& o, DataStream& stream) {
  serializeFields(stream, o.spare1, o.formationIndex, o.activityLevel, o.spare2, o.artilleryMovementRule,
                  o.artilleryDieRule, o.heavyArtilleryRule, o.artilleryTargetRule, o.spare3, o.spare4,
                  o.specialAttackUnits, o.airStrike1Units, o.airStrike2Units, o.ifAttackRule, o.artilleryUnits,
                  o.attackTypeRule, o.specialAttackStrongPoints, o.airStrike1StrongPoints,
                  o.airStrike2StrongPoints, o.spare5, o.artilleryStrongPoints, o.ifSupportRule,
                  o.strongPointRule, o.optimumAttackOdds, o.interdictAir1, o.interdictAir2, o.interdictGround1,
                  o.formationId, o.enemyObjectiveTrigger, o.friendlyObjectiveTrigger, o.attackTargetRule,
                  o.spare6, o.transportCount, o.transportMode, o.areaHexCount, o.retentionValue,
                  o.crisisValue, o.opportunityValue, o.startTurn, o.stopTurn, o.spare7, o.aboveVp, o.belowVp,
                  o.omaInstructions, o.enemyObjectives, o.friendlyObjectives, o.reservedObjectives, o.ifOption,
                  o.withVariant, o.priority, o.closeCombatEndRule, o.spare8, o.detachmentRule,
                  o.invasionStyle, o.spare9, o.ccSupportRule, o.spare10, o.bridgeAction, o.keyHexSteps,
                  o.occupationRule, o.spare11, o.operationType, o.scriptType, o.minimumAttackOdds,
                  o.attackingUnitsRule, o.endRule, o.mlrLimit, o.invasionOdds, o.totalCohesionRule,
                  o.directCohesionRule, o.releaseOrder, o.spare12, o.diggingRule, o.vitalHexSteps,
                  o.countrySelection, o.ccAttackRule, o.operationFlags, o.spare13);
}

void serializeAreaHex(AiAreaHex& hex, DataStream& stream) {
  serializeFields(stream, hex.flags, hex.column, hex.row);
}

// Walks a list's records; on reading the list becomes `count` default records
// first, once the rest of the file is known to have room for them.
template <typename Record, typename Serialize>
void serializeList(DataStream& stream, std::vector<Record>& list, int count, size_t smallestRecordBytes,
                   Serialize serialize) {
  // Writing skips this block and ignores `count`: it walks the list as it stands, so the stored
  // count must already match the list's size.
  if (stream.isReading()) {
    list.clear();
    // Checked before the resize, so a corrupt count allocates nothing. The size is only a lower
    // bound: longer texts can still run past the end, which shows as a stream failure later.
    if (stream.failed() || !stream.canHold(count, smallestRecordBytes)) {
      stream.markFailed();
      return;
    }
    list.resize(static_cast<size_t>(count));
  }
  for (Record& record : list) serialize(record, stream);
}

// The counts lie in the file ahead of the lists they describe, so they are set before anything is
// written. The casts keep their values only for lists that countsFit has accepted.
void setStoredCounts(AiSideBlock& block) {
  block.head.baseCount = static_cast<int16_t>(block.bases.size());
  block.head.operationCount = static_cast<int16_t>(block.operations.size());
  for (AiOperationRecord& operation : block.operations) {
    operation.areaHexCount = static_cast<int16_t>(operation.areaHexes.size());
  }
}

struct ListCounts {
  int bases = 0;
  int operations = 0;
};

ListCounts storedCounts(const AiSideBlockHead& head, int16_t blockFormat) {
  // Format 4 is above the limit of 3 and takes the count words; format 3 takes the old counts.
  // Writing uses format 4, so it ends up here too.
  if (blockFormat > kLastAiBlockFormatWithByteCounts) return {head.baseCount, head.operationCount};
  return {head.oldBaseCount, head.oldOperationCount};
}

void serializeAreaHexes(AiOperationRecord& operation, DataStream& stream, int16_t version) {
  // The count belongs to the operation's fixed part, so the whole operation list must have been
  // read before its hexes.
  serializeList(stream, operation.areaHexes, operation.areaHexCount, kAiAreaHexSize, serializeAreaHex);
  // A version 11 file has the bit cleared here, so that a stray value does not become
  // kSubStandardPark; a version 12 file keeps it.
  if (stream.isReading() && version <= kLastAiFileVersionWithoutBit5) {
    for (AiAreaHex& hex : operation.areaHexes) hex.flags &= static_cast<AiAreaHexFlags>(~kSubStandardPark);
  }
}

// One side's file after its header. Writing stores the block's counts first
// and always writes the current block format.
void serializeAiSide(AiSideBlock& block, DataStream& stream, int16_t version) {
  // Writing therefore changes the block in memory as well as the file.
  if (stream.isWriting()) setStoredCounts(block);
  int16_t headMarker = kHeadMarker;
  int16_t blockFormat = kAiBlockFormat;
  int16_t listsMarker = kListsMarker;
  stream.value(headMarker);
  // Reading replaces the current format with the file's own, which then decides where the counts
  // are found. The two markers are read only to step over them.
  stream.value(blockFormat);
  serializeHead(block.head, stream);
  stream.value(listsMarker);
  // Must follow serializeHead, which overwrites sideFlags with the file's value. The flag is set
  // even when the stream has failed, but readAiSideFile then drops the whole block.
  if (stream.isReading()) block.head.sideFlags |= kAiSideLoaded;

  const ListCounts counts = storedCounts(block.head, blockFormat);
  // The fixed parts of all bases and then of all operations come before any text. After them stand
  // the side's text, the base names, and for each operation its three texts followed by its area
  // hexes, so these loops cannot be merged.
  serializeList(stream, block.bases, counts.bases, kSmallestBaseBytes, serializeBaseFixedPart);
  serializeList(stream, block.operations, counts.operations, kSmallestOperationBytes, serializeOperationFixedPart);
  serializeCheckedString(stream, block.sideText);
  for (AiBaseRecord& base : block.bases) serializeCheckedString(stream, base.baseName);
  for (AiOperationRecord& operation : block.operations) {
    serializeCheckedString(stream, operation.operationName);
    serializeCheckedString(stream, operation.operationLine1);
    serializeCheckedString(stream, operation.operationLine2);
    serializeAreaHexes(operation, stream, version);
  }
}

// The plan's bases and area hexes are places on the map: in a game played in
// a window of its battle's map they are read where the window numbers them,
// as every other place is.
void movePlanIntoWindow(AiSideBlock& block) {
  for (AiBaseRecord& base : block.bases) shiftHexIntoWindow(base.baseColumn, base.baseRow);
  for (AiOperationRecord& operation : block.operations) {
    for (AiAreaHex& hex : operation.areaHexes) shiftHexIntoWindow(hex.column, hex.row);
  }
}

std::string aiFileBaseName(std::string_view name, std::string_view suffix) {
  std::string baseName(name);
  baseName += suffix;
  return baseName;
}

// Lists longer than their 16-bit count words would be read back as other
// lists; such a side is not written.
bool countsFit(const AiSideBlock& block) {
  return fitsCountWord(block.bases.size()) && fitsCountWord(block.operations.size()) &&
         std::all_of(block.operations.begin(), block.operations.end(),
                     [](const AiOperationRecord& operation) { return fitsCountWord(operation.areaHexes.size()); });
}

// Writes one side's file `fileName` into `folder`; false, with
// lastDataFileWriteFailure() naming the file, when a list is too long for its
// count word or the file cannot be written.
bool writeAiSideFile(std::string_view folder, const std::string& fileName, AiSideBlock& block) {
  // Checked before serializing, which would cut an oversized count to 16 bits without any sign.
  if (!countsFit(block)) return noteDataFileWriteFailure(fileName, std::string(kTooManyRecordsReason));
  DataStream out = DataStream::writer();
  writeDataFileHeader(out, kAiFileVersion);
  serializeAiSide(block, out, kAiFileVersion);
  // Under the batch opened by writePlanAndDescription this only stages the file; nothing changes
  // on disk under its final name until the commit.
  return writeDataFile(platform::joinProgramPath(folder, fileName), fileName, out.written());
}

// Both sides' files and the description that names them, put in place
// together or not at all.
bool writePlanAndDescription(std::string_view folder, std::string_view name) {
  // Must be open before the first write, because writeDataFile looks for a batch on this thread.
  // If the Allied file fails after the Axis file was staged, the early return destroys the batch
  // uncommitted and the staged file goes with it.
  DataFileBatch batch;
  for (const AiSideFile& side : kAiSideFiles) {
    if (!writeAiSideFile(folder, dataFileName(aiFileBaseName(name, side.suffix), kAiFileExtension),
                         gameGlobals().aiSideBlocks[static_cast<size_t>(side.slot)])) {
      return false;
    }
  }
  return writeScenarioData() && batch.commit();
}

std::string copyTimeStamp(std::time_t now) {
  std::tm local{};
  std::array<char, 64> stamp{};
  // Without a local time the stamp is empty, and the copies' names then end in a bare underscore.
  if (localtime_r(&now, &local) == nullptr) return {};
  // strftime returns 0 when the text does not fit, which also gives an empty stamp.
  const size_t length = std::strftime(stamp.data(), stamp.size(), kAiCopyTimeStampFormat, &local);
  return std::string(stamp.data(), length);
}

// The program's own copies of the plan files, beside the files it writes.
void copyIntoSaveFolder(std::string_view scenarioFolder, std::string_view name, std::time_t now) {
  const std::optional<std::string> saveFolder = platform::createOwnFolder(folders().programFolder, kAiCopyFolder);
  // The plan is already saved at this point, so a folder that cannot be made costs only the
  // copies.
  if (!saveFolder) return;

  const std::string stamp = copyTimeStamp(now);
  for (const AiSideFile& side : kAiSideFiles) {
    const std::string baseName = aiFileBaseName(name, side.suffix);
    // For a plan named "Plan" the Axis copy is "Plan_Axis_" followed by the stamp, and the
    // extension is added below.
    const std::string copyName = baseName + "_" + stamp;
    platform::copyFile(dataFilePathInFolder(scenarioFolder, baseName, kAiFileExtension),
                       dataFilePathInFolder(*saveFolder, copyName, kAiFileExtension));
  }
}

}  // namespace

void clearAiSideBlocks() {
  for (AiSideBlock& block : gameGlobals().aiSideBlocks) clearAiSideBlock(block);
}

void clearAiSideBlock(int slot) {
  if (slot < 0 || slot >= kSideSlots) return;
  clearAiSideBlock(gameGlobals().aiSideBlocks[static_cast<size_t>(slot)]);
}

bool readAiSideFile(DataStream& in, int slot, int16_t version) {
  if (slot < 0 || slot >= kSideSlots) return false;
  // Read into a local block so that a half-read plan never reaches the global one. On failure the
  // slot is cleared rather than left with its earlier plan.
  AiSideBlock read;
  serializeAiSide(read, in, version);
  if (in.failed()) {
    clearAiSideBlock(slot);
    return false;
  }
  movePlanIntoWindow(read);
  gameGlobals().aiSideBlocks[static_cast<size_t>(slot)] = std::move(read);
  return true;
}

int16_t loadAiFiles(std::string_view name) {
  // Comes before the name check, so a refused name also leaves no earlier plan behind.
  clearAiSideBlocks();
  if (!platform::isSingleComponentName(name)) return 0;
  std::string folder;
  getScenarioFolder(&folder, nullptr, nullptr);

  int16_t read = 0;
  for (const AiSideFile& side : kAiSideFiles) {
    InputFile file;
    // A side without a file is skipped; its block stays cleared from above.
    if (!file.open(dataFilePathInFolder(folder, aiFileBaseName(name, side.suffix), kAiFileExtension))) continue;
    DataStream& in = file.stream();
    const int16_t version = readDataFileHeader(in).version;
    // Both sides read give 1 | 2 = 3, and the Allied side alone gives 2.
    if (readAiSideFile(in, side.slot, version)) read |= side.readBit;
  }
  return read;
}

int16_t saveAiFiles(std::string_view name, std::time_t now) {
  if (!platform::isSingleComponentName(name)) return 0;
  std::string folder;
  getScenarioFolder(&folder, nullptr, nullptr);

  if (!writePlanAndDescription(folder, name)) return 0;
  // Runs after the commit because it copies the files from the scenario folder, where the new
  // contents stand only then.
  copyIntoSaveFolder(folder, name, now);
  return 1;
}

}  // namespace vostrel
