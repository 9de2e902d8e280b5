/*
 * Closes the current battle in one pass: flag, history entry, optional panel refresh, then the
 * order built from that same record.
 */
#include "rules/battles/battle_commit.h"

#include "data/records/history_log.h"
#include "rules/game_panel_services.h"
#include "rules/history/history_log_events.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/records/battle_record.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

// A battle's history event names no unit.
constexpr int kNoEventUnit = 0;

}  // namespace

void resolveBattle(int16_t noPanel) {
  BattleRecord& record = battleState().currentBattle;
  // Set before the record is encoded below, so the order carries the flag; from here on
  // setBattleParticipants returns 0 without touching an entry.
  setBits(record.stateFlags, kResolved, 1);
  log_history_event(kHistoryEventCombat, record.targetCol, record.targetRow, kNoEventUnit);
  if (noPanel == 0) {
    gamePanels().refreshBattleCommitButton();
    gamePanels().drawBattlePanel();
  }
  postOrder(kOrderResolveCombat, encodeOrderBody(record));
}

}  // namespace vostrel
