/*
 * Turns a kind of music into a play list and checks what reaches the sound player. playMusic stops
 * the player, looks up the tunes in the program's Music folder, hands over the list and starts it;
 * without a tune it ends at the stop. In-game tunes are ordered by random keys, so a test queues
 * its rolls before the call. The kind is remembered, and asking for it again does nothing until
 * another kind is played or the selection is reset. Folder, switches, selection and rolls are
 * global, so the fixture resets them before and after a test.
 */
#include "shell/music/music_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "shell/music/music_list.h"
#include "shell/shell_window_fixture.h"
#include "support/files/temp_folder.h"
#include "ui/screen_random.h"

namespace vostrel {
namespace {

using Calls = std::vector<std::string>;

const Calls kStarted{"stop music", "music list", "start music"};
const Calls kStoppedOnly{"stop music"};

// A program folder of its own, no music chosen yet, the music switch off
// and the sound player recorded.
class MusicSelectionTest : public ::testing::Test {
protected:
  // Members are built before this body runs, so folder_ already has a path to become the program
  // folder.
  MusicSelectionTest() {
    resetGameGlobals();
    clearDisplaySwitches();
    resetMusicSelection();
    queueScreenRandom({});
    folders().programFolder = folder_.path().string();
  }
  // Rolls a test left unused would otherwise decide the order in the next one.
  ~MusicSelectionTest() override {
    resetGameGlobals();
    clearDisplaySwitches();
    resetMusicSelection();
    queueScreenRandom({});
  }

  void addTune(const std::string& name) const { folder_.writeFile("Music/" + name, "OggS"); }
  // Joined with backslashes, as the play list holds its paths, although addTune writes the file
  // with a forward slash.
  std::string tunePath(const std::string& name) const { return folder_.path().string() + "\\Music\\" + name; }

  // Every tune of every kind, plus names the in-game pattern must leave out.
  void addEveryTune() const {
    // Two names must be left out: ingameVs_d.mp3 has the wrong extension and ingame_e.ogg lacks
    // the Vs_ part. The capital in IngameVs_B.ogg does not exclude it.
    for (const char* name : {"Vostrel.ogg", "victory.ogg", "defeat.ogg", "ingameVs_a.ogg", "IngameVs_B.ogg",
                             "ingameVs_c.ogg", "ingameVs_d.mp3", "ingame_e.ogg"}) {
      addTune(name);
    }
  }

  test::TempFolder folder_;
  test::ShellServicesRecorder player_;
};

TEST_F(MusicSelectionTest, SingleTuneKindsPlayOnlyTheirFileOnRepeat) {
  struct Case {
    int16_t kind;
    const char* file;
  };
  addEveryTune();
  for (const Case& test : {Case{0, "Vostrel.ogg"}, Case{2, "victory.ogg"}, Case{3, "defeat.ogg"}}) {
    SCOPED_TRACE(test.file);
    player_.calls.clear();
    playMusic(test.kind);
    EXPECT_EQ(player_.calls, kStarted);
    EXPECT_EQ(player_.musicPlayList, std::vector<std::string>{tunePath(test.file)});
    EXPECT_TRUE(player_.musicRepeats);
    EXPECT_EQ(currentMusicKind(), test.kind);
  }
}

// Rolls go to the tunes in listing order. With 500, 9000, 500 tune B has the greatest key and
// plays first; a and c tie, so a, listed earlier, comes before c.
TEST_F(MusicSelectionTest, InGameTunesPlayGreatestKeyFirstEarlierWinningTies) {
  struct Case {
    std::vector<int32_t> rolls;
    std::vector<std::string> order;
  };
  // The listing gives a, B, c whatever the letter case.
  const std::vector<Case> cases{
      {{500, 9000, 500}, {"IngameVs_B.ogg", "ingameVs_a.ogg", "ingameVs_c.ogg"}},
      {{1, 2, 3}, {"ingameVs_c.ogg", "IngameVs_B.ogg", "ingameVs_a.ogg"}},
      {{7, 7, 7}, {"ingameVs_a.ogg", "IngameVs_B.ogg", "ingameVs_c.ogg"}},
      {{10000, 1, 9999}, {"ingameVs_a.ogg", "ingameVs_c.ogg", "IngameVs_B.ogg"}},
  };
  addEveryTune();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.rolls[0]);
    // Without this, the second case would ask for the kind already playing and be ignored.
    resetMusicSelection();
    player_.calls.clear();
    queueScreenRandom(test.rolls);
    playMusic(kMusicInGame);
    std::vector<std::string> expected;
    for (const std::string& name : test.order) expected.push_back(tunePath(name));
    EXPECT_EQ(player_.calls, kStarted);
    EXPECT_EQ(player_.musicPlayList, expected);
    EXPECT_TRUE(player_.musicRepeats);
  }
}

TEST_F(MusicSelectionTest, KeysAreTheRollPlusTwoAndEveryEntryEndsPlayed) {
  addEveryTune();
  queueScreenRandom({1, 10000, 500});
  playMusic(kMusicInGame);
  ASSERT_EQ(musicList().size(), 3u);
  // The list itself stays in listing order, here a, B, c; the shuffled order shows in what the
  // player was given.
  const int16_t keys[] = {3, 10002, 502};
  const char* names[] = {"ingameVs_a.ogg", "IngameVs_B.ogg", "ingameVs_c.ogg"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(musicList()[i].fileName, names[i]);
    EXPECT_EQ(musicList()[i].key, keys[i]);
    EXPECT_EQ(musicList()[i].played, 1);
  }
}

TEST_F(MusicSelectionTest, TheSameKindAgainLeavesThePlayerAlone) {
  addEveryTune();
  queueScreenRandom({500, 9000, 500});
  playMusic(kMusicInGame);
  const std::vector<std::string> firstOrder = player_.musicPlayList;

  player_.calls.clear();
  queueScreenRandom({9000, 1, 500});
  playMusic(kMusicInGame);
  EXPECT_TRUE(player_.calls.empty());
  // 502 is the first roll of 500 plus 2, so the repeated call drew no new rolls.
  EXPECT_EQ(musicList()[0].key, 502);

  // Another kind in between makes the next in-game selection shuffle anew.
  playMusic(kMusicTitle);
  playMusic(kMusicInGame);
  // The rolls queued before the ignored call are still waiting and the title takes none, so they
  // are used now: a gets 9000, c 500 and B 1.
  EXPECT_EQ(player_.musicPlayList, (std::vector<std::string>{tunePath("ingameVs_a.ogg"), tunePath("ingameVs_c.ogg"),
                                                             tunePath("IngameVs_B.ogg")}));
  EXPECT_NE(player_.musicPlayList, firstOrder);
}

TEST_F(MusicSelectionTest, MusicSwitchedOffHandsOverTheListButKeepsTheWorkerStopped) {
  addEveryTune();
  setDisplayOption(SWITCH_MUSIC_OFF, 1);
  playMusic(kMusicTitle);
  // A second stop takes the place of the start; the list and its repeat setting are handed over
  // all the same.
  EXPECT_EQ(player_.calls, (Calls{"stop music", "music list", "stop music"}));
  EXPECT_EQ(player_.musicPlayList, std::vector<std::string>{tunePath("Vostrel.ogg")});
  EXPECT_TRUE(player_.musicRepeats);
}

TEST_F(MusicSelectionTest, AnUnknownKindStopsTheMusic) {
  addEveryTune();
  playMusic(kMusicTitle);
  player_.calls.clear();
  playMusic(5);
  EXPECT_EQ(player_.calls, kStoppedOnly);
  // The unknown number is recorded like a known kind.
  EXPECT_EQ(currentMusicKind(), 5);
}

TEST_F(MusicSelectionTest, WithoutTunesEveryKindLeavesTheMusicStoppedButRecordsTheKind) {
  // After a reset no kind is current, which -1 stands for.
  EXPECT_EQ(currentMusicKind(), -1);
  for (int16_t kind : {kMusicTitle, kMusicInGame, kMusicVictory, kMusicDefeat}) {
    SCOPED_TRACE(kind);
    player_.calls.clear();
    playMusic(kind);
    EXPECT_EQ(player_.calls, kStoppedOnly);
    EXPECT_EQ(currentMusicKind(), kind);
  }
  // A music folder holding only other files is no better.
  addTune("ingame_e.ogg");
  // The right name with the wrong extension does not count as the title tune.
  addTune("Vostrel.wav");
  resetMusicSelection();
  for (int16_t kind : {kMusicTitle, kMusicInGame}) {
    player_.calls.clear();
    playMusic(kind);
    EXPECT_EQ(player_.calls, kStoppedOnly);
  }
  EXPECT_TRUE(musicList().empty());
}

}  // namespace
}  // namespace vostrel
