/*
 * Tests which wave file an effect starts, and how effects share the five channels of the sound
 * manager. The fixture points the global program folder at a temporary one holding small wave
 * files, then initialises the effects, so nothing is read from real game data. A call passes from
 * the effects object to the manager, which assigns a channel, and the effects object notes it in a
 * slot. Tests look at both sides: the file on a channel and the number of busy slots.
 */
#include "audio/effects/game_sound_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/effects/effect_files.h"
#include "audio/effects/wave_file_bytes.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/manual_audio_output.h"

namespace vostrel {
namespace {

class GameSoundEffectsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The program folder and the sound switch are global and outlive the fixture, so the old
    // folder is kept here and put back in TearDown.
    oldProgramFolder_ = folders().programFolder;
    folders().programFolder = program_.path().string();
    for (const char* name : kEffectFiles) writeEffect(name);
    setDisplayOption(SWITCH_SOUND_OFF, 0);
    effects_.initSoundEffects();
  }
  void TearDown() override {
    folders().programFolder = oldProgramFolder_;
    setDisplayOption(SWITCH_SOUND_OFF, 0);
  }
  void writeEffect(const char* name) { program_.writeFile(std::string("Sound/") + name, test::constantWave(100, 50)); }
  void removeEffect(const char* name) { std::filesystem::remove(program_.path() / "Sound" / name); }
  // The file the channel plays, without its folder.
  std::string playing(int channel) const {
    const SoundChannel* sound = manager_.soundChannel(channel);
    if (sound == nullptr) return "";
    // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // returned.
    return sound->fileName.substr(sound->fileName.find_last_of('\\') + 1);
  }
  int busySlots() const {
    int busy = 0;
    // A slot holds -1 while it is free, so channel 0 counts as busy.
    for (int slot : effects_.effectSlots()) busy += slot >= 0 ? 1 : 0;
    return busy;
  }

  ManualAudioOutput output_{AudioDeviceFormat{22050, 1}};
  test::TempFolder program_;
  std::string oldProgramFolder_;
  SoundManager manager_;
  int random_ = 13;
  // Declared last because it uses the manager and random_, which must be constructed before it and
  // destroyed after it. The lambda reads random_ at each call, so a test can change the number
  // midway.
  GameSoundEffects effects_{manager_, [this] { return random_; }};
};

TEST_F(GameSoundEffectsTest, StartsTheManagerReadyWithoutACdDrive) {
  EXPECT_TRUE(manager_.isReady());
  EXPECT_EQ(manager_.channelCount(), 5);
  // The missing CD drive leaves its error code behind but does not keep the manager from being
  // ready.
  EXPECT_EQ(manager_.lastError(), 22);
}

TEST_F(GameSoundEffectsTest, TheRandomSourcePicksTheBattleFile) {
  const struct {
    int random;
    // The remainder by nine picks the file, counted from 1: 13 leaves 4 and plays file 5, 8 plays
    // file 9. A negative number must still land on a file, and -1 gives the ninth.
    const char* file;
  } cases[] = {{13, "tbattle5.wav"}, {0, "tbattle1.WAV"}, {8, "tbattle9.wav"}, {-1, "tbattle9.wav"}};
  for (const auto& c : cases) {
    random_ = c.random;
    effects_.playBattleSound();
    EXPECT_EQ(playing(0), c.file) << c.random;
    // Stopping the sound frees channel 0, where the next case expects its file.
    manager_.stopSound(0);
  }
}

TEST_F(GameSoundEffectsTest, FiveBattleSoundsInATickPlayASixthEffectDoesNot) {
  for (int battle = 0; battle < 5; ++battle) effects_.playBattleSound();
  EXPECT_EQ(busySlots(), 5);
  effects_.playBattleSound();
  effects_.playDisembarkSound();
  for (int channel = 0; channel < 5; ++channel) EXPECT_EQ(playing(channel), "tbattle5.wav");
  EXPECT_EQ(busySlots(), 5);
}

TEST_F(GameSoundEffectsTest, WithAMovementLoopTheFifthBattleSoundFindsNoChannel) {
  effects_.startMoveSound(19);
  EXPECT_EQ(playing(0), "Armoured_Loop.wav");
  for (int battle = 0; battle < 5; ++battle) effects_.playBattleSound();
  EXPECT_EQ(busySlots(), 5);
  // The loop holds one of the five channels, so four battle sounds fit and the fifth leaves its
  // slot at -1. Five slots are busy all the same, because the loop has a slot of its own.
  EXPECT_EQ(effects_.effectSlots()[4], -1);
  EXPECT_EQ(manager_.lastError(), 16);
}

TEST_F(GameSoundEffectsTest, BombardmentsPlayTheirHitsOrTheMiss) {
  const struct {
    int16_t hits;
    // Counts outside 1 to 3, such as 4 and -2, fall back to the miss instead of naming a file that
    // does not exist.
    const char* file;
  } cases[] = {{0, "Bombard_B_Miss.wav"}, {1, "Bombard_B_1Hit.wav"}, {3, "Bombard_B_3Hit.wav"},
               {4, "Bombard_B_Miss.wav"}, {-2, "Bombard_B_Miss.wav"}};
  for (const auto& c : cases) {
    effects_.playBombardSound(c.hits);
    EXPECT_EQ(playing(0), c.file) << c.hits;
    manager_.stopSound(0);
  }
}

TEST_F(GameSoundEffectsTest, BridgeWork) {
  effects_.playBridgeSound(true, false);
  EXPECT_EQ(playing(0), "tbridge2.wav");
  effects_.playBridgeSound(false, true);
  EXPECT_EQ(playing(1), "tPLUNGER_BRIDGE.wav");
  effects_.playBridgeSound(false, false);
  EXPECT_EQ(playing(2), "tPLUNGER.WAV");
  // The combined plunger and bridge sound depends on this file too: once it is gone, the call that
  // worked before takes no channel.
  removeEffect("tBRIDGE.WAV");
  effects_.playBridgeSound(false, true);
  EXPECT_EQ(manager_.soundChannel(3), nullptr);
}

TEST_F(GameSoundEffectsTest, ASecondMoverAddsNothingAndTheStopEndsTheLoop) {
  effects_.startMoveSound(18);
  // The first loop stays until it is stopped; a mover of another type neither replaces it nor
  // takes a second channel.
  effects_.startMoveSound(20);
  EXPECT_EQ(playing(0), "Infantry.wav");
  EXPECT_EQ(manager_.soundChannel(1), nullptr);
  effects_.stopMoveSound();
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
  EXPECT_EQ(busySlots(), 0);
  // Type 0 has no movement loop, so no channel is used.
  effects_.startMoveSound(0);
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
}

TEST_F(GameSoundEffectsTest, AOneShotFreesItsSlotWhenTheServiceReleasesIt) {
  effects_.playDisembarkSound();
  EXPECT_EQ(busySlots(), 1);
  // The output has to run past the end of the wave first; the service call then releases the
  // channel and its slot together.
  output_.play(60);
  effects_.serviceSoundEffects();
  EXPECT_EQ(busySlots(), 0);
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
}

TEST_F(GameSoundEffectsTest, SoundOffStartsNothingAndStopsNothing) {
  effects_.startMoveSound(21);
  setDisplayOption(SWITCH_SOUND_OFF, 1);
  EXPECT_FALSE(effects_.isSoundOn());
  effects_.playBattleSound();
  effects_.playBombardSound(1);
  effects_.playBridgeSound(true, false);
  effects_.playDisembarkSound();
  effects_.startMoveSound(19);
  // With sound off the stop is ignored as well, so the train loop keeps its channel and its slot.
  effects_.stopMoveSound();
  EXPECT_EQ(playing(0), "Train_Loop.wav");
  EXPECT_EQ(manager_.soundChannel(1), nullptr);
  EXPECT_EQ(busySlots(), 1);
}

TEST_F(GameSoundEffectsTest, AMissingFileIsSilent) {
  removeEffect("Disembark.wav");
  effects_.playDisembarkSound();
  // A failed start must not leave a slot occupied, or repeated failures would use up the slots.
  EXPECT_EQ(busySlots(), 0);
  EXPECT_EQ(manager_.soundChannel(0), nullptr);
}

}  // namespace
}  // namespace vostrel
