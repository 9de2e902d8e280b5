#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

#include "data/serializers/data_stream.h"

namespace vostrel {

// The computer opponent's plan of each side lives in the scenario folder as
// "<name>_Axis.ai" and "<name>_Allied.ai".
inline constexpr int16_t kAiFileVersion = 12;
inline constexpr int16_t kAiBlockFormat = 4;
// Files of this block format and older keep their counts in two head bytes.
inline constexpr int16_t kLastAiBlockFormatWithByteCounts = 3;
// Files of this version and older had no meaning for bit 5 of an area hex.
inline constexpr int16_t kLastAiFileVersionWithoutBit5 = 11;

inline constexpr std::string_view kAiFileExtension = "ai";
inline constexpr std::string_view kAxisAiFileSuffix = "_Axis";
inline constexpr std::string_view kAlliedAiFileSuffix = "_Allied";
// Every save leaves time-stamped copies of both files in this folder.
inline constexpr std::string_view kAiCopyFolder = "SaveAI";
inline constexpr const char* kAiCopyTimeStampFormat = "%a_20%y_%m_%d_%H%M_%S";

// loadAiFiles result bits.
inline constexpr int16_t kAxisAiFileRead = 1;
inline constexpr int16_t kAlliedAiFileRead = 2;

// Clears the three side blocks, then reads each side whose file the scenario
// folder holds. Returns the bits of the sides read. A name that is not a single
// path component reads nothing. A side whose file is corrupt or cut short
// stays cleared and its bit stays clear. In a game played in a window of its
// battle's map the plans' hexes move into the window as the other readers'
// do (scenario_file_io.h).
int16_t loadAiFiles(std::string_view name);

// Writes sides 1 and 2 and the scenario's ScenarioData file into the
// scenario folder, all three or none (data_file_batch.h), then copies both
// sides into the "SaveAI" folder under names stamped with the local time of
// `now` (a copy that fails is ignored). Returns 1 when all three files were
// written. Returns 0, touching no file, when the name is not a single path
// component; and 0, every file as it was and no copy made, when one of the
// three cannot be written (a side whose lists are longer than their count
// words can say is not written either): lastDataFileWriteFailure()
// (scenario_file_io.h) then names the file and gives the reason.
int16_t saveAiFiles(std::string_view name, std::time_t now = std::time(nullptr));

void clearAiSideBlocks();
// Slots outside 0..2 are ignored.
void clearAiSideBlock(int slot);

// Reads one side's file body (the stream standing after the header) into side
// `slot`, converting from `version`. On success the side holds the file's plan
// with its `loaded` flag set; otherwise the side is cleared and false returned.
bool readAiSideFile(DataStream& in, int slot, int16_t version);

}  // namespace vostrel
