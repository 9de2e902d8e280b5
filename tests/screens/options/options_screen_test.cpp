/*
 * Opens the options screen over a ready game folder and checks what its controls show, what a
 * press or a typed volume changes, and what reaches the sound manager, the music player and
 * options.txt. The fixture resets the process-wide screen, settings and sound manager around each
 * test; a table of cases calls resetScreen itself before it opens the page again. Input takes two
 * paths: a button press is a direct handleOptionsCommand call, while a typed volume sits in the
 * page's state until a poll of the control states, or Back, applies it. Results are read from the
 * recorders, from busy sound channels, from the settings and from pixels of the background
 * picture.
 */
#include "screens/options/options_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/attenuation.h"
#include "audio/effects/sound_manager.h"
#include "audio/mixer.h"
#include "data/game_database.h"
#include "data/program_version.h"
#include "game/counters/sheet_drawing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "rules/map/game_in_play.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace options_screen_test {

// One number serves three uses: it finds the control on the open page, asks for the state it
// should be drawn in, and stands for its press as a command.
constexpr int16_t kBack = 163;
constexpr int16_t kMusic = 164;
constexpr int16_t kSound = 165;
constexpr int16_t kResolution = 347;
constexpr int16_t kNames = 362;

// The music calls the screen makes, in order.
class RecordingMusic : public SilentShell {
public:
  // Installed from construction to destruction, so it is in place before SetUp and still there
  // during TearDown. Copying is deleted because the installed pointer names this one object.
  RecordingMusic() { installShellSound(this); }
  ~RecordingMusic() override { installShellSound(nullptr); }
  RecordingMusic(const RecordingMusic&) = delete;
  RecordingMusic& operator=(const RecordingMusic&) = delete;

  void startMusicThread() override { calls.push_back("start"); }
  void pauseMusic() override { calls.push_back("pause"); }
  void resumeMusic() override { calls.push_back("resume"); }
  // The percentage goes into the text, so one vector compares order and amount together: a change
  // to 25 is recorded as "volume 25".
  void setMusicVolume(int percent) override { calls.push_back("volume " + std::to_string(percent)); }

  std::vector<std::string> calls;
};

// The options screen over the kit's game folder, its effects on a manual
// sound output (nothing is heard; the channels are looked at) and its music
// recorded.
class OptionsScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetScreen();
    resetDisplayOptions();
    std::strcpy(versionText().data(), kProgramVersion);
    // Fixture members are built before SetUp runs, so output_ is already there for the manager to
    // open. A result of 0 means success.
    ASSERT_EQ(getSoundManager().initSoundManager(5, 2, 22050, 16), 0);
    // A known start: typing 50 later is then a change, and a field that shows another number did
    // not take it from here.
    getSoundManager().setSoundVolume(100);
  }

  void TearDown() override {
    resetScreen();
    // The manager leaves this output's mixer before the output goes.
    const ManualAudioOutput none(AudioDeviceFormat{}, false);
    // The result goes unchecked because an output without a device makes this call fail. What
    // counts is that the manager has let go of output_, which is destroyed after TearDown.
    getSoundManager().initSoundManager(5, 2, 22050, 16);
    getSoundManager().shutdownSoundManager();
  }

  // Clears the page but leaves the display options alone, so a test can close the page, open it
  // again and see which settings lasted. An edit in progress is ended first, while the control
  // table it belongs to is still there.
  static void resetScreen() {
    cancelTextEntry();
    closeScreen();
    screenState() = ScreenState{};
    resetOptionsScreenState();
  }

  // Gives null for an id the open page does not have, which the credits test uses to show that
  // controls are absent.
  static ControlRecord* control(int16_t id) { return findScreenControl(id); }

  // Finds a field by the address of the value it edits, since the volume fields and colour lists
  // share the id -100 and an id lookup could not tell them apart. The page must be open: the walk
  // needs a table closed by a kControlTableEnd record. Returns null when no record is bound to the
  // value.
  static ControlRecord* fieldBoundTo(const uint8_t* value) {
    for (ControlRecord* record = screenState().table; record->kind != kControlTableEnd; ++record) {
      if (record->value == value) return record;
    }
    return nullptr;
  }

  // The player types the number into the field and leaves it; the screen
  // hears of it at the next state poll, as after any event.
  static void typeVolume(uint8_t* volume, const std::string& digits) {
    // Digits replace the number shown: typing "25" into a field at 80 gives 25. A failed assertion
    // here leaves this helper, not the calling test.
    ControlRecord* field = fieldBoundTo(volume);
    ASSERT_NE(field, nullptr);
    beginTextEntry(*field);
    for (const char digit : digits) handleTextEntryKey(digit);
    endTextEntry();
    pollControlStates();
  }

  // Counts the slots that hold a sound. The tests here do not advance the manual output, so a
  // sound once started keeps its channel, and a second play would raise the count to 2.
  static int busyChannels() {
    int busy = 0;
    for (int channel = 0; channel < kSoundChannelSlots; ++channel) {
      if (getSoundManager().soundChannel(channel) != nullptr) ++busy;
    }
    return busy;
  }

  // Gives an empty string if the file cannot be opened, so a search in it then fails the
  // expectation instead of throwing.
  static std::string optionsFileText() {
    std::ifstream file(DemoView::gameFolder() / "options.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  DemoView view_;
  RecordingScreen screen_;
  RecordingMusic music_;
  ManualAudioOutput output_;
};

TEST_F(OptionsScreenTest, OpeningShowsTheSwitchesAndVolumesAsTheyStand) {
  // The volumes differ from case to case so that a value left from the previous opening would
  // show. With "music off" the field must still read 35: the switch does not hide the volume.
  const struct {
    const char* name;
    int16_t musicOff;
    int16_t soundOff;
    int16_t musicVolume;
    const char* musicCaption;
    const char* soundCaption;
  } cases[] = {
      {"both on", 0, 0, 80, "Music On", "Sound On"},
      {"music off", 1, 0, 35, "Music Off", "Sound On"},
      {"sound off", 0, 1, 0, "Music On", "Sound Off"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    resetScreen();
    setDisplayOption(SWITCH_MUSIC_OFF, test.musicOff);
    setDisplayOption(SWITCH_SOUND_OFF, test.soundOff);
    setDisplayOption(SWITCH_MUSIC_VOLUME, test.musicVolume);
    // With a device open, the sound field takes its number from the manager, so 64 is set there
    // and not in the display options.
    getSoundManager().setSoundVolume(64);
    // This flag and the two side options below start at the opposite of what is expected, so the
    // checks pass just when opening the page changes them.
    setGameInPlay(true);
    gameState().sideOptions[kSideAxis][kOptionAlwaysVisible] = 0;
    gameState().sideOptions[kSideAllied][kOptionAlwaysVisible] = 0;
    openOptionsScreen(0);
    // Stops here if the page did not open, before the captions are read through a null record.
    ASSERT_NE(control(kBack), nullptr);
    EXPECT_STREQ(control(kMusic)->caption, test.musicCaption);
    EXPECT_STREQ(control(kSound)->caption, test.soundCaption);
    EXPECT_EQ(optionsScreenState().musicVolume, test.musicVolume);
    EXPECT_EQ(optionsScreenState().soundVolume, 64);
    EXPECT_FALSE(isGameInPlay());
    EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionAlwaysVisible], 1);
    EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionAlwaysVisible], 1);
    EXPECT_FALSE(isCreditsRolling());
  }
}

TEST_F(OptionsScreenTest, TheControlsStandWhereThePageNamesThem) {
  openOptionsScreen(0);
  // The music and sound buttons share their y, 285 and 377, with the volume fields checked below,
  // so moving a row means changing both tables.
  const struct {
    int16_t id;
    int16_t x;
    int16_t y;
  } places[] = {{kBack, 798, 561}, {kMusic, 798, 285}, {kSound, 798, 377}, {kResolution, 32, 285},
                {kNames, 32, 377}, {4, 981, 3},        {3, 1001, 3}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.id);
    ASSERT_NE(control(place.id), nullptr);
    EXPECT_EQ(control(place.id)->x, place.x);
    EXPECT_EQ(control(place.id)->y, place.y);
  }
  const OptionsScreenState& state = optionsScreenState();
  // The volumes are bound to the screen's own state, to be applied later; the two lists are bound
  // straight to the game settings, so a choice there needs no copying.
  const struct {
    const uint8_t* value;
    int16_t kind;
    int16_t x;
    int16_t y;
  } fields[] = {{&state.musicVolume, kControlNumberEntry, 698, 285},
                {&state.soundVolume, kControlNumberEntry, 698, 377},
                {&gameSettings().aoDarkness, kControlPopupList, 594, 469},
                {&gameSettings().aoColour, kControlPopupList, 594, 550}};
  for (const auto& field : fields) {
    const ControlRecord* record = fieldBoundTo(field.value);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, -100);
    EXPECT_EQ(record->kind, field.kind);
    EXPECT_EQ(record->x, field.x);
    EXPECT_EQ(record->y, field.y);
  }
}

// Every label and volume reads in the page's own large font, as the kit's
// fonts measure them: the shading label as the colour label beside it, and
// "100" in a volume field measured for three "M"s; a list label ends before
// its field.
TEST_F(OptionsScreenTest, EveryLabelAndVolumeReadsInTheLargeFont) {
  openOptionsScreen(0);
  GraphicsSystem& graphics = view_.graphics();
  // Gathers the texts in table order. The final comparison then catches a missing, extra or
  // misplaced label, which the checks inside the loop would pass over.
  std::vector<std::string> read;
  for (const ControlRecord* record = screenState().table; record->kind != kControlTableEnd; ++record) {
    if (record->kind == kControlStaticText) {
      read.emplace_back(record->caption);
      // Font 0 is the large one. The choice is worked out from the record's measurements, so a box
      // made too small for its caption fails here.
      EXPECT_EQ(staticTextFont(graphics, *record), 0) << record->caption;
      // 469 and 550 are the rows of the two lists, and 594 is the x where both lists begin. A
      // label's right edge may touch that x but not pass it.
      const bool listLabel = record->y == 469 || record->y == 550;
      if (listLabel) {
        EXPECT_LE(record->x + record->w, 594) << record->caption;
      }
    } else if (record->kind == kControlNumberEntry) {
      read.emplace_back("field up to " + std::to_string(record->maximum));
      EXPECT_EQ(numberEntryFont(graphics, *record), 0) << record->y;
    }
  }
  EXPECT_EQ(read, (std::vector<std::string>{"Music Volume", "field up to 100", "Sound Volume", "field up to 100",
                                            "Area Of Operation Shading", "Area Of Operation Color"}));
}

TEST_F(OptionsScreenTest, WithoutASoundDeviceTheSoundFieldShowsTheSetting) {
  setDisplayOption(SWITCH_SOUND_VOLUME, 42);
  {
    // Opening the manager on an output without a device fails, and the output is gone again before
    // the page opens. SetUp left the manager at 100, so the 42 in the field comes from the display
    // option.
    const ManualAudioOutput none(AudioDeviceFormat{}, false);
    ASSERT_NE(getSoundManager().initSoundManager(5, 2, 22050, 16), 0);
  }
  openOptionsScreen(0);
  EXPECT_EQ(optionsScreenState().soundVolume, 42);
}

// Without a sound device neither switch could be heard: both buttons say
// so and take no press.
TEST_F(OptionsScreenTest, WithoutASoundDeviceSoundAndMusicShowAsUnavailable) {
  // With a device the query answers kNoStateWish: the page asks for no particular state. Without
  // one it asks for the disabled state, so captions and states have to change together.
  const struct {
    const char* name;
    bool device;
    const char* musicCaption;
    const char* soundCaption;
    int16_t state;
  } cases[] = {
      {"no device", false, "Music Unavailable", "Sound Unavailable", kControlStateDisabled},
      {"a device", true, "Music On", "Sound On", kNoStateWish},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    resetScreen();
    // Each case has its own output in place of the fixture's, living until the end of the loop
    // body, after the manager has been shut down.
    const ManualAudioOutput output(AudioDeviceFormat{}, test.device);
    // Not asserted, since the "no device" case is meant to fail here.
    getSoundManager().initSoundManager(5, 2, 22050, 16);
    openOptionsScreen(0);
    EXPECT_STREQ(control(kMusic)->caption, test.musicCaption);
    EXPECT_STREQ(control(kSound)->caption, test.soundCaption);
    EXPECT_EQ(queryOptionsControlState(kMusic), test.state);
    EXPECT_EQ(queryOptionsControlState(kSound), test.state);
    // The manager leaves this output's mixer before the output goes.
    getSoundManager().shutdownSoundManager();
  }
}

TEST_F(OptionsScreenTest, ANewSoundVolumePlaysTheTestSoundOnceAtItAndTheSameValueNothing) {
  openOptionsScreen(0);
  // The first poll after opening must stay silent. A page that took its opening value of 100 for a
  // change would already play here.
  pollControlStates();
  ASSERT_EQ(busyChannels(), 0);

  typeVolume(&optionsScreenState().soundVolume, "50");
  EXPECT_EQ(getSoundManager().soundVolume(), 50);
  EXPECT_EQ(getDisplayOption(SWITCH_SOUND_VOLUME), 50);
  ASSERT_EQ(busyChannels(), 1);
  // No channel was busy, so the sound is expected in the first slot.
  const SoundChannel* played = getSoundManager().soundChannel(0);
  ASSERT_NE(played, nullptr);
  EXPECT_NE(played->fileName.find("tbattle1"), std::string::npos) << played->fileName;
  EXPECT_FALSE(played->looping);
  // The gain comes from the percentage by way of an attenuation, so 50 percent is not simply a
  // gain of 0.5. Equal sides mean the sound is centred.
  EXPECT_FLOAT_EQ(played->leftGain, gainOfAttenuation(attenuationOfPercent(50)));
  EXPECT_FLOAT_EQ(played->rightGain, played->leftGain);

  pollControlStates();
  // The value was applied as 50 above, so typing 50 again is no change and the count stays at 1.
  typeVolume(&optionsScreenState().soundVolume, "50");
  EXPECT_EQ(busyChannels(), 1);
  EXPECT_FALSE(isTextEntryActive());
}

TEST_F(OptionsScreenTest, ANewMusicVolumeGoesToThePlayerAndTheSetting) {
  setDisplayOption(SWITCH_MUSIC_VOLUME, 80);
  openOptionsScreen(0);
  pollControlStates();
  // Opening the page with the volume at 80 sends the player nothing, so the list checked below
  // holds the typed change alone.
  EXPECT_TRUE(music_.calls.empty());
  typeVolume(&optionsScreenState().musicVolume, "25");
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"volume 25"}));
  EXPECT_EQ(getDisplayOption(SWITCH_MUSIC_VOLUME), 25);
  // A repeated 25 must not reach the player again. The busy count of 0 below shows that the test
  // sound belongs to the sound field, not to this one.
  typeVolume(&optionsScreenState().musicVolume, "25");
  EXPECT_EQ(music_.calls.size(), 1U);
  EXPECT_EQ(busyChannels(), 0);
}

TEST_F(OptionsScreenTest, MusicOffAndBackSilenceThePlayerAndMusicOnPlaysAtTheField) {
  setDisplayOption(SWITCH_MUSIC_VOLUME, 70);
  openOptionsScreen(0);
  pollControlStates();
  // The caption changes with the switch, which is why the answer asks for a full redraw.
  EXPECT_EQ(handleOptionsCommand(kMusic, 0), kAnswerRedrawAll);
  EXPECT_EQ(getDisplayOption(SWITCH_MUSIC_OFF), 1);
  EXPECT_STREQ(control(kMusic)->caption, "Music Off");
  EXPECT_EQ(handleOptionsCommand(kBack, 0), kAnswerScreenClosed);
  // The press and Back together give these two calls. The 0 goes to the player, while the setting
  // keeps 70 so that the volume can return later.
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"pause", "volume 0"}));
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{2}));
  EXPECT_NE(optionsFileText().find("Music is = Off"), std::string::npos);
  EXPECT_EQ(getDisplayOption(SWITCH_MUSIC_VOLUME), 70);

  resetScreen();
  // The calls of the first visit are dropped. The list at the end then also proves that opening
  // the page with music off sends nothing.
  music_.calls.clear();
  openOptionsScreen(0);
  EXPECT_STREQ(control(kMusic)->caption, "Music Off");
  EXPECT_EQ(handleOptionsCommand(kMusic, 0), kAnswerRedrawAll);
  EXPECT_EQ(getDisplayOption(SWITCH_MUSIC_OFF), 0);
  EXPECT_STREQ(control(kMusic)->caption, "Music On");
  // The volume comes before the start, so the tune does not begin at the 0 that Back left.
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"volume 70", "start", "resume"}));
}

TEST_F(OptionsScreenTest, BackAppliesAFieldNotYetAppliedAndWritesTheOptions) {
  openOptionsScreen(0);
  pollControlStates();
  ControlRecord* field = fieldBoundTo(&optionsScreenState().musicVolume);
  ASSERT_NE(field, nullptr);
  // The edit is left open and no poll follows, so 33 exists just as typed text. Back has to finish
  // the edit and apply the number before it writes the file.
  beginTextEntry(*field);
  handleTextEntryKey('3');
  handleTextEntryKey('3');
  gameSettings().aoColour = 3;
  // Set to 1 so that the 0 expected at the end shows Back cleared it.
  gameSettings().aoColourPrepared = 1;
  EXPECT_EQ(handleOptionsCommand(kBack, 0), kAnswerScreenClosed);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"volume 33"}));
  const std::string written = optionsFileText();
  EXPECT_NE(written.find("Music Volume = 33"), std::string::npos) << written;
  EXPECT_NE(written.find("AO Color = Blue"), std::string::npos) << written;
  // The map takes the new colour.
  EXPECT_EQ(gameSettings().aoColourPrepared, 0);
}

TEST_F(OptionsScreenTest, TheButtonsSwitchTheirSettings) {
  // The order matters because busyAfter carries over. Sound off frees the channels, sound on plays
  // one sound, and the next two presses must leave that 1 as it is. The sound button asks for a
  // full redraw as its caption changes; the other two are just handled.
  const struct {
    const char* name;
    int16_t id;
    int32_t displaySwitch;
    int16_t answer;
    int busyAfter;
  } cases[] = {
      {"sound off", kSound, SWITCH_SOUND_OFF, kAnswerRedrawAll, 0},
      {"sound on again, heard", kSound, SWITCH_SOUND_OFF, kAnswerRedrawAll, 1},
      {"resolution", kResolution, SWITCH_RESOLUTION, kAnswerHandled, 1},
      {"geographical names", kNames, SWITCH_GEOGRAPHICAL_NAMES_OFF, kAnswerHandled, 1},
  };
  openOptionsScreen(0);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Read before each press, so the check holds whichever way the setting stood: 0 becomes 1 and
    // anything else becomes 0.
    const int16_t before = getDisplayOption(test.displaySwitch);
    EXPECT_EQ(handleOptionsCommand(test.id, 0), test.answer);
    EXPECT_EQ(getDisplayOption(test.displaySwitch), before == 0 ? 1 : 0);
    EXPECT_EQ(busyChannels(), test.busyAfter);
  }
  EXPECT_STREQ(control(kSound)->caption, "Sound On");
  // Id 3 is no setting of this page: the answer passes it on to the screen framework.
  EXPECT_EQ(handleOptionsCommand(3, 0), kAnswerFrameworkAction);
}

TEST_F(OptionsScreenTest, TheResolutionButtonIsDisabledWithoutA1280x1024Mode) {
  openOptionsScreen(0);
  // Display modes differ between machines, so the expected flag is asked of the same graphics
  // system the page uses.
  const bool hasMode = view_.graphics().qvgsHasDisplayMode(1280, 1024, 16);
  EXPECT_EQ(optionsScreenState().no1280, hasMode ? 0 : 1);
  const struct {
    int16_t no1280;
    int16_t state;
  } cases[] = {{1, kControlStateDisabled}, {0, kControlStateNormal}};
  for (const auto& test : cases) {
    // The flag is then written by hand, so both answers are checked on a machine that has the mode
    // and on one that does not.
    optionsScreenState().no1280 = test.no1280;
    EXPECT_EQ(queryOptionsControlState(kResolution), test.state);
    pollControlStates();
    // The poll carries the page's answer into the record, from disabled back to normal, without
    // opening the page again.
    EXPECT_EQ(control(kResolution)->drawnState, test.state);
  }
  EXPECT_EQ(queryOptionsControlState(kMusic), kNoStateWish);
}

TEST_F(OptionsScreenTest, TheCreditsPageRollsDarkenedWithItsBackButtonAlone) {
  GraphicsSystem& graphics = view_.graphics();
  // A white picture makes the darkening measurable; opening the page then darkens this very
  // picture.
  ASSERT_TRUE(graphics.qvgsFillRectRgb(kScreenBackgroundPicture, 0, 0, 1024, 768, 255, 255, 255));
  // The argument picks the page: 1 is the credits, 0 the options.
  openOptionsScreen(1);
  EXPECT_TRUE(isCreditsRolling());
  EXPECT_EQ(optionsScreenState().creditsCounter, 0);
  ASSERT_NE(control(kBack), nullptr);
  EXPECT_EQ(control(kMusic), nullptr);
  // The number fields and lists share -100, so one lookup shows that none of them is here.
  EXPECT_EQ(control(-100), nullptr);
  // White under 3/8 black.
  int32_t pitch = 0;
  const uint16_t* pixels = graphics.qvgsLockPicture(kScreenBackgroundPicture, &pitch);
  ASSERT_NE(pixels, nullptr);
  const uint16_t corner = pixels[0];
  // The pitch counts bytes and a pixel takes two, hence the half. This is the last pixel of the
  // 1024 by 768 picture, so equal corners show that the darkening reaches the far end.
  const uint16_t farCorner = pixels[767 * (pitch / 2) + 1023];
  graphics.qvgsUnlockPicture(kScreenBackgroundPicture);
  // The top five bits are the red part. White has 31 there, and five eighths of 31 is 19.375,
  // stored as 19.
  EXPECT_EQ(corner >> 11, 19);
  EXPECT_EQ(farCorner, corner);

  EXPECT_EQ(handleOptionsCommand(kBack, 0), kAnswerScreenClosed);
  EXPECT_FALSE(isCreditsRolling());
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{2}));
}

// The rows roll over a panel drawn into the darkened background, which
// holds the top row leaving (y 81), the last row (y 640, 16 high) and every
// line up to where it is cut (x 542); beside it, under the title's name at
// x 556 on, the background stays darkened.
TEST_F(OptionsScreenTest, TheCreditsRollOverAPanelThatHoldsEveryRow) {
  GraphicsSystem& graphics = view_.graphics();
  ASSERT_TRUE(graphics.qvgsFillRectRgb(kScreenBackgroundPicture, 0, 0, 1024, 768, 255, 255, 255));
  openOptionsScreen(1);
  // Turned into the display's pixel format so it can be compared with raw pixels. Its red part is
  // about 13 of 31, well away from the 19 of the darkened white, so panel and background cannot be
  // confused.
  const uint16_t panel = displayColour(graphics, 110, 116, 100);
  int32_t pitch = 0;
  const uint16_t* pixels = graphics.qvgsLockPicture(kScreenBackgroundPicture, &pitch);
  ASSERT_NE(pixels, nullptr);
  const auto at = [&](int x, int y) { return pixels[y * (pitch / 2) + x]; };
  const struct {
    int x;
    // The first four points are the panel's extreme corners: 656 is the last row's y of 640 plus
    // its height of 16, and 541 is the last column before the cut at 542. The points off the panel
    // lie beside it and below it.
    int y;
    bool onPanel;
  } points[] = {{30, 81, true},    {541, 81, true},   {30, 656, true},   {541, 656, true}, {400, 300, true},
                {600, 150, false}, {800, 300, false}, {600, 656, false}, {400, 700, false}};
  // Wrong points are gathered while the picture is locked and reported after the unlock, so one
  // failure lists them all, for example "600,150".
  std::vector<std::string> wrong;
  for (const auto& point : points) {
    // White under 3/8 black off the panel.
    const bool right = point.onPanel ? at(point.x, point.y) == panel : at(point.x, point.y) >> 11 == 19;
    if (!right) wrong.push_back(std::to_string(point.x) + "," + std::to_string(point.y));
  }
  graphics.qvgsUnlockPicture(kScreenBackgroundPicture);
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace options_screen_test
}  // namespace vostrel::test
