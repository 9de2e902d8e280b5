#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

// Values of SupplySourceRecord::kind.
inline constexpr uint8_t kSupplyKindSource = 0;
inline constexpr uint8_t kSupplyKindDump = 1;
inline constexpr uint8_t kSupplyKindDropZone = 2;

// A supply source, supply dump or drop zone.
struct SupplySourceRecord {
  // Static part, made in the editor.
  uint8_t whenCaptured = 0;
  uint8_t sourceCountry = 0;
  uint8_t country = kNoCountry;
  uint8_t side = 0;
  uint8_t kind = kSupplyKindSource;
  uint8_t arrivalTurn = 0;
  uint8_t enemyDistance = 0;
  uint8_t dumpOnly = 0;
  uint8_t noReplacements = 0;
  uint8_t burstOps = 0;
  uint8_t opType = 1;  // a unit movement class
  uint8_t freeBurst = 0;
  uint8_t reserved1 = 0;
  uint8_t dropTerrain = 0;
  uint8_t scatterRadius = 0;
  uint8_t unitRadius = 0;
  uint8_t landingStatus = 0;
  uint8_t autoPlacement = 0;
  uint8_t reserved2 = 0;
  uint8_t picture = 0;
  uint8_t pictureNotWorking = 0;
  uint8_t pictureAsDump = 0;
  uint8_t suppressDisplay = 0;
  uint8_t detachOnRoads = 0;
  std::array<uint8_t, 4> reserved3{};
  uint8_t pictureNormal = 0;
  uint8_t pictureStopped = 0;
  uint8_t pictureCaptured = 0;
  uint8_t attrition = 0;
  uint8_t attritionRange = 0;
  uint8_t stepMultiple = 0;
  uint8_t detachTime = 0;
  uint8_t detachNumber = 0;
  uint8_t detachRadius = 0;
  uint8_t landingArea = 0;
  std::array<uint8_t, 10> reserved4{};

  std::string name = "New Dump";

  // State part, changed in play. The flags from stoppedCaptured to operating
  // describe the current turn and are redone by every supply pass.
  uint8_t reserved5 = 0;
  uint8_t activated = 0;
  uint8_t scenarioStartFlag = 0;
  uint8_t destroyed = 0;
  std::array<uint8_t, 2> reserved6{};
  uint8_t stoppedCaptured = 0;
  uint8_t stoppedByEnemy = 0;
  uint8_t operatesForEnemy = 0;
  uint8_t dumpInUse = 0;
  uint8_t notYetActive = 0;
  uint8_t operating = 0;
  uint8_t reserved7 = 0;
  uint8_t dumpTurns = 0;
  uint8_t rebuildTurns = 0;
  uint8_t dropColumn = 0;  // drop zones trace supply from here, not from column/row
  uint8_t dropRow = 0;
  uint8_t pictureColumn = 0;
  uint8_t pictureRow = 0;
  uint8_t column = 0;
  uint8_t row = 0;
  std::array<uint8_t, 13> reserved8{};

  bool operator==(const SupplySourceRecord&) const = default;
};

}  // namespace vostrel
