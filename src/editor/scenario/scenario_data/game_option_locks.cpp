/*
 * Ties the option and lock buttons to the scenario's option lock flags. One table maps both button
 * ids to a slot and word, the lookups search it, and the lock functions read or flip the flag
 * stored in the game database.
 */
#include "editor/scenario/scenario_data/game_option_locks.h"

#include <array>

#include "data/game_database.h"

namespace vostrel {

namespace {

// Each row holds option id, lock id, slot and word. No id occurs twice, so a search over both id
// columns has one answer. Lock ids lie 16 above their option, 115 and 131 for instance, except for
// 147 and 148.
constexpr std::array<GameOptionButton, 15> kScenarioGameOptionButtons = {{
    {147, 148, kGameWideOptions, kOptionRandomWeather},
    {115, 131, kSideAllied, kOptionComputerLevel},
    {116, 132, kSideAllied, kOptionAreasOfOps},
    {118, 134, kSideAllied, kOptionReplacementBonus},
    {119, 135, kSideAllied, kOptionDiceBonus},
    {120, 136, kSideAllied, kOptionUnknownUnits},
    {121, 137, kSideAllied, kOptionCombatAdvisorOff},
    {122, 138, kSideAllied, kOptionPointsHandicap},
    {123, 139, kSideAxis, kOptionComputerLevel},
    {124, 140, kSideAxis, kOptionAreasOfOps},
    {126, 142, kSideAxis, kOptionReplacementBonus},
    {127, 143, kSideAxis, kOptionDiceBonus},
    {128, 144, kSideAxis, kOptionUnknownUnits},
    {129, 145, kSideAxis, kOptionCombatAdvisorOff},
    {130, 146, kSideAxis, kOptionPointsHandicap},
}};

// Does no range check: callers pass table values or check first, as a negative index would turn
// into a huge one.
uint8_t& scenarioOptionLock(int16_t slot, int16_t word) {
  return gameDatabase().gameStrings.gameOptionFlags[static_cast<size_t>(slot)][static_cast<size_t>(word)];
}

}  // namespace

const GameOptionButton* findGameOptionButton(int16_t id) {
  for (const GameOptionButton& button : kScenarioGameOptionButtons) {
    if (button.optionId == id || button.lockId == id) return &button;
  }
  return nullptr;
}

bool isGameOptionButton(int16_t id) {
  const GameOptionButton* button = findGameOptionButton(id);
  return button != nullptr && button->optionId == id;
}

bool isGameOptionLockButton(int16_t id) {
  const GameOptionButton* button = findGameOptionButton(id);
  return button != nullptr && button->lockId == id;
}

int16_t queryOptionLockState(int16_t optionId) {
  const GameOptionButton* button = findGameOptionButton(optionId);
  if (button == nullptr) return 0;
  return scenarioOptionLock(button->slot, button->word) != 0 ? 1 : 0;
}

void toggleOptionLock(int16_t slot, int16_t word) {
  if (slot < 0 || slot >= kSideSlots || word < 0 || word >= kSideOptionWords) return;
  uint8_t& lock = scenarioOptionLock(slot, word);
  // Any value other than 0 counts as locked and becomes 0.
  lock = lock != 0 ? 0 : 1;
}

}  // namespace vostrel
