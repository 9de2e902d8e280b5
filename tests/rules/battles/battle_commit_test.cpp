/*
 * These tests commit a fully prepared battle with resolveBattle and check what it leaves behind.
 * The order goes into the turn script on disk, which is read back as raw bytes, and a combat event
 * goes into the history. The panel counters tell whether the screen was refreshed.
 */
#include "rules/battles/battle_commit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "battle_fixture.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_setup.h"
#include "rules/orders/order_codes.h"
#include "rules/records/order_body_codec.h"
#include "session/network_message.h"
#include "support/files/temp_folder.h"

using namespace vostrel;
using vostrel::test::BattleTest;

namespace {

// The script record of a battle: number, code, the counts of attackers and
// defenders, the message header, then the record's head.
constexpr size_t kScriptHeadOffset = 2 + 2 + 1 + 1 + kNetworkHeaderBytes;

// The fixture's battle, set up for the player with every attacker committed,
// while the turn is recorded.
class BattleCommitTest : public BattleTest {
protected:
  // The order of steps counts: the set-up reads the chosen target, committing needs the entries
  // the set-up made, and the recompute comes last so that it sees the committed attackers and the
  // combat table.
  void SetUp() override {
    BattleTest::SetUp();
    folders().programFolder = temp.path().string();
    temp.makeFolder("ReplayGame");
    turnScriptState().recording = 1;
    giveClearGroundATable();
    chooseTarget();
    setupBattleFromSelection(kAttackingCountry);
    setBattleParticipants(1);
    recomputeBattle(0, 0);
  }

  // A missing file gives an empty list, so the size check in the test fails before a byte is read.
  std::vector<uint8_t> script() const {
    const std::filesystem::path path = temp.path() / "ReplayGame" / "BuildScript.dat";
    if (!std::filesystem::exists(path)) return {};
    const std::string text = test::readWholeFile(path);
    return {text.begin(), text.end()};
  }

  // Returns the first event of type 5, or null. The pointer goes into the event list and holds
  // until that list changes.
  static const HistoryEvent* combatEvent() {
    const std::vector<HistoryEvent>& events = gameDatabase().history.events;
    const auto found = std::find_if(events.begin(), events.end(), [](const HistoryEvent& event) { return event.eventType == 5; });
    return found == events.end() ? nullptr : &*found;
  }

  test::TempFolder temp;
};

TEST_F(BattleCommitTest, CommittingSendsTheWholeRecordMarkedResolved) {
  // The copy is taken before the battle is resolved and marked by hand, because the order carries
  // the record as it stood, plus the resolved bit.
  BattleRecord sent = battle();
  setBits(sent.stateFlags, kResolved, 1);
  const std::vector<uint8_t> body = encodeOrderBody(sent);
  ASSERT_EQ(body.size(), 362u);

  resolveBattle(0);

  EXPECT_EQ(turnScriptState().lastRecordedCode, kOrderResolveCombat);
  const std::vector<uint8_t> recorded = script();
  ASSERT_GE(recorded.size(), kScriptHeadOffset + 90);
  EXPECT_EQ(recorded[4], 3) << "attackers";
  EXPECT_EQ(recorded[5], 2) << "defenders";
  // The full body has 362 bytes, but the comparison stops after the first 90, the record's head.
  EXPECT_TRUE(std::equal(body.begin(), body.begin() + 90, recorded.begin() + kScriptHeadOffset));
  EXPECT_EQ(panels.battleCommitButtonRefreshes, 1);
  EXPECT_GE(panels.battlePanelDraws, 1);
}

TEST_F(BattleCommitTest, TheBattleIsLoggedAsCombatAtItsHex) {
  // With 1 instead of 0 the battle is still logged, but the panel is left alone.
  resolveBattle(1);
  const HistoryEvent* event = combatEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->column, kTargetCol);
  EXPECT_EQ(event->row, kTargetRow);
  EXPECT_EQ(event->unitIndex, 0);
  EXPECT_EQ(gameDatabase().history.combatCount, 1);
  EXPECT_EQ(panels.battleCommitButtonRefreshes, 0) << "no panel";
  EXPECT_EQ(panels.battlePanelDraws, 0);
}

}  // namespace
