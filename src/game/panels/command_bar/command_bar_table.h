#pragma once

#include <cstdint>

namespace vostrel {

// The unit commands a command button can carry.
enum UnitCommandCode : int16_t {
  kCommandUseTrucks = 0,
  kCommandUseTrains = 1,
  kCommandUseShip = 2,
  kCommandArmorReplacement = 3,
  kCommandInfantryReplacement = 4,
  kCommandPlaceDetachment = 5,
  kCommandEntrench = 6,
  kCommandHedgehog = 7,
  kCommandLandAmphibious = 8,
  kCommandReleaseUnit = 9,
  kCommandSupplyUnitFree = 10,
  kCommandHqRangeThisTurn = 11,
  kCommandHqRangeNextTurn = 12,
  kCommandHqRangeInFuture = 13,
  kCommandDismantlePontoon = 14,
  kCommandFormationDisplay = 15,
  kCommandExitUnit = 16,
  kCommandGroundWeatherDisplay = 17,
  kCommandUndoExitUnit = 21,
  kCommandSetFormationLeave = 22,
  kCommandUndoFormationLeave = 23,
  kCommandRefitThenEntrench = 24,
  // Not a command: the tooltip of a button that carries none.
  kCommandNone = 25,
};

// A command's tooltip and the top-left of its face in the main screen's
// buttons picture; the alternative look of the face lies kAltFaceDrop lower.
struct UnitCommand {
  const char* tooltip;
  int16_t cellX;
  int16_t cellY;
};

inline constexpr int16_t kAltFaceDrop = 28;

// The command of `code`; a code outside the table reads as kCommandNone.
const UnitCommand& unitCommand(int16_t code);

}  // namespace vostrel
