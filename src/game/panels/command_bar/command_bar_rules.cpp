/*
 * Decides what each of the six buttons offers for one unit. The unit's situation is tested first
 * (held, fixed, pontoon, at sea), and only a unit in none of these gets the fuller set for its
 * type, built up by helpers that each fill their own places in the bar. A place no helper fills
 * keeps its default and stays hidden. The rule queries answer in grades, which become a hidden,
 * disabled or normal button, and an order that can be undone overrides a refusal.
 */
#include "game/panels/command_bar/command_bar_rules.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/panels/command_bar/command_bar_table.h"
#include "rules/game_panel_services.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/orders/hold_flags.h"
#include "rules/units/steps/step_replacement.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/lookups/unit_oma_position.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// The buttons by their place in the bar (ids 248-253).
constexpr size_t kFirstButton = 0;
constexpr size_t kSecondButton = 1;
constexpr size_t kThirdButton = 2;
constexpr size_t kFourthButton = 3;
constexpr size_t kTransportButton = 4;
constexpr size_t kExitButton = 5;

// A sea lane whose landing choice is this lets no unit land from it.
constexpr uint8_t kLaneWithoutLanding = 6;

// The headquarters' range display modes.
constexpr uint8_t kRangeThisTurn = 0;
constexpr uint8_t kRangeNextTurn = 1;
constexpr uint8_t kRangeInFuture = 2;

CommandButtonChoice offered(int16_t code, bool enabled, bool altFace) {
  return {enabled ? kControlStateNormal : kControlStateDisabled, code, altFace, false};
}

// The unit's last order can still be taken back from its button.
CommandButtonChoice undoable(int16_t code, bool altFace) { return {kControlStateNormal, code, altFace, true}; }

// Both halves are needed: the mark ties the undo to this unit, and the snapshot's kind ties it to
// this button's order rather than another one.
bool lastOrderIs(const UnitRecord& unit, int16_t undoKind) {
  return unit.undoMark != 0 && undoSnapshotKind() == undoKind;
}

bool laneLetsUnitLand(int16_t unit) {
  const int lane = unitTerrainFeatureCode(unit, nullptr);
  // A lane code outside the table, such as a negative one, does not forbid landing, and returning
  // here also keeps it from indexing the terrain types.
  if (lane < 0 || lane >= kLaneCount) return true;
  return gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)].landingChoice !=
         kLaneWithoutLanding;
}

bool standsOnHeldMapHex(const UnitRecord& unit) {
  const HexCell* cell = hexUnlessUnplaced(unit.column, unit.row);
  return cell != nullptr && hasTerrainAndSide(*cell);
}

// The range display modes that cannot be shown now: this turn's needs the
// headquarters in its own range, next turn's a headquarters that has not
// moved or moves with its power.
void chooseHeadquartersCommands(UnitRecord& hq, CommandBarChoices& bar) {
  const bool thisTurnShown = hq.attachedToHq == kAttachedInRange;
  const bool nextTurnShown = hq.movedThisTurn == 0 || hq.hqMobilePower != 0;
  uint8_t mode = hq.rangeDisplayMode > kRangeInFuture ? kRangeThisTurn : hq.rangeDisplayMode;
  // The order of these two tests lets a mode move on twice: a headquarters in mode 0 that is out
  // of its range, has moved and has no mobile power goes 0 to 1 to 2. Mode 2 can be shown at any
  // time, so the chain ends there.
  if (!thisTurnShown && mode == kRangeThisTurn) mode = kRangeNextTurn;
  if (!nextTurnShown && mode == kRangeNextTurn) mode = kRangeInFuture;
  // Choosing the commands therefore changes the unit's record, which is why the headquarters is
  // passed by non-const reference.
  hq.rangeDisplayMode = mode;
  const auto modeButton = [mode](int16_t code, uint8_t buttonMode, bool shown) {
    if (!shown) return offered(code, false, true);
    return CommandButtonChoice{mode == buttonMode ? kControlStateSelected : kControlStateNormal, code, false, false};
  };
  bar[kFirstButton] = modeButton(kCommandHqRangeThisTurn, kRangeThisTurn, thisTurnShown);
  bar[kSecondButton] = modeButton(kCommandHqRangeNextTurn, kRangeNextTurn, nextTurnShown);
  bar[kThirdButton] = modeButton(kCommandHqRangeInFuture, kRangeInFuture, true);
  bar[kFourthButton] = offered(kCommandFormationDisplay, true, false);
}

// Fills the first two buttons. A rule's answer of never leaves the button hidden, while a refusal
// for now shows it disabled with the alternative face.
void chooseCombatCommands(int16_t index, const UnitRecord& unit, CommandBarChoices& bar) {
  const int detachment = canEntrenchHere(index);
  if (detachment != kDetachNever) {
    const bool allowed = detachment == kDetachAllowed;
    // Undo is tested first because the order just given may itself make a second one impossible;
    // the button must stay pressable then, though its face still follows the rule's answer.
    bar[kFirstButton] = lastOrderIs(unit, kUndoDelayDetachment) ? undoable(kCommandPlaceDetachment, !allowed)
                                                                 : offered(kCommandPlaceDetachment, allowed, !allowed);
  }
  const int replacement = unitReplacementKind(index, false, false);
  if (replacement != kTakesNoReplacements) {
    const int16_t code = unit.replacementClass == kInfantryReplacementClass ? kCommandInfantryReplacement
                                                                            : kCommandArmorReplacement;
    const bool now = replacement != kNoReplacementNow;
    bar[kSecondButton] = lastOrderIs(unit, kUndoReplaceStep) ? undoable(code, !now) : offered(code, now, !now);
  }
}

// For a dug-in unit the button moves on from entrenching to the hedgehog. Undoing the digging in
// comes first, and a unit that cannot hedgehog keeps a disabled entrench button. Unlike the other
// buttons, the alternative face here also goes with an allowed hedgehog; only an answer of never
// gives the plain one.
CommandButtonChoice dugInCommand(int16_t index, const UnitRecord& unit) {
  if (lastOrderIs(unit, kUndoDigIn)) return undoable(kCommandEntrench, true);
  if (unit.canHedgehog == 0) return offered(kCommandEntrench, false, true);
  const int hedgehog = hedgehogRestriction(index);
  return offered(kCommandHedgehog, hedgehog == kEntrenchAllowed, hedgehog != kEntrenchNever);
}

// The unit is already in a fort, so the button can be pressed only to undo creating it.
CommandButtonChoice hedgehogCommand(int16_t index, const UnitRecord& unit) {
  const bool altFace = hedgehogRestriction(index) != kEntrenchNever;
  if (lastOrderIs(unit, kUndoCreateFort)) return undoable(kCommandHedgehog, altFace);
  return offered(kCommandHedgehog, false, altFace);
}

void chooseEntrenchmentCommands(int16_t index, const UnitRecord& unit, CommandBarChoices& bar) {
  const int restriction = entrenchRestriction(index);
  if (unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery) {
    // Set before the return below, so combat and artillery units keep the refit button even where
    // entrenching is ruled out; that answer only changes its face.
    bar[kThirdButton] = offered(kCommandRefitThenEntrench, canUnitRefit(index), restriction != kEntrenchNever);
  }
  if (restriction == kEntrenchNever) return;
  switch (unit.entrenchClass) {
    case 0: {
      const bool allowed = restriction == kEntrenchAllowed;
      bar[kFourthButton] = offered(kCommandEntrench, allowed, !allowed);
      break;
    }
    case kEntrenchDugIn: bar[kFourthButton] = dugInCommand(index, unit); break;
    case kEntrenchFort: bar[kFourthButton] = hedgehogCommand(index, unit); break;
    default: break;
  }
}

// unitTransportStatus by kind, 1-3.
using TransportAnswers = std::array<int, kTransportByShips + 1>;

constexpr int kTransportReady = 2;

bool isReady(int answer) { return answer == kTransportReady; }
// Any answer but 0 counts, so a kind that is ready is also possible.
bool isPossible(int answer) { return answer != 0; }

// The first kind, trucks to ships, whose answer matches; 0 none.
int firstKindWhere(const TransportAnswers& answers, bool (*matches)(int)) {
  for (int kind = kTransportByTrucks; kind <= kTransportByShips; ++kind) {
    if (matches(answers[static_cast<size_t>(kind)])) return kind;
  }
  return 0;
}

// The transport kind to offer: the one chosen on the placement panel (trucks
// when none is) when the unit may board it now, else the first kind it may
// board now, else the first it may ever board; 0 when it may board none.
int chooseTransportKind(const TransportAnswers& answers) {
  const int chosen = gamePanels().activeUseOption();
  const int kind = chosen >= kTransportByTrucks && chosen <= kTransportByShips ? chosen : kTransportByTrucks;
  // With trucks chosen and answers of 1, 0 and 2 for trucks, trains and ships, trucks are not
  // ready and ships are taken. With 0, 1 and 1 nothing is ready, so trains are offered, disabled.
  if (isReady(answers[static_cast<size_t>(kind)])) return kind;
  const int readyKind = firstKindWhere(answers, isReady);
  return readyKind != 0 ? readyKind : firstKindWhere(answers, isPossible);
}

CommandButtonChoice transportCommand(int16_t index, const UnitRecord& unit) {
  TransportAnswers answers{};
  for (int kind = kTransportByTrucks; kind <= kTransportByShips; ++kind) {
    answers[static_cast<size_t>(kind)] = unitTransportStatus(index, kind, false, false);
  }
  const int kind = chooseTransportKind(answers);
  if (kind == 0) return {};
  const bool ready = isReady(answers[static_cast<size_t>(kind)]);
  // Kinds count from 1 and command codes from 0, both in the order trucks, trains, ships: kind 3
  // gives code 0 + 3 - 1 = 2.
  const auto code = static_cast<int16_t>(kCommandUseTrucks + kind - kTransportByTrucks);
  return lastOrderIs(unit, kUndoLoadTransport) ? undoable(code, !ready) : offered(code, ready, !ready);
}

void chooseCommonCommands(int16_t index, const UnitRecord& unit, CommandBarChoices& bar) {
  // Tested before the type, so a headquarters found here gets the exit command in place of the
  // formation leave.
  if (findUnitOmaPosition(index, -1, -1)) {
    bar[kExitButton] = offered(kCommandExitUnit, true, false);
  } else if (unit.unitType == kUnitTypeHeadquarters) {
    // Called with true just for its answer, which picks the wording; the press itself calls it
    // with false.
    const bool noneHeld = toggleFormationHold(index, true) != 0;
    bar[kExitButton] = offered(noneHeld ? kCommandSetFormationLeave : kCommandUndoFormationLeave, true, false);
  }
  bar[kTransportButton] = transportCommand(index, unit);
}

}  // namespace

// The order of the tests is a priority: a held unit gets only its undo button, whatever its type,
// and a unit at sea gets no replacement or entrenchment commands.
CommandBarChoices chooseUnitCommands(int16_t index) {
  CommandBarChoices bar{};
  UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr) return bar;
  if (unit->holdPosition != 0) {
    bar[kExitButton] = offered(kCommandUndoExitUnit, true, false);
  } else if (unit->arrivalStatus == kArrivalFixedInStrongPoint) {
    const bool suppliedAlready = unit->drewSupply != 0;
    bar[kTransportButton] = offered(kCommandReleaseUnit, !suppliedAlready, suppliedAlready);
  } else if (unit->pontoonLaid != 0) {
    bar[kTransportButton] = offered(kCommandDismantlePontoon, unit->movedThisTurn == 0, false);
  } else if (unit->atSea != 0) {
    // A lane that forbids landing leaves the button hidden; one that allows it shows the button,
    // disabled until the unit's hex passes the test.
    if (laneLetsUnitLand(index)) {
      bar[kTransportButton] = offered(kCommandLandAmphibious, standsOnHeldMapHex(*unit), false);
    }
  } else if (unit->unitType == kUnitTypeHeadquarters) {
    chooseHeadquartersCommands(*unit, bar);
    chooseCommonCommands(index, *unit, bar);
  } else if (unit->unitType == kUnitTypeCombat) {
    chooseCombatCommands(index, *unit, bar);
    chooseEntrenchmentCommands(index, *unit, bar);
    chooseCommonCommands(index, *unit, bar);
  } else if (unit->unitType == kUnitTypeSupport || unit->unitType == kUnitTypeArtillery) {
    chooseEntrenchmentCommands(index, *unit, bar);
    chooseCommonCommands(index, *unit, bar);
  }
  return bar;
}

}  // namespace vostrel
