#pragma once

#include <array>
#include <cstdint>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// What a stack can do at a river hexside.
inline constexpr int16_t kBridgeActionNone = 0;
inline constexpr int16_t kBridgeActionRepairNow = 1;
inline constexpr int16_t kBridgeActionBlowNow = 2;
inline constexpr int16_t kBridgeActionRepairLater = 3;
inline constexpr int16_t kBridgeActionIntactIdle = 4;  // an intact bridge, nothing to do now
inline constexpr int16_t kBridgeActionLayPontoon = 5;
inline constexpr int16_t kBridgeActionPontoonLater = 6;

// The work a worker is picked for.
inline constexpr int kBridgeWorkBlow = 1;
inline constexpr int kBridgeWorkRepair = 2;
inline constexpr int kBridgeWorkPontoon = 3;

// The stack at work on a crossing and the dice rolled for it when the
// command was given, one per stack slot.
struct BridgeActionRecord {
  int16_t reserved = 0;
  StackMoveRecord stack;
  int16_t hexside = 0;
  std::array<int16_t, 4> dice{};
};

BridgeActionRecord& bridgeActionRecord();

// The action code (kBridgeAction*) of the stack `units` standing at
// (column, row) for the given hexside, or for any side when hexside is -1.
// `chance` gets the blowing chance (1 on a 6 .. 6 always) of a blow action,
// else 0.
int16_t stackBridgeAction(const std::array<int16_t, 4>& units, int column, int row, int hexside, int16_t& chance);

// The bridge command on a stack: keeps the stack and the hexside, rolls a die
// for each slot, then lays a pontoon, blows or repairs by what the stack's
// hex has at that side.
void attemptBridgeAction(const StackMoveRecord& stack, int16_t hexside);

// The continuations of attemptBridgeAction, working on the kept record. The
// pontoon and repair give 1 when their order was sent; the blow gives 1 when
// the bridge went up (a failed charge is sent too, and gives 0).
int16_t layPontoonFromStack();
int16_t blowBridgeFromStack();
int16_t repairBridgeFromStack();

// The unit of the kept stack best suited to the work (kBridgeWork*), among
// slots not picked before; its slot goes to `slot` and is marked picked.
// -1 when nobody can do it.
int16_t pickBridgeWorker(int work, int16_t& slot);
void resetBridgeWorkerPicks();

// Whether a die of `die` blows a bridge at chance level 1..6.
bool bridgeBlowSucceeds(int16_t die, int16_t chance);

}  // namespace vostrel
