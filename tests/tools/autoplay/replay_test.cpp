#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "kit/demo_battle/demo_battle.h"
#include "platform/files/file_system.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_script_reader.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

// What a replay of a side turn must rebuild: where every unit stands with
// its steps, and who holds every hex.
struct TurnOutcome {
  struct Unit {
    uint8_t onMap, column, row, topStepIndex;
    StepBytes stepStates;
    bool operator==(const Unit&) const = default;
  };
  std::vector<Unit> units;
  std::vector<uint16_t> control;
};

TurnOutcome currentOutcome() {
  TurnOutcome outcome;
  for (const UnitRecord& unit : gameDatabase().units) {
    outcome.units.push_back({unit.onMap, unit.column, unit.row, unit.topStepIndex, unit.stepStates});
  }
  for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (const HexCell& hex : column) outcome.control.push_back(hexField(hex, kControl));
  }
  return outcome;
}

// Each difference as "unit 12 column 4 -> 5" or "hex 37 control 1 -> 2".
std::string describeDifferences(const TurnOutcome& kept, const TurnOutcome& replayed) {
  std::string found;
  const auto note = [&](const std::string& what, size_t index, const std::string& field, int was, int now) {
    if (was != now) {
      found += " " + what + " " + std::to_string(index) + " " + field + " " + std::to_string(was) + " -> " +
               std::to_string(now);
    }
  };
  for (size_t i = 0; i < kept.units.size() && i < replayed.units.size(); ++i) {
    const TurnOutcome::Unit& a = kept.units[i];
    const TurnOutcome::Unit& b = replayed.units[i];
    note("unit", i, "onMap", a.onMap, b.onMap);
    note("unit", i, "column", a.column, b.column);
    note("unit", i, "row", a.row, b.row);
    note("unit", i, "topStep", a.topStepIndex, b.topStepIndex);
    for (size_t s = 0; s < a.stepStates.size(); ++s) {
      note("unit", i, "step" + std::to_string(s), a.stepStates[s], b.stepStates[s]);
    }
  }
  for (size_t i = 0; i < kept.control.size() && i < replayed.control.size(); ++i) {
    note("hex", i, "control", kept.control[i], replayed.control[i]);
  }
  return found;
}

// A bridge blown as a stack enters its hex rolls again in a replay, and the
// move behind it ends elsewhere.
bool scriptBlowsABridge(const std::vector<uint8_t>& script) {
  size_t offset = 0;
  while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
    if (record->code == kOrderBlowBridge) return true;
    offset += record->size;
  }
  return false;
}

// A turn without recorded orders has no script: its replay pair has none either.
void copyReplayFile(std::string_view from, std::string_view to) {
  platform::deleteFile(replayFilePath(to));
  if (platform::isFile(replayFilePath(from))) platform::copyFile(replayFilePath(from), replayFilePath(to));
}

std::string listScript(const std::vector<uint8_t>& script) {
  std::string codes;
  size_t offset = 0;
  while (const std::optional<ScriptRecord> record = readScriptRecord(script, offset)) {
    codes += " " + std::to_string(record->code);
    offset += record->size;
  }
  return codes;
}

// Plays the replay of the handed-over pair to its end in a run, stepping each
// move's walk as the screen would.
void runReplayToItsEnd() {
  setReplayMode(1);
  for (int tick = 0; tick < 100000 && replayState().statusText != "End of Replay"; ++tick) {
    replayTick();
    while (stepMoveAnimation() != 0) {
    }
  }
}

TEST(ReplayOfHandedOverTurns, RebuildsEachSideTurnAsItWasPlayed) {
  TempFolder folder;
  ASSERT_TRUE(kit::writeDemoGameFolder(folder.path()).written);
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(folder.path().string(), "", failure)) << failure;
  // A fresh process's dice, whose first roll takes the clock.
  resetDice();
  setDiceClock([] { return 1000; });
  // Every route is then seen by the opponent and recorded.
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  choices[kSideAxis][kOptionAlwaysVisible] = 1;
  choices[kSideAllied][kOptionAlwaysVisible] = 1;

  int replayed = 0;
  int recordsReplayed = 0;
  const autoplay::SideTurnHooks hooks{
      .beforeOrders = [](int16_t, int16_t) { beginTurnRecording(); },
      .beforeHandOver =
          [&](int16_t turn, int16_t side) {
            const std::string where = "turn " + std::to_string(turn) + " side " + std::to_string(side);
            copyReplayFile(kBuildScriptFile, kReplayScriptFile);
            copyReplayFile(kBuildSaveFile, kReplaySaveFile);
            endTurnRecording();
            if (scriptBlowsABridge(readReplayScript())) return;
            const TurnOutcome kept = currentOutcome();

            startReplay();
            if (replayState().replayActive == 0) return;  // nothing recorded this turn
            runReplayToItsEnd();
            ASSERT_EQ(replayState().statusText, "End of Replay") << where;
            ++replayed;
            recordsReplayed += replayState().played;
            EXPECT_EQ(describeDifferences(kept, currentOutcome()), "")
                << "replay of " << where << ", orders" << listScript(readReplayScript());

            endReplay();
            EXPECT_EQ(replayState().replayActive, 0);
            EXPECT_EQ(describeDifferences(kept, currentOutcome()), "") << "back from the replay of " << where;
          },
  };
  autoplay::playWholeGame(11, hooks);
  choices = {};
  resetDice();

  EXPECT_GT(replayed, 0);
  EXPECT_GT(recordsReplayed, 0);
}

}  // namespace
}  // namespace vostrel::test
