#include "autoplay/computer_side_turn.h"

#include "ai/driver/computer_turn_driver.h"
#include "autoplay/side_turn_actions.h"
#include "data/game_database.h"
#include "rules/computer_opponent_services.h"

namespace vostrel::autoplay {

void forgetEarlierComputerTurns() { aiTurnState() = AiTurnState{}; }

void pressRunWhenTheTurnWaits() {
  ComputerOpponentServices& computer = computerOpponent();
  if (computer.aiRunMode() != kRunModeWait) return;
  computer.setAiDelay(0);
  computer.setAiRunMode(kAiRun);
}

int tickComputerTurn(const std::function<bool()>& handedOver) {
  ComputerOpponentServices& computer = computerOpponent();
  int ticks = 0;
  while (!handedOver() && computer.isComputerTurnOpen() != 0 && ticks < kMaxComputerTurnTicks) {
    pressRunWhenTheTurnWaits();
    computer.aiTick();
    ++ticks;
    walkMoveToItsEnd();
  }
  return ticks;
}

std::vector<FormationOperation> formationOperations(int16_t side) {
  std::vector<FormationOperation> found;
  const auto sideIndex = static_cast<size_t>(side);
  if (sideIndex >= gameGlobals().aiSideBlocks.size()) return found;
  const std::vector<AiOperationRecord>& operations = gameGlobals().aiSideBlocks[sideIndex].operations;
  for (const FormationRecord& formation : gameDatabase().formations) {
    const int16_t operation = formation.aiOperationIndex;
    if (formation.side != side || operation < 0 || static_cast<size_t>(operation) >= operations.size()) continue;
    found.push_back({formation.name, operations[static_cast<size_t>(operation)].operationName});
  }
  return found;
}

}  // namespace vostrel::autoplay
