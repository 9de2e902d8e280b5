/*
 * Reads and writes the game's texts as one block, with the same serializing code for both
 * directions, so the order of calls in serializeStringData is the file layout. The version passed
 * down decides how many turn messages are present and whether side texts follow. Reading fills a
 * separate set of tables and moves it into the game database only when the whole stream succeeded.
 */
#include "data/files/string_data_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/files/scenario_file_io.h"
#include "data/serializers/string_index_serializer.h"
#include "platform/files/file_system.h"

namespace vostrel {

namespace {

template <size_t N>
void serializeTexts(std::array<std::string, N>& texts, DataStream& stream) {
  for (std::string& text : texts) serializeCheckedString(stream, text);
}

void serializeStringTables(GameStringTables& strings, DataStream& stream) {
  for (int entry = 0; entry < kStringTableEntries; ++entry) {
    // The tables are interleaved: entry 0 of all six comes first, then entry 1 of all six, and so
    // on. The order in this list is part of the format.
    for (StringTable* table : {&strings.stringTable0, &strings.stringTable1, &strings.stringTable2,
                               &strings.stringTable3, &strings.stringTable4, &strings.stringTable5}) {
      serializeCheckedString(stream, (*table)[entry]);
    }
  }
}

void serializeTurnMessages(GameStringTables& strings, DataStream& stream, int16_t version) {
  // Older files hold the first messages only, as their index does.
  const int messages = version <= kLastVersionWithShortMessageIndex ? kShortMessageIndexEntries : kTurnMessages;
  // When an older file is read, the messages past its count keep what the caller's tables held,
  // which for readStringDataFile is a new, default set.
  for (int message = 0; message < messages; ++message) serializeTexts(strings.messageLines[message], stream);
}

// Groups and items are stored last first, the lines of an item first first.
void serializeSideTexts(GameStringTables& strings, DataStream& stream) {
  // The test runs before the decrement, so the body sees the last index first and 0 last.
  for (int group = kSideTextGroups; group-- > 0;) {
    for (int item = kSideTextItems; item-- > 0;) serializeTexts(strings.sideTexts[group][item], stream);
  }
}

}  // namespace

void serializeStringData(GameStringTables& strings, DataStream& stream, int16_t version) {
  serializeStringDataIndex(strings, stream, version);
  serializeStringTables(strings, stream);
  serializeTexts(strings.turnTexts, stream);
  serializeTexts(strings.scenarioDescription, stream);
  serializeTurnMessages(strings, stream, version);
  if (version >= kFirstVersionWithSideTexts) serializeSideTexts(strings, stream);
}

bool writeStringDataFile() {
  GameStringTables& strings = gameDatabase().gameStrings;
  return writeTableFile(kStringDataFileName, kStringDataVersion, 0,
                        [&](DataStream& out) { serializeStringData(strings, out, kStringDataVersion); });
}

bool readStringDataFile() {
  GameStringTables& target = gameDatabase().gameStrings;
  // Cleared before the file is opened, so every failure below leaves no texts of an earlier
  // scenario behind.
  target = GameStringTables{};
  InputFile file;
  if (openScenarioFile(file, kStringDataFileName) == 0) return false;
  DataStream& in = file.stream();
  TableStart start;
  if (!readTableStart(in, 0, start)) return false;

  GameStringTables strings;
  serializeStringData(strings, in, start.version);
  // One check after all the reads is enough to keep a partly read set out of the game.
  if (in.failed()) return false;
  target = std::move(strings);
  return true;
}

bool loadStringDataFromWorkingFolder() {
  std::optional<std::string> current = platform::currentFolder();
  if (!current) return false;
  folders().scenarioFolder = std::move(*current);
  // The scenario folder stays changed even when this check fails, but the game strings are then
  // left as they were.
  if (!platform::isFile(scenarioFilePath(kStringDataFileName, kFirstExtension))) return false;
  return readStringDataFile();
}

}  // namespace vostrel
