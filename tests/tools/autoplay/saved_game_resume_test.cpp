#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "autoplay/autoplay_game.h"
#include "autoplay/state_digest.h"
#include "rules/dice.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 11;

// The dice of a fresh process: unseeded until their first roll, which takes
// the clock. The resuming process starts at another time than the first.
int playingProcessClock() { return 1000; }
int resumingProcessClock() { return 4321; }

void startAFreshProcessesDice(DiceClock clock) {
  resetDice();
  setDiceClock(clock);
}

// The dice as a hand-over left them.
struct DiceAfter {
  uint32_t diceState = 0;
  bool diceNeedsSeed = true;
  bool operator==(const DiceAfter&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DiceAfter& dice) {
  return out << "state " << dice.diceState << (dice.diceNeedsSeed ? " unseeded" : " seeded");
}

DiceAfter diceNow() { return {diceGenerator().diceState, diceGenerator().diceNeedsSeed}; }

// What an uninterrupted game of the demo battle left: the hand-over save and
// the dice after the hand-over of every side turn, in order, and how it ended.
struct PlayedGame {
  std::vector<std::string> handOverSaves;
  std::vector<DiceAfter> diceAfterHandOvers;
  autoplay::GameOutcome outcome;
  uint64_t digest = 0;
};

class SavedGameResumeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(test::copyDemoGameFolder(folder_.path()), "");
    startAFreshProcessesDice(playingProcessClock);
  }

  void TearDown() override { resetDice(); }

  fs::path saveFile(const std::string& name) const { return folder_.path() / "SaveTemp" / (name + ".sav"); }

  void loadBattle() const {
    std::string failure;
    ASSERT_TRUE(autoplay::loadDemoScenario(folder_.path().string(), "", failure)) << failure;
  }

  PlayedGame playUninterrupted() const {
    PlayedGame played;
    loadBattle();
    played.outcome = autoplay::playWholeGame(kSeed, {.afterSideTurn = [&](const autoplay::SideTurnReport&) {
      played.handOverSaves.push_back(readWholeFile(saveFile(autoplay::kHandOverSaveName)));
      played.diceAfterHandOvers.push_back(diceNow());
    }});
    played.digest = autoplay::digestGameInPlay();
    return played;
  }

  TempFolder folder_;
};

TEST_F(SavedGameResumeTest, OneSeedWritesTheSameSaveAtEveryHandOver) {
  const PlayedGame first = playUninterrupted();
  const PlayedGame second = playUninterrupted();

  ASSERT_TRUE(first.outcome.finished);
  ASSERT_EQ(first.handOverSaves.size(), static_cast<size_t>(first.outcome.sideTurns));
  ASSERT_EQ(second.handOverSaves.size(), first.handOverSaves.size());
  for (size_t handOver = 0; handOver < first.handOverSaves.size(); ++handOver) {
    EXPECT_FALSE(first.handOverSaves[handOver].empty()) << "hand-over " << handOver;
    EXPECT_TRUE(first.handOverSaves[handOver] == second.handOverSaves[handOver]) << "hand-over " << handOver;
  }
  EXPECT_NE(first.handOverSaves.front(), first.handOverSaves.back());
}

// Resuming from every hand-over takes over a minute in a sanitizer build, so
// the hand-overs of both sides of the first turn, one in the middle and the
// last stand for the rest.
TEST_F(SavedGameResumeTest, AGameResumedFromAHandOverEndsAsTheUninterruptedOne) {
  const PlayedGame played = playUninterrupted();
  ASSERT_TRUE(played.outcome.finished);
  ASSERT_GE(played.handOverSaves.size(), 2u);
  const size_t last = played.handOverSaves.size() - 1;

  for (const size_t handOver : {size_t{0}, size_t{1}, last / 2, last}) {
    SCOPED_TRACE("resumed at hand-over " + std::to_string(handOver));
    loadBattle();
    const fs::path resumeFile = saveFile("Resume");
    fs::create_directories(resumeFile.parent_path());
    std::ofstream(resumeFile, std::ios::binary) << played.handOverSaves[handOver];
    startAFreshProcessesDice(resumingProcessClock);

    std::vector<DiceAfter> diceAfterHandOvers;
    const autoplay::GameOutcome resumed =
        autoplay::resumeWholeGame(kSeed, "Resume", autoplay::kHandOverSaveKind,
                                  {.afterSideTurn = [&](const autoplay::SideTurnReport&) {
                                    diceAfterHandOvers.push_back(diceNow());
                                  }});

    EXPECT_TRUE(resumed.finished);
    EXPECT_EQ(static_cast<int>(handOver) + resumed.sideTurns, played.outcome.sideTurns);
    EXPECT_EQ(resumed.finalTurn, played.outcome.finalTurn);
    EXPECT_EQ(resumed.actualMargin, played.outcome.actualMargin);
    EXPECT_EQ(autoplay::digestGameInPlay(), played.digest);
    // The resumed hand-over rolls as the uninterrupted one did, from the game's seed.
    ASSERT_FALSE(diceAfterHandOvers.empty());
    EXPECT_EQ(diceAfterHandOvers.front(), played.diceAfterHandOvers[handOver]);
    EXPECT_EQ(diceAfterHandOvers.back(), played.diceAfterHandOvers.back());
  }
}

TEST_F(SavedGameResumeTest, AMissingSaveDoesNotResume) {
  loadBattle();
  const autoplay::GameOutcome outcome = autoplay::resumeWholeGame(kSeed, "NoSuchSave", autoplay::kHandOverSaveKind, {});
  EXPECT_FALSE(outcome.loaded);
  EXPECT_FALSE(outcome.finished);
}

}  // namespace
}  // namespace vostrel::test
