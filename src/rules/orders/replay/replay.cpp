/*
 * Plays a recorded turn over its saved start position, then brings back the game it interrupted.
 * startReplay counts the script, writes the return save and loads the start save; after that each
 * replayTick takes records through replayNextOrder, which hands them to executeOrder, until the
 * mode pauses. Everything works on the one ReplayState, and the count has to come first because it
 * also fills the script that replayNextOrder reads. endReplay loads the return save and empties
 * the script.
 */
#include "rules/orders/replay/replay.h"

#include <optional>
#include <vector>

#include "data/game_database.h"
#include "platform/files/file_system.h"
#include "rules/game_panel_services.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_names.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"
#include "rules/records/bombard_record.h"
#include "rules/records/order_body_codec.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "session/network_message.h"

namespace vostrel {

namespace {

// Records a tick replays at most: a run of moves that are not drawn (or are
// dropped) goes on at the next tick instead of holding up this one.
constexpr int kMostRecordsPerTick = 16;

// The moves of a replayed stack show their range marks afresh; a record that
// names no units is left to the order handler to drop.
void remarkReplayedMove(StackMoveRecord& move) {
  if (!isStackMoveRecordUsable(move)) return;
  markStackMoveRange(move, true);
  markStackMoveRange(move, false);
}

void showLoadedGroundMap() { loadGroundMapPicture(groundCondition(gameState()), false, false); }

void requestPanels(std::initializer_list<int32_t> panels) {
  for (int32_t panel : panels) mapView().requestPanelRedraw(panel, 1);
}

void removeCombatHexMark() {
  ReplayState& replay = replayState();
  if (replay.combatHexMarked == 0) return;
  markCombatHex(-1, -1, false);
  replay.combatHexMarked = 0;
}

// A replayed fire adds its hits and the targets it finished to the loss counters.
void countReplayedFire(const BombardRecord& fire) {
  ReplayState& replay = replayState();
  replay.stepsLost = static_cast<int16_t>(replay.stepsLost + fire.hitCount);
  for (const BombardTargetEntry& entry : fire.targets) {
    // An entry counts only with the last-step flag set, the own-side flag clear and a target other
    // than -1. The hits were added above whatever the entries say: a fire with hitCount 3 that
    // finishes one enemy unit adds 3 to stepsLost and 1 to unitsEliminated.
    if (bitsOf(entry.flags, kBombardLastStep) == 0 || bitsOf(entry.flags, kBombardOwnSide) != 0 ||
        entry.target == -1) {
      continue;
    }
    if (bitsOf(entry.flags, kBombardIsStrongPoint) != 0) {
      ++replay.strongPointsDestroyed;
    } else {
      ++replay.unitsEliminated;
    }
  }
}

bool isShownInMode(int16_t mode, int16_t code) {
  if (mode == 2) return true;
  if (mode == 4) return code == kOrderResolveCombat;
  if (mode == 3) return code == kOrderResolveCombat || code == kOrderBombard;
  // Modes 0 and 1 show no code, so a plain run neither flags its orders as replayed nor stops
  // after one.
  return false;
}

// Whether the mode pauses after the record just replayed.
bool pausesAfter(int16_t mode, int16_t code) { return mode != 1 && isShownInMode(mode, code); }

}  // namespace

void countReplayScript() {
  ReplayState& replay = replayState();
  replay.total = 0;
  replay.firesAndBattlesTotal = 0;
  replay.battlesTotal = 0;
  replay.script = readReplayScript();
  size_t offset = 0;
  // Each record's size leads to the next one. Playback uses the same reader, so a damaged record
  // ends the count and the replay at the same place.
  while (const std::optional<ScriptRecord> record = readScriptRecord(replay.script, offset)) {
    offset += record->size;
    if (!carriesItsOwnCode(*record)) continue;
    if (record->code == kOrderResolveCombat) {
      ++replay.battlesTotal;
      // A battle goes into both totals because mode 3 stops at fires and battles alike: two
      // battles and three fires give 2 and 5.
      ++replay.firesAndBattlesTotal;
    } else if (record->code == kOrderBombard) {
      ++replay.firesAndBattlesTotal;
    } else if (record->code == kOrderStackMove) {
      StackMoveRecord move;
      if (decodeOrderBody(std::span<const uint8_t>(record->message).subspan(kNetworkHeaderBytes), move)) {
        remarkReplayedMove(move);
        // A move whose route gives 2 here is left out of the total, which the step button compares
        // with the number of records played.
        if (routeStepsAllHidden(move) == 2) continue;
      }
    }
    ++replay.total;
  }
}

bool loadReplayStart() {
  mapView().selectHex(-1, -1);
  if (!savedGames().loadGame(std::string(kReplaySaveName), kSaveKindReplay)) return false;
  showLoadedGroundMap();
  ReplayState& replay = replayState();
  replay.replayActive = 1;
  // Paused, so ticks replay nothing until setReplayMode picks another mode. The totals and the
  // script are kept, which lets a restart do without a new count.
  replay.mode = 0;
  replay.fileOffset = 0;
  replay.played = 0;
  replay.firesAndBattlesPlayed = 0;
  replay.battlesPlayed = 0;
  mapView().redrawMapWindow(kRedrawEveryVisibleHex, false);
  drawReplayStatus("Replay size ( " + std::to_string(replay.total) + " )", false);
  return true;
}

void startReplay() {
  ReplayState& replay = replayState();
  replay.stepsLost = 0;
  replay.unitsEliminated = 0;
  replay.strongPointsDestroyed = 0;
  if (mapView().isEliminatedUnitsViewOn()) mapView().toggleEliminatedUnitsView();

  // Counted before anything is saved or loaded, so a script with nothing to show leaves the
  // current game in place.
  countReplayScript();
  if (replay.total == 0) return;
  clearSelection(false, false);
  // Without the return save the game could not be brought back afterwards.
  if (!savedGames().saveGameAs(std::string(kReplayReturnSaveName), kSaveKindReplay, true)) return;
  // A start save that does not load has nothing to replay the script over.
  if (!loadReplayStart()) {
    // The return save has been written by now, so endReplay can bring the game back from it.
    endReplay();
    return;
  }

  gamePanels().setGameScreenMode(kScreenModeReplay);
  gamePanels().openReplayPanel();
  requestPanels({6, 2, 3, 4});
  takeBattleChangedFlag(1);
  screenServices().invalidateScreen();
}

void restartReplay() {
  ReplayState& replay = replayState();
  // loadReplayStart resets the position and the played counts but not the losses; without this a
  // second pass would add its losses to those of the first.
  replay.stepsLost = 0;
  replay.unitsEliminated = 0;
  replay.strongPointsDestroyed = 0;
  if (!loadReplayStart()) endReplay();
}

void endReplay() {
  removeCombatHexMark();
  const bool returned = savedGames().loadGame(std::string(kReplayReturnSaveName), kSaveKindReplay);
  showLoadedGroundMap();
  // The return save goes only once the game came back from it.
  if (returned) platform::deleteFile(replayFilePath(std::string(kReplayReturnSaveName) + ".sav"));
  // The game that came back selects nothing, but the hex the replay last
  // selected (often an enemy unit's) would keep its frame: the clearing is
  // forced.
  clearSelection(false, true);
  markTargetHex(-1, -1);
  requestPanels({12});
  // From here playbackState no longer reports a replay, which has to hold before the map and the
  // main screen are drawn again below.
  replayState().replayActive = 0;
  replayState().script = {};
  screenServices().clearScreenPicture();
  gamePanels().setGameScreenMode(kScreenModeOnMap);
  mapView().redrawMapWindow(kRedrawEveryVisibleHex, false);
  takeBattleChangedFlag(1);
  gamePanels().openMainScreen();
  requestPanels({2, 3, 4, 7});
}

void setReplayMode(int16_t mode) {
  // A value outside 0 to 4 is ignored and the current mode stays.
  if (mode >= 0 && mode <= 4) replayState().mode = mode;
}

int16_t replayNextOrder() {
  // A battle's mark lasts until the next record is asked for, so it goes even when the script has
  // ended.
  removeCombatHexMark();
  ReplayState& replay = replayState();
  const std::optional<ScriptRecord> record =
      replay.fileOffset < 0 ? std::nullopt : readScriptRecord(replay.script, static_cast<size_t>(replay.fileOffset));
  if (!record) return 2;
  // Moved on before the record is judged, so a dropped record is not read again at the next call.
  replay.fileOffset += static_cast<int32_t>(record->size);
  if (!carriesItsOwnCode(*record)) return 0;

  const std::span<const uint8_t> body = std::span<const uint8_t>(record->message).subspan(kNetworkHeaderBytes);
  if (record->code == kOrderResolveCombat) {
    BattleRecord battle;
    decodeOrderBody(body, battle);
    markCombatHex(battle.targetCol, battle.targetRow, false);
    replay.combatHexMarked = 1;
  } else if (record->code == kOrderBombard) {
    BombardRecord fire;
    if (decodeOrderBody(body, fire)) {
      storeLastBombardRecord(fire);
      countReplayedFire(fire);
    }
  }
  // Called for what mode 2 does besides naming the order; the returned text is not used.
  describeOrder(record->message, 2);
  // Set directly before executeOrder, which clears it. In mode 3 a fire is highlighted, while a
  // dig-in on the way to it runs without its hex being marked.
  if (isShownInMode(replay.mode, record->code)) setExecutingRecordedOrder();
  const int16_t result = executeOrder(record->message);
  // Such a move does not count as played, and the 0 sends replayTick on to the next record.
  if (record->code == kOrderStackMove && result == 0) return 0;
  ++replay.played;
  mapView().requestPanelRedraw(kMapRedrawRequest, 2);
  return 1;
}

void replayTick() {
  ReplayState& replay = replayState();
  const bool animating = isMoveAnimationRunning() != 0;
  // Once something has been played, the first tick without an animation only sets idle, which
  // enables the restart and end buttons. Any further record waits for a later tick.
  if (replay.mode != 1 && !animating && replay.played > 0 && replay.idle == 0) {
    replay.idle = 1;
    return;
  }
  // Idle ends when an animation starts, when a restart has set played back to 0 or when the mode
  // is run. That change takes up the whole tick.
  if (replay.idle != 0 && (animating || replay.played == 0 || replay.mode == 1)) {
    replay.idle = 0;
    return;
  }
  if (animating || replay.mode == 0) return;

  gamePanels().eraseDieRollPopup();
  int16_t result = 0;
  int replayed = 0;
  // A 0 means there was nothing to see, so the loop goes on. Of 20 undrawn moves in a row, 16 are
  // handled in this tick and the other 4 in a later one, with the mode unchanged.
  do {
    result = replayNextOrder();
    ++replayed;
  } while (result == 0 && replayed < kMostRecordsPerTick);
  if (result == 0) return;
  if (result == 2) {
    drawReplayStatus("End of Replay", false);
    // With mode 0 the pause test below is false, so the end message stays on the status line.
    replay.mode = 0;
  }
  // A single step stops after any record. Modes 3 and 4 go on tick after tick until the last code
  // is one they look for: mode 4 passes over a fire and pauses after a battle.
  if (pausesAfter(replay.mode, replay.lastReplayedCode)) {
    replay.mode = 0;
    // An empty text keeps the old line and only has the box drawn again.
    drawReplayStatus("", false);
  }
}

// A running animation gives 1 even when the replay is paused, so 1 alone does not prove that the
// mode is run.
int16_t replayModeUnlessBusy() { return isMoveAnimationRunning() != 0 ? 1 : replayState().mode; }

int16_t replayControlEnabled(int16_t controlId) {
  const ReplayState& replay = replayState();
  // An id not listed below stays disabled. The step and next buttons go off once their played
  // count reaches the total: with 5 of 5 battles played the next battle button gives 1.
  bool enabled = false;
  switch (controlId) {
    case kReplayRunButton: enabled = true; break;
    case kReplayRestartButton: enabled = replay.idle != 0; break;
    case kReplayStepButton: enabled = replay.played < replay.total; break;
    case kReplayNextFireButton: enabled = replay.firesAndBattlesPlayed < replay.firesAndBattlesTotal; break;
    case kReplayNextBattleButton: enabled = replay.battlesPlayed < replay.battlesTotal; break;
    case kReplayEndButton: enabled = replay.played == 0 || replay.idle != 0; break;
    default: break;
  }
  return enabled ? 0 : 1;
}

void drawReplayStatus(const std::string& text, bool blank) {
  ReplayState& replay = replayState();
  if (blank) {
    replay.statusText = " ";
  } else if (!text.empty()) {
    replay.statusText = text;
  }
  // The text is kept even when nothing is drawn. An open computer turn makes playbackState 2, so
  // the box is not drawn then either.
  if (playbackState() == kReplayPlaying) gamePanels().drawReplayStatusBox();
}

}  // namespace vostrel
