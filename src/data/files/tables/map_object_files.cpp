/*
 * Reads and writes the tables of things placed on the map: objectives, supply sources,
 * reinforcements, strong points, bridges and OMAs. Each kind has an entry serializer used in both
 * directions and a moveIntoWindow overload that shifts its coordinates after a successful read.
 * Five kinds are lists that go through readMapObjectTable; the OMAs form a table of fixed size
 * with its own path. Strong points of another version are also upgraded, which needs the countries
 * to be loaded first.
 */
#include "data/files/tables/map_object_files.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/serializers/map_object_serializers.h"
#include "data/files/tables/record_table_file.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

namespace {

// These sizes are the least a record can take: its fixed blocks and, where it has a name, an empty
// text. A longer name only makes the record larger, so they serve as minimums for the readers, not
// as strides.
constexpr size_t kObjectiveRecordBytes = kObjectiveStaticBytes + kObjectiveStateBytes + kEmptyTextBytes;
constexpr size_t kSupplyRecordBytes = kSupplyStaticBytes + kSupplyStateBytes + kEmptyTextBytes;
constexpr size_t kReinforcementRecordBytes = kReinforcementStaticBytes + kReinforcementStateBytes;
constexpr size_t kStrongPointRecordBytes = kStrongPointStaticBytes + kStrongPointStateBytes;
constexpr size_t kBridgeRecordBytes = kBridgeStaticBytes + kBridgeStateBytes;
constexpr size_t kOmaRecordBytes = kOmaStaticBytes + kOmaStateBytes + kEmptyTextBytes;

constexpr uint8_t kUpgradedStrongPointPicture = 1;

using OmaTable = decltype(GameDatabase::omas);

// Static block, state block, name: this order is the file layout for reading and writing alike.
// The other entry serializers follow the same pattern, without the name where the record has none.
void serializeObjectiveEntry(ObjectiveRecord& objective, DataStream& stream) {
  serializeObjectiveStatic(objective, stream);
  serializeObjectiveState(objective, stream);
  serializeCheckedString(stream, objective.name);
}

void serializeSupplyEntry(SupplySourceRecord& source, DataStream& stream) {
  serializeSupplyStatic(source, stream);
  serializeSupplyState(source, stream);
  serializeCheckedString(stream, source.name);
}

void serializeReinforcementEntry(ReinforcementRecord& reinforcement, DataStream& stream) {
  serializeReinforcementStatic(reinforcement, stream);
  serializeReinforcementState(reinforcement, stream);
}

void serializeStrongPointEntry(StrongPointRecord& strongPoint, DataStream& stream) {
  serializeStrongPointStatic(strongPoint, stream);
  serializeStrongPointState(strongPoint, stream);
}

void serializeBridgeEntry(BridgeRecord& bridge, DataStream& stream) {
  serializeBridgeStatic(bridge, stream);
  serializeBridgeState(bridge, stream);
}

// Side slot 0, 1 and 2, each with its OMAs in index order.
void serializeOmaTable(OmaTable& omas, DataStream& stream) {
  // No side or index is stored with an entry; its place in this double loop alone says which OMA
  // it is, so the loop order must not change.
  for (auto& sideOmas : omas) {
    for (OmaRecord& oma : sideOmas) {
      serializeOmaStatic(oma, stream);
      serializeOmaState(oma, stream);
      serializeCheckedString(stream, oma.name);
    }
  }
}

void moveIntoWindow(ObjectiveRecord& objective) {
  shiftHexIntoWindow(objective.column, objective.row);
  // The pixel position is stored apart from the hex and must be shifted too, or the two would
  // disagree.
  shiftPixelIntoWindow(objective.pixelX, objective.pixelY);
}

void moveIntoWindow(SupplySourceRecord& source) {
  shiftHexIntoWindow(source.column, source.row);
  // The picture has a hex of its own, so it moves separately from the source.
  shiftHexIntoWindow(source.pictureColumn, source.pictureRow);
}

void moveIntoWindow(ReinforcementRecord& reinforcement) {
  shiftHexIntoWindow(reinforcement.column, reinforcement.row);
  shiftHexIntoWindow(reinforcement.alternateColumn, reinforcement.alternateRow);
  // The arrival hex, the alternate hex and the objective hex are independent places, and each is
  // shifted.
  shiftHexIntoWindow(reinforcement.objectiveColumn, reinforcement.objectiveRow);
}

void moveIntoWindow(StrongPointRecord& strongPoint) {
  shiftHexIntoWindow(strongPoint.column, strongPoint.row);
  // The release hex is a second map position and moves with the strong point's own.
  shiftHexIntoWindow(strongPoint.releaseColumn, strongPoint.releaseRow);
}

void moveIntoWindow(BridgeRecord& bridge) {
  shiftHexIntoWindow(bridge.endColumn, bridge.endRow);
  // A bridge is held by two hexes, and both must move to keep it spanning the same place.
  shiftHexIntoWindow(bridge.endColumn2, bridge.endRow2);
}

// The entry hexes are places on the map like any other: units arrive and
// leave through them where the designer put them.
void moveIntoWindow(OmaTable& omas) {
  for (auto& sideOmas : omas) {
    for (OmaRecord& oma : sideOmas) {
      // Columns and rows are parallel arrays, so one position index picks the pair that is shifted
      // together.
      for (size_t position = 0; position < oma.positionColumn.size(); ++position) {
        shiftHexIntoWindow(oma.positionColumn[position], oma.positionRow[position]);
      }
    }
  }
}

// Reads a table of map objects and moves each into the scenario's window.
template <typename Record, typename SerializeRecord>
std::optional<TableFileInfo> readMapObjectTable(std::string_view baseName, size_t minimumRecordBytes,
                                                SerializeRecord serializeRecord, std::vector<Record>& table) {
  std::optional<TableFileInfo> info = readRecordTable(baseName, minimumRecordBytes, serializeRecord, table);
  if (info) {
    // The overload is chosen by the record type, so a new kind of map object needs its own
    // moveIntoWindow. Nothing is shifted when the read failed.
    for (Record& record : table) moveIntoWindow(record);
  }
  return info;
}

// The highest country index whose side is `side`, or kNoCountry.
uint8_t lastCountryOfSide(uint8_t side) {
  const auto& countries = gameDatabase().countries;
  // Counting down makes the highest index win: with sides 1, 2, 1 in the first three countries and
  // no later match, side 1 gives index 2.
  for (size_t index = countries.size(); index-- > 0;) {
    if (countries[index].side == side) return static_cast<uint8_t>(index);
  }
  return kNoCountry;
}

// Older strong points had no country or picture of their own.
void upgradeStrongPoints(std::vector<StrongPointRecord>& strongPoints) {
  for (StrongPointRecord& strongPoint : strongPoints) {
    // The country is derived from the side through the country table, so the result depends on the
    // country data loaded at this moment.
    strongPoint.country = lastCountryOfSide(strongPoint.side);
    strongPoint.picture = kUpgradedStrongPointPicture;
    strongPoint.legacyFlag = 0;
  }
}

}  // namespace

bool writeObjectiveFile() {
  return writeRecordTable(kObjectiveFileName, kObjectiveFileVersion, serializeObjectiveEntry,
                          gameDatabase().objectives);
}

bool readObjectiveFile() {
  // Callers learn only whether the read succeeded; the file's version is dropped, as no upgrade
  // depends on it.
  return readMapObjectTable(kObjectiveFileName, kObjectiveRecordBytes, serializeObjectiveEntry,
                            gameDatabase().objectives)
      .has_value();
}

bool writeSupplyFile() {
  return writeRecordTable(kSupplyFileName, kSupplyFileVersion, serializeSupplyEntry, gameDatabase().supplySources);
}

bool readSupplyFile() {
  return readMapObjectTable(kSupplyFileName, kSupplyRecordBytes, serializeSupplyEntry, gameDatabase().supplySources)
      .has_value();
}

bool writeReinforcementFile() {
  return writeRecordTable(kReinforcementFileName, kReinforcementFileVersion, serializeReinforcementEntry,
                          gameDatabase().reinforcements);
}

bool readReinforcementFile() {
  // Reinforcements carry no text, so their minimum size has no allowance for one.
  return readMapObjectTable(kReinforcementFileName, kReinforcementRecordBytes, serializeReinforcementEntry,
                            gameDatabase().reinforcements)
      .has_value();
}

bool writeStrongPointFile() {
  return writeRecordTable(kStrongPointFileName, kStrongPointFileVersion, serializeStrongPointEntry,
                          gameDatabase().strongPoints);
}

bool readStrongPointFile() {
  std::vector<StrongPointRecord>& strongPoints = gameDatabase().strongPoints;
  const std::optional<TableFileInfo> info =
      readMapObjectTable(kStrongPointFileName, kStrongPointRecordBytes, serializeStrongPointEntry, strongPoints);
  if (!info) return false;
  // Any version other than the current one is upgraded, which overwrites the country and picture
  // just read. The info returned by the read is kept for this test.
  if (info->version != kStrongPointFileVersion) upgradeStrongPoints(strongPoints);
  return true;
}

bool writeBridgeFile() {
  return writeRecordTable(kBridgeFileName, kBridgeFileVersion, serializeBridgeEntry, gameDatabase().bridges);
}

bool readBridgeFile() {
  return readMapObjectTable(kBridgeFileName, kBridgeRecordBytes, serializeBridgeEntry, gameDatabase().bridges)
      .has_value();
}

bool writeOmaFile() {
  // The table always has the same shape, so a fixed count word is written instead of a list's
  // length.
  return writeTableFile(kOmaFileName, kOmaFileVersion, kOmaFileCountWord,
                        [](DataStream& out) { serializeOmaTable(gameDatabase().omas, out); });
}

bool readOmaFile() {
  OmaTable& omas = gameDatabase().omas;
  // The old table is cleared first, so OMAs of an earlier scenario do not remain when the file
  // cannot be opened.
  omas = OmaTable{};
  // The expected number of entries is side slots times OMAs per side, matching the double loop in
  // serializeOmaTable.
  constexpr int kOmasInFile = kSideSlots * kOmasPerSide;
  if (!readFixedTable(kOmaFileName, kOmasInFile, kOmaRecordBytes, serializeOmaTable, omas)) return false;
  // Reached only after a successful read; the whole table is shifted in one call, not record by
  // record as for the lists.
  moveIntoWindow(omas);
  return true;
}

}  // namespace vostrel
