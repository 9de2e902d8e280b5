#pragma once

#include <cstdint>

namespace vostrel {

// The highest to-hit number: a die shows no more than six.
inline constexpr int kHighestToHit = 6;

// A clock that gives calendar seconds; the dice take their first seed from it.
using DiceClock = int (*)();

// The one random source of the rules: a 16-bit linear congruential generator
// shared by every caller, so the results depend on the order of the draws.
struct DiceGenerator {
  uint32_t diceState = 0;     // only the low 16 bits take part in the sequence
  bool diceNeedsSeed = true;  // cleared when the first roll seeds from the clock
  DiceClock clock = nullptr;  // nullptr: the calendar clock
};

DiceGenerator& diceGenerator();

// The sum of `count` dice with `sides` faces, plus `bias`, kept to 16 bits.
// The first roll of the run seeds the generator from the clock, even when it
// rolls no die.
int16_t rollDice(int16_t count, int16_t sides, int16_t bias);

// Advances the generator and returns its new value, 0..65535.
int nextDiceRandom();

// Replaces the state; the first-roll seeding is left as it is.
uint32_t seedDice(uint32_t seed);

// The generator's whole state, to be kept with a checkpoint: a generator
// not yet seeded takes its clock seed now, so that the state kept is the one
// the next rolls come from.
uint16_t pinDiceState();

// Puts a kept state back: the rolls that follow are those that followed it.
void restoreDiceState(uint16_t state);

// Calendar seconds since 1970.
int clockSeconds();

// Tests: a fixed clock for the first seeding; nullptr puts the calendar clock back.
void setDiceClock(DiceClock clock);

// Back to the state at start-up: unseeded, on the calendar clock.
void resetDice();

}  // namespace vostrel
