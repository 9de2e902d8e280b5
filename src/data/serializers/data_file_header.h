#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/serializers/data_stream.h"

namespace vostrel {

// The header every game data file starts with. Nothing in it is checked on
// reading: the version tells each reader which conversions to apply.
struct DataFileHeader {
  std::array<uint8_t, 3> tag{'T', 'E', 0};
  std::array<uint8_t, 20> name{'T', 'e', 'v', 'e', 'l', 'O', 'p', 'e', 'r', 'a', 't', 'i', 'o', 'n'};
  uint16_t currentFormWord = 1;  // 1 in the current form; anything else marks the old 28-byte form
  uint16_t secondWord = 0;
  int16_t version = 0;
};

constexpr size_t kDataFileHeaderSize = 29;
constexpr size_t kTableFileHeaderSize = 31;
constexpr size_t kOldHeaderVersionOffset = 28;

// Header without a record count (hex map, BattleData, ScenarioData, computer-opponent files).
void writeDataFileHeader(DataStream& out, int16_t version);
// Header followed by the 16-bit record count (scenario tables, saved games).
void writeTableFileHeader(DataStream& out, int16_t version, int16_t count);
// Reads the current or the old header up to its two fixed words; the stream
// then stands before the version word.
DataFileHeader readDataFileHeaderWords(DataStream& in);
// Reads the whole header with its version; the stream stands after the version.
DataFileHeader readDataFileHeader(DataStream& in);

// Texts are a 16-bit length counting the closing NUL, the characters and the
// NUL; an empty text is a lone 0 word. Stored texts hold at most 254 characters.
constexpr size_t kMaxStoredTextLength = 254;
void writeString(DataStream& out, const std::string& text);
void readString(DataStream& in, std::string& text);
// Reads or writes a text according to the stream's direction.
void serializeString(DataStream& stream, std::string& text);

// The same for the texts of the scenario data files, except that on reading a
// stored length the format cannot hold (below 0 or above 255) means the file is
// corrupt: the stream fails instead of reading on out of step.
void serializeCheckedString(DataStream& stream, std::string& text);

}  // namespace vostrel
