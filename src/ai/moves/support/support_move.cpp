/*
 * Moves the current formation's support units and surrender-prone combat units one at a time,
 * spread over repeated calls. A call first settles the follow-up kept in the shared
 * `pendingMove()` and returns; otherwise it scans the units, sends the one with the highest
 * priority through `positionSupport` and stores the work that falls due. The `aiFinished` mark
 * carries progress between calls, so the caller must keep calling until it gets 1.
 */
#include "ai/moves/support/support_move.h"

#include "ai/ai_work_marks.h"
#include "ai/moves/pending_move.h"
#include "ai/moves/support/bridge_work.h"
#include "ai/moves/support/support_position.h"
#include "data/game_database.h"
#include "data/records/forces/unit_record.h"
#include "rules/battles/battle_strengths.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries_units.h"

namespace vostrel {
namespace {

struct SupportMover {
  int unit = -1;
  int16_t kind = kSupportOrdinary;
  int priority = 0;
};

void doSupportFollowUp(int unit, MoveFollowUp followUp) {
  if (followUp == FOLLOW_UP_PONTOON) {
    layPontoonHere(unit);
  } else if (followUp == FOLLOW_UP_BLOW_BRIDGE) {
    tryBlowBridge(unit);
  } else if (followUp == FOLLOW_UP_EXIT) {
    holdPositionOnExit(unit);
  }
}

// The unit's turn among the support moves, higher first; 0 when this cycle
// does not move it.
SupportMover supportMoverOf(int unit, const UnitRecord& record) {
  SupportMover mover{unit};
  const bool mayMove =
      record.unitType == kUnitTypeSupport || (record.unitType == kUnitTypeCombat && unitMaySurrender(unit) == 1);
  if (!mayMove || unitOperationPoints(record) < kLeastFormationMoveOperationPoints) return mover;
  // Ordinary units keep 500 and repairers drop to 1, while a role in the switch below replaces
  // either: a repairer with the anti-aircraft role ends at 100.
  mover.priority = 500;
  if (record.canRepairBridge == 1) {
    mover.priority = 1;
    mover.kind = kSupportBridgeRepairer;
  }
  // The role outweighs the repairs.
  switch (record.supportAction) {
    case kSupportActionAntiAir:
      mover.priority = 100;
      mover.kind = kSupportAntiAircraft;
      break;
    case kSupportActionAntiPartisan:
      mover.priority = 80;
      mover.kind = kSupportOtherRole;
      break;
    case kSupportActionPolitical:
      mover.priority = 60;
      mover.kind = kSupportPolitical;
      break;
    // Pontoon units land here and keep the 500 or 1 set above.
    default:
      break;
  }
  return mover;
}

}  // namespace

int16_t supportMove() {
  PendingMove& pending = pendingMove();
  if (pending.pendingUnit != kNoPendingUnit) {
    doSupportFollowUp(pending.pendingUnit, pending.pendingResult);
    // Cleared after the follow-up, so the next call goes back to choosing a unit.
    pending.pendingUnit = kNoPendingUnit;
    return 0;
  }

  SupportMover best;
  const int unitCount = static_cast<int>(gameDatabase().units.size());
  for (int unit = 0; unit < unitCount; ++unit) {
    if (!isCurrentFormationMover(unit) || aiUnitMarks(unit).aiFinished != 0) continue;
    const UnitRecord& record = *unitRecordAt(unit);
    // A pontoon no longer on a site of the operation is taken up, whoever
    // moves.
    if (record.supportAction == kSupportActionPontoons && record.pontoonLaid != 0) releasePontoonIfIdle(unit);
    const SupportMover mover = supportMoverOf(unit, record);
    // On equal priority the lower unit index goes first.
    if (mover.priority > best.priority) best = mover;
  }
  if (best.priority == 0) return 1;

  // Marked whatever the positioning finds, so a unit with nowhere to go is not chosen again on the
  // next call.
  aiUnitMarks(best.unit).aiFinished = 1;
  pending.pendingResult = positionSupport(best.unit, best.kind);
  pending.pendingUnit = pending.pendingResult == FOLLOW_UP_NONE ? kNoPendingUnit : static_cast<int16_t>(best.unit);
  return 0;
}

}  // namespace vostrel
