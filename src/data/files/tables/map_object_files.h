#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

inline constexpr std::string_view kObjectiveFileName = "objectives";
inline constexpr std::string_view kSupplyFileName = "supply";
inline constexpr std::string_view kReinforcementFileName = "reinforce";
inline constexpr std::string_view kStrongPointFileName = "strong";
inline constexpr std::string_view kBridgeFileName = "bridges";
inline constexpr std::string_view kOmaFileName = "operation";

inline constexpr int16_t kObjectiveFileVersion = 20;
inline constexpr int16_t kSupplyFileVersion = 20;
inline constexpr int16_t kReinforcementFileVersion = 20;
inline constexpr int16_t kStrongPointFileVersion = 21;
inline constexpr int16_t kBridgeFileVersion = 20;
inline constexpr int16_t kOmaFileVersion = 21;

// The OMA file's count word gives the OMAs of one side; the file holds those
// of all three side slots.
inline constexpr int16_t kOmaFileCountWord = 12;

// Each writer writes its table to the scenario folder under the first
// extension; false when the file cannot be written.
//
// Each reader empties its table first (the OMA reader resets every OMA), then
// fills it only when the whole file was read; false when the file is missing
// under both extensions or corrupt. Hex coordinates are moved into the
// scenario's window of the battle map.
bool writeObjectiveFile();
bool readObjectiveFile();
bool writeSupplyFile();
bool readSupplyFile();
bool writeReinforcementFile();
bool readReinforcementFile();
// Strong points of files other than the current version take the last country
// of their side, picture 1 and no legacy flag.
bool writeStrongPointFile();
bool readStrongPointFile();
bool writeBridgeFile();
bool readBridgeFile();
bool writeOmaFile();
bool readOmaFile();

}  // namespace vostrel
