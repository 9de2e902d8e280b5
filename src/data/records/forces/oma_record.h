#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

inline constexpr int kOmasPerSide = 12;
inline constexpr int kOmaPositions = 3;
inline constexpr int kOmaScheduleRows = 3;

// An operational area through which units arrive, leave or are alerted.
struct OmaRecord {
  // Static part, made in the editor.
  std::array<uint8_t, kOmaPositions> positionColumn{};
  std::array<uint8_t, kOmaPositions> positionRow{};
  uint8_t omaType = 0;
  uint8_t active = 0;
  uint8_t startTurn = 0;
  uint8_t stopTurn = 0;
  uint8_t moveUnitsTo = 0;  // OMA record index + 11; 0 none
  std::array<uint8_t, kOmaScheduleRows> scheduleStart{};
  std::array<uint8_t, kOmaScheduleRows> scheduleStop{};
  std::array<uint8_t, kOmaScheduleRows> schedulePoints{};
  uint8_t maxExitSteps = 0;
  uint8_t exitFormation = 0;
  std::array<uint8_t, kOmaPositions> positionArrival{};  // 0 none, 1 road, 2 rail
  uint8_t hqKiaDelay = 0;
  std::array<uint8_t, 2> reserved1{};
  uint8_t pointsPerUnit = 0;
  uint8_t pointsForAllUnits = 0;
  uint8_t reserved2 = 0;
  uint8_t unitKiaDelay = 0;
  uint8_t pictureActive = 0;
  uint8_t pictureNotWorking = 0;
  std::array<uint8_t, 12> reserved3{};
  uint8_t terminateRange = 0;
  std::array<uint8_t, 8> reserved4{};

  // State part, changed in play.
  int16_t omaWord = 0;  // collapse points
  std::array<uint8_t, 3> omaBytes{};  // collapsed, units activated, collapse occurred
  std::array<uint8_t, kOmaPositions> positionFlag{};  // 1 while closed for entry
  std::array<uint8_t, kOmaPositions> omaBytes2{};  // steps that left through each position
  std::array<uint8_t, 61> omaTable{};

  std::string name;

  bool operator==(const OmaRecord&) const = default;
};

// The screens number a side's OMAs so that records 0 and 1 are OMA 11 and 12
// and records 2..11 are OMA 1..10. Both give -1 for input out of range.
int omaDisplayNumber(int recordIndex);
int omaRecordIndex(int displayNumber);

}  // namespace vostrel
