/*
 * Loads and saves four rule tables of the game database, each through one entry serializer that
 * serves both directions, so the field order is stated once. Writers pass the table and its
 * serializer to the shared table writer. Readers check that the file can hold the records, decode
 * them, and then convert what older formats stored differently. The conversions change the
 * database table itself, so they run only after the read has succeeded.
 */
#include "data/files/tables/rule_table_files.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "data/serializers/ai_region_serializer.h"
#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/tables/record_table_file.h"
#include "data/files/tables/rule_table_fixups.h"
#include "data/serializers/rule_table_serializers.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

namespace {

// The least bytes a record can take, its fixed block and an empty name, so a count too large for
// the file is refused before any record is decoded.
constexpr size_t kUnknownTypeRecordBytes = kUnknownTypeBlockBytes + kEmptyTextBytes;
constexpr size_t kTerrainTypeRecordBytes = kTerrainTypeBlockBytes + kEmptyTextBytes;
constexpr size_t kCrtRecordBytes = kCrtBlockBytes + kEmptyTextBytes;

using TerrainTypeTable = decltype(GameDatabase::terrainTypes);

void serializeUnknownTypeEntry(UnknownTypeRecord& type, DataStream& stream) {
  serializeUnknownType(type, stream);
  serializeCheckedString(stream, type.name);
}

void serializeTerrainTypeTable(TerrainTypeTable& terrainTypes, DataStream& stream) {
  for (TerrainTypeRecord& terrain : terrainTypes) {
    serializeTerrainTypeRecord(terrain, stream);
    serializeCheckedString(stream, terrain.name);
  }
}

void serializeCrtEntry(CrtRecord& crt, DataStream& stream) {
  serializeCrtRecord(crt, stream);
  serializeCheckedString(stream, crt.name);
}

// The region serializer for the version of one file.
auto regionEntrySerializer(int16_t version) {
  // The version is captured by value because the returned lambda outlives this call.
  return [version](AiRegionRecord& region, DataStream& stream) {
    serializeAiRegion(region, stream, version);
    serializeCheckedString(stream, region.regionName);
  };
}

// A version without region blocks needs only 2 bytes per region, so 10 regions pass with 20 bytes
// left; later versions must also hold the fixed block.
size_t regionRecordBytes(int16_t version) {
  if (version <= kLastVersionWithoutRegionBlocks) return kEmptyTextBytes;
  return kAiRegionFixedSize + kEmptyTextBytes;
}

}  // namespace

bool writeUnknownTypeFile() {
  return writeRecordTable(kUnknownTypeFileName, kUnknownTypeFileVersion, serializeUnknownTypeEntry,
                          gameDatabase().unknownTypes);
}

bool readUnknownTypeFile() {
  std::vector<UnknownTypeRecord>& unknownTypes = gameDatabase().unknownTypes;
  unknownTypes.clear();
  InputFile file;
  TableStart start;
  // Opened here and not through readRecordTable, because the version must be checked before any
  // record is decoded.
  if (openTableFile(file, kUnknownTypeFileName, kUnknownTypeRecordBytes, start) == 0) return false;
  if (start.version < kOldestUnknownTypeFileVersion) return false;
  return readRecords(file.stream(), start.count, serializeUnknownTypeEntry, unknownTypes);
}

bool writeTerrainTypeFile() {
  return writeTableFile(kTerrainTypeFileName, kTerrainTypeFileVersion, kTerrainTypeCount,
                        [](DataStream& out) { serializeTerrainTypeTable(gameDatabase().terrainTypes, out); });
}

bool readTerrainTypeFile() {
  const std::optional<TableFileInfo> info = readFixedTable(
      kTerrainTypeFileName, kTerrainTypeCount, kTerrainTypeRecordBytes, serializeTerrainTypeTable,
      gameDatabase().terrainTypes);
  if (!info) return false;
  // A first-extension file must skip this step, which would overwrite crtGood and crtBad with the
  // side 2 values.
  if (info->extension == kOpenedSecondExtension) fixupTerrainData();
  return true;
}

bool writeCrtFile() {
  return writeRecordTable(kCrtFileName, kCrtFileVersion, serializeCrtEntry, gameDatabase().crts);
}

bool readCrtFile() {
  const std::optional<TableFileInfo> info =
      readRecordTable(kCrtFileName, kCrtRecordBytes, serializeCrtEntry, gameDatabase().crts);
  if (!info) return false;
  // With a first odds column of 3 the shift is 2, so old column 2, numbered odds level 4, becomes
  // column 0.
  if (info->extension == kOpenedSecondExtension) fixupCrtData();
  return true;
}

bool writeAiRegionFile() {
  return writeRecordTable(kAiRegionFileName, kAiRegionWriteVersion, regionEntrySerializer(kAiRegionWriteVersion),
                          gameDatabase().aiRegions);
}

bool readAiRegionFile() {
  std::vector<AiRegionRecord>& regions = gameDatabase().aiRegions;
  regions.clear();
  InputFile file;
  TableStart start;
  // The smallest record of any version first; the version then tells the real one.
  if (openTableFile(file, kAiRegionFileName, kEmptyTextBytes, start) == 0) return false;
  DataStream& in = file.stream();
  if (!in.canHold(start.count, regionRecordBytes(start.version))) return false;
  if (!readRecords(in, start.count, regionEntrySerializer(start.version), regions)) return false;
  const bool numberedByIndex = start.version <= kLastVersionWithoutRegionBlocks;
  for (size_t index = 0; index < regions.size(); ++index) {
    AiRegionRecord& region = regions[index];
    if (numberedByIndex) region.regionNumber = static_cast<uint8_t>(index);
    // Shifted after the whole read, because readRecords reuses one record object: without region
    // blocks to refill the hex, a shift inside that loop could add up from region to region.
    shiftHexIntoWindow(region.regionColumn, region.regionRow);
  }
  return true;
}

}  // namespace vostrel
