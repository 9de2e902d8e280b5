/*
 * Ticks a computer side's turn until it hands over, and measures what a turn changed by comparing
 * two states of the loaded game. A snapshot from sidePosition, taken before the turn, goes
 * afterwards to countMovedUnits, objectivesTakenSince or assetsSpentSince, which read the present
 * state for the comparison. They match units and objectives by index alone, so the snapshot must
 * come from the same loaded game, with its lists in the same order.
 */
#include "autoplay/computer_side_turn.h"

#include <algorithm>
#include <chrono>

#include "ai/cards/card_state.h"
#include "ai/cards/card_type_name.h"
#include "ai/driver/computer_turn_driver.h"
#include "data/records/ai/ai_operation_record.h"
#include "autoplay/side_turn_actions.h"
#include "data/game_database.h"
#include "rules/computer_opponent_services.h"

namespace vostrel::autoplay {

void forgetEarlierComputerTurns() { aiTurnState() = AiTurnState{}; }

void pressRunWhenTheTurnWaits() {
  ComputerOpponentServices& computer = computerOpponent();
  // Any other run mode is left alone, so calling this before each tick does not disturb a turn
  // that is already running.
  if (computer.aiRunMode() != kRunModeWait) return;
  computer.setAiDelay(0);
  computer.setAiRunMode(kAiRun);
}

namespace {

// The card the computer is acting out, named with its type; empty when none.
std::string activeCardName() {
  const AiCardState& state = aiCardState();
  // The record is looked up only while a card is active; the null test below then covers both no
  // active card and no record found.
  const AiOperationRecord* card = state.cardActive != 0 ? currentCardRecord() : nullptr;
  if (card == nullptr) return {};
  return card->operationName + " (" + cardTypeName(state.cardType, card->scriptType) + ")";
}

}  // namespace

ComputerTurnRun tickComputerTurn(const std::function<bool()>& handedOver,
                                 const std::function<void(double seconds)>& tickTimed) {
  ComputerOpponentServices& computer = computerOpponent();
  ComputerTurnRun run;
  std::string lastCard;
  // The hand-over is asked about before each tick, so a turn already handed over takes none. The
  // tick cap ends the loop for a turn that would not close by itself.
  while (!handedOver() && computer.isComputerTurnOpen() != 0 && run.ticks < kMaxComputerTurnTicks) {
    pressRunWhenTheTurnWaits();
    const auto start = std::chrono::steady_clock::now();
    computer.aiTick();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both conditions are asked again because the tick just run may itself have ended the turn.
    // The clock was read before walkMoveToItsEnd, which keeps the walk out of the time.
    if (tickTimed && !handedOver() && computer.isComputerTurnOpen() != 0) tickTimed(seconds);
    // A card is started in one tick and acted out over the next ones.
    const std::string card = activeCardName();
    // A card is listed when its name differs from that of the tick before. Names X, X, none, X
    // over four ticks list X twice, while X, X, X lists it once.
    if (!card.empty() && card != lastCard) run.cards.push_back(card);
    lastCard = card;
    ++run.ticks;
    walkMoveToItsEnd();
  }
  return run;
}

std::vector<FormationOperation> formationOperations(int16_t side) {
  std::vector<FormationOperation> found;
  // A negative side turns into a huge index here, so the one size test below refuses it together
  // with sides that are too high.
  const auto sideIndex = static_cast<size_t>(side);
  if (sideIndex >= gameGlobals().aiSideBlocks.size()) return found;
  const std::vector<AiOperationRecord>& operations = gameGlobals().aiSideBlocks[sideIndex].operations;
  for (const FormationRecord& formation : gameDatabase().formations) {
    const int16_t operation = formation.aiOperationIndex;
    // The sign is tested before the cast for the same reason. A formation without a usable
    // operation is left out, so positions in the result do not match formation indexes.
    if (formation.side != side || operation < 0 || static_cast<size_t>(operation) >= operations.size()) continue;
    found.push_back({formation.name, operations[static_cast<size_t>(operation)].operationName});
  }
  return found;
}

namespace {

bool isSideDetachment(const HexCell& cell, int16_t side) {
  // The marker stores its side as 1 for Allied and 0 otherwise, which are not the side numbers, so
  // the side is translated before the comparison.
  return hexField(cell, kMarkerLevel) != 0 && hexField(cell, kMarkerIsDetachment) != 0 &&
         hexField(cell, kMarkerSide) == (side == kSideAllied ? 1 : 0);
}

}  // namespace

SidePosition sidePosition(int16_t side) {
  SidePosition position;
  // Units of both sides are stored, with no filter on the side, so that an entry's position stays
  // the unit's index for the later comparisons.
  for (const UnitRecord& unit : gameDatabase().units) {
    position.unitHexes.emplace_back(unit.column, unit.row);
    position.topSteps.push_back(unit.topStepIndex);
  }
  for (const CountryRecord& country : gameDatabase().countries) {
    if (country.side != side) continue;
    for (int kind = 0; kind < kAssetKinds; ++kind) {
      for (const int16_t state : country.assetSlots[static_cast<size_t>(kind)]) {
        if (state == kAssetSlotPlaced) ++position.assetsPlaced[static_cast<size_t>(kind)];
      }
    }
  }
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (const HexCell& cell : column) {
      if (isSideDetachment(cell, side)) ++position.detachments;
    }
  }
  // A side holds an objective under either of two control values: held before, or taken this turn.
  // A side other than Allied is read as Axis.
  const uint16_t held = side == kSideAllied ? kControlSide2 : kControlSide1;
  const uint16_t taken = side == kSideAllied ? kControlTakenBySide2 : kControlTakenBySide1;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
    // An objective whose hex is not found still gets an entry, which keeps the list in step with
    // the objectives.
    const uint16_t control = cell == nullptr ? kControlNone : hexField(*cell, kControl);
    position.objectivesHeld.push_back(control == held || control == taken);
  }
  return position;
}

std::vector<int16_t> objectiveHolders() {
  std::vector<int16_t> holders(gameDatabase().objectives.size(), 0);
  for (const int16_t side : {kSideAxis, kSideAllied}) {
    const std::vector<bool> held = sidePosition(side).objectivesHeld;
    for (size_t index = 0; index < held.size() && index < holders.size(); ++index) {
      if (held[index]) holders[index] = side;
    }
  }
  return holders;
}

int countMovedUnits(const SidePosition& before) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int moved = 0;
  for (size_t index = 0; index < units.size() && index < before.unitHexes.size(); ++index) {
    // Only the two end points count: a unit that went from (4, 7) to (5, 7) and back is not
    // counted as moved.
    if (before.unitHexes[index] != std::pair<uint8_t, uint8_t>(units[index].column, units[index].row)) ++moved;
  }
  return moved;
}

std::vector<std::string> objectivesTakenSince(const SidePosition& before, int16_t side) {
  // The earlier snapshot must have been taken for this same side, as its held flags are relative
  // to the side.
  const SidePosition now = sidePosition(side);
  std::vector<std::string> taken;
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size() && index < before.objectivesHeld.size(); ++index) {
    if (now.objectivesHeld[index] && !before.objectivesHeld[index]) taken.push_back(objectives[index].name);
  }
  return taken;
}

ComputerAssetsSpent assetsSpentSince(const SidePosition& before, int16_t side) {
  const SidePosition now = sidePosition(side);
  const auto placed = [&](int16_t kind) {
    const auto index = static_cast<size_t>(kind);
    // Only a rise counts as spending: from 3 placed to 1 gives 0, not -2. Each kind is clamped by
    // itself, so a fall in one air strike kind does not hide a rise in the other.
    return std::max(0, now.assetsPlaced[index] - before.assetsPlaced[index]);
  };
  ComputerAssetsSpent spent;
  spent.airStrikes = placed(kAssetAirStrike1) + placed(kAssetAirStrike2);
  spent.interdictions = placed(kAssetGroundInterdiction) + placed(kAssetAirInterdiction);
  spent.minefields = placed(kAssetMinefield);
  spent.strongPoints = placed(kAssetStrongPoint);
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size() && index < before.topSteps.size(); ++index) {
    // A unit counts once however far its top step rose, so going from 2 to 4 is one replacement.
    if (units[index].side == side && units[index].topStepIndex > before.topSteps[index]) ++spent.replacements;
  }
  spent.detachments = std::max(0, now.detachments - before.detachments);
  return spent;
}

}  // namespace vostrel::autoplay
