/*
 * Produces the dice rolls from one shared generator state. rollDice seeds that state from the
 * clock if needed, then advances it once per die and scales each value to a face. Pinning and
 * restoring the state lets a sequence of rolls be repeated, provided the draws come in the same
 * order.
 */
#include "rules/dice.h"

#include <chrono>

namespace vostrel {

namespace {

constexpr uint32_t kMultiplier = 25173;
constexpr uint32_t kIncrement = 13849;
constexpr uint32_t kValueMask = 0xFFFF;
// Not 65536: the top value of the generator maps one past the last face, which the clamp takes back.
constexpr int32_t kDieDivisor = 65535;

int seedClockSeconds() {
  const DiceClock clock = diceGenerator().clock;
  return clock != nullptr ? clock() : clockSeconds();
}

int16_t rollDie(int16_t sides) {
  // With 6 sides, a draw of 0 gives 1, 32768 gives 4, and 65535 gives 7, which is cut to 6. Even
  // 65535 times the largest int16_t still fits in 32 bits.
  int32_t die = static_cast<int32_t>(nextDiceRandom()) * sides / kDieDivisor + 1;
  if (die < 1) die = 1;
  if (die > sides) die = sides;
  return static_cast<int16_t>(die);
}

void seedDiceOnFirstUse() {
  DiceGenerator& generator = diceGenerator();
  if (!generator.diceNeedsSeed) return;
  generator.diceState = static_cast<uint32_t>(seedClockSeconds());
  generator.diceNeedsSeed = false;
}

}  // namespace

DiceGenerator& diceGenerator() {
  static DiceGenerator generator;
  return generator;
}

int16_t rollDice(int16_t count, int16_t sides, int16_t bias) {
  seedDiceOnFirstUse();
  int16_t sum = 0;
  for (int16_t die = 0; die < count; ++die) sum = static_cast<int16_t>(sum + rollDie(sides));
  return static_cast<int16_t>(sum + bias);
}

int nextDiceRandom() {
  uint32_t& state = diceGenerator().diceState;
  state = (state * kMultiplier + kIncrement) & kValueMask;
  return static_cast<int>(state);
}

uint32_t seedDice(uint32_t seed) {
  // diceNeedsSeed stays as it was, so a seed set before the first roll is replaced by the clock
  // when rollDice runs.
  diceGenerator().diceState = seed;
  return seed;
}

// Only the low 16 bits take part in the sequence, so they are the whole state.
uint16_t pinDiceState() {
  seedDiceOnFirstUse();
  return static_cast<uint16_t>(diceGenerator().diceState & kValueMask);
}

void restoreDiceState(uint16_t state) {
  DiceGenerator& generator = diceGenerator();
  generator.diceState = state;
  // Without this the next roll would overwrite the restored state with a clock seed.
  generator.diceNeedsSeed = false;
}

int clockSeconds() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

void setDiceClock(DiceClock clock) { diceGenerator().clock = clock; }

void resetDice() { diceGenerator() = DiceGenerator{}; }

}  // namespace vostrel
