#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

// Rows of the "Send To", capture and replacement blocks.
inline constexpr int kObjectiveRows = 3;
inline constexpr int kScoringPeriods = 3;
// Rows of a scoring schedule: start turn, stop turn, points, then three further values.
inline constexpr int kScheduleRows = 6;

using ScoringSchedule = std::array<std::array<uint8_t, kScoringPeriods>, kScheduleRows>;

// An objective or named place on the map.
struct ObjectiveRecord {
  // Static part, made in the editor.
  std::array<uint8_t, kObjectiveRows> sendToOma{};  // OMA record index + 1; 0 none, 13 deactivate
  uint8_t axisReserves = 0;
  uint8_t sendToSide = 0;
  uint8_t alliedReserves = 0;
  uint8_t reserveBurst = 0;
  uint8_t aaFire = 0;
  std::array<uint8_t, 4> reserved1{};
  uint8_t captureRule = 100;
  uint8_t nameFont = 0;
  uint8_t townMarker = 0;
  uint8_t aaDefenseSide = 0;
  uint8_t aaRange = 0;
  uint8_t namePriority = 0;
  uint8_t capturedCountry = 0;  // country + 1; 0 none
  uint8_t capturedAction = 0;
  uint8_t aiAdvice = 0;
  std::array<uint8_t, kObjectiveRows> capturePoints{};
  std::array<uint8_t, kObjectiveRows> sendToUnits{};
  std::array<uint8_t, kObjectiveRows> replacementPoints{};
  std::array<uint8_t, kObjectiveRows> replacementCountry{kNoCountry, kNoCountry, kNoCountry};
  ScoringSchedule alliedSchedule{};  // [row][scoring period]
  ScoringSchedule axisSchedule{};

  std::string name = "New Object";

  // State part, changed in play.
  uint8_t objectiveState = 1;
  uint8_t captured = 0;
  uint8_t reserved2 = 0;
  uint8_t aaActive = 0;
  uint8_t aiTarget = 0;  // a target mark of the computer opponent's cards
  std::array<uint8_t, 12> reserved3{};
  int16_t pixelX = 0;
  int16_t pixelY = 0;
  uint8_t column = 0;
  uint8_t row = 0;
  std::array<uint8_t, 12> reserved4{};
  uint8_t owner = 0;
  std::array<uint8_t, 3> captureResult{};  // capture bonus, effect amount, country amount
  uint8_t captureTurn = 0;
  uint8_t turnsHeldAxis = 0;
  uint8_t turnsHeldAllied = 0;
  std::array<uint8_t, kScoringPeriods> alliedPeriodTurns{};
  std::array<uint8_t, kScoringPeriods> axisPeriodTurns{};

  bool operator==(const ObjectiveRecord&) const = default;
};

// Objectives carry no marker picture of their own: always -1.
int getObjectiveMarkerPicture(const ObjectiveRecord& objective);

}  // namespace vostrel
