/*
 * Drives the save dialog as a player would and checks what it shows and does. A test puts files
 * into the game folder, opens the dialog, types a name through the text entry, and compares the
 * drawn states of the buttons; it then sends a button's command and checks the answer, the
 * requested screens, the prompt and the files on disk. Settings, game state and the work picture
 * are shared by the whole program, so a test sets what it depends on before opening the dialog,
 * and closes the dialog before opening it again.
 */
#include "screens/game_flow/save_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "loading/saved_view_origin.h"
#include "rules/map/game_in_play.h"
#include "platform/system_error.h"
#include "save_dialog_fixture.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_pictures.h"
#include "ui/services/email_game_services.h"

namespace vostrel::test {
namespace save_dialog_test {
namespace {

constexpr int16_t kNormal = kControlStateNormal;
constexpr int16_t kDisabled = kControlStateDisabled;
constexpr int16_t kHidden = kControlStateHidden;

// The defaulted equality lets one EXPECT_EQ compare the four buttons together. A control missing
// from the open screen shows up here as -1, which saveDialogDrawnState returns for it.
struct ButtonStates {
  int16_t save;
  int16_t replace;
  int16_t load;
  int16_t remove;
  bool operator==(const ButtonStates&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ButtonStates; without it a failed comparison would not name the buttons.
void PrintTo(const ButtonStates& states, std::ostream* out) {
  *out << "save " << states.save << ", replace " << states.replace << ", load " << states.load << ", delete "
       << states.remove;
}

// Reads the states of the last drawing, so the controls must have been polled since the last
// change. openDialog and typeName end with a poll; after press or onSaveFilePicked the test has to
// call pollControlStates itself.
ButtonStates dialogButtons() {
  return {saveDialogDrawnState(199), saveDialogDrawnState(200), saveDialogDrawnState(203),
          saveDialogDrawnState(204)};
}

// Unpacking a received file fails, as without e-mail play; the name asked
// for is recorded.
class RecordingUnpack : public NoEmailGames {
public:
  // The object installs itself for as long as it lives, so it must be created before the command
  // that unpacks and outlive it.
  RecordingUnpack() { installEmailGames(this); }
  ~RecordingUnpack() override { installEmailGames(nullptr); }
  // A copy's destructor would uninstall the service while the first object still counts on being
  // installed.
  RecordingUnpack(const RecordingUnpack&) = delete;
  RecordingUnpack& operator=(const RecordingUnpack&) = delete;

  int16_t unpackPendingEmailTurn(const std::string& name) override {
    unpacked.push_back(name);
    return 0;
  }

  std::vector<std::string> unpacked;
};

constexpr int32_t kLabelBandWidth = 300;
constexpr int32_t kLabelBandHeight = 20;

// Copies the pixels out under the display lock, row by row from column 61 of row 97 to column 360
// of row 116. The copy stays valid for comparison after the work picture has been drawn over.
std::vector<uint16_t> labelBand(GraphicsSystem& graphics) {
  const DisplayLock lock(&graphics);
  const PictureSurface* work = graphics.qvgsGetPictureSurface(kScreenWorkPicture);
  std::vector<uint16_t> band;
  for (int32_t row = 97; row < 97 + kLabelBandHeight; ++row) {
    for (int32_t column = 61; column < 61 + kLabelBandWidth; ++column) {
      band.push_back(work->pixels[static_cast<size_t>(row * work->width + column)]);
    }
  }
  return band;
}

// With Alpha.sav on disk, "Alpha" matches once the ending is added, and "alpha.sav" matches
// without a second ending and regardless of case. Both offer Replace in place of Save, while
// "Beta" matches no file and offers Save alone.
TEST_F(SaveDialogTest, TheTypedNameWithItsEndingDecidesBetweenSavingAndReplacing) {
  putFile("SaveGame/Alpha.sav");
  const struct {
    const char* typed;
    ButtonStates expected;
  } cases[] = {
      {"Alpha", {kDisabled, kNormal, kNormal, kNormal}},
      {"alpha.sav", {kDisabled, kNormal, kNormal, kNormal}},
      {"Beta", {kNormal, kDisabled, kDisabled, kDisabled}},
      // A name that would leave the folder is never saved, loaded or deleted.
      {"..\\Alpha", {kDisabled, kDisabled, kDisabled, kDisabled}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    openDialog(1, 0);
    EXPECT_EQ(dialogButtons(), (ButtonStates{kDisabled, kDisabled, kDisabled, kDisabled}));
    // Controls 198 and 154 stand in for each other: a dialog opened with flag 0 shows 198 and
    // hides 154, and flag 1 turns this round.
    EXPECT_EQ(saveDialogDrawnState(198), kNormal);
    EXPECT_EQ(saveDialogDrawnState(154), kHidden);

    typeName(test.typed);
    EXPECT_EQ(dialogButtons(), test.expected);
    // Closing also cancels the text entry, so the next name starts in a fresh one instead of being
    // appended.
    closeDialog();
  }
}

TEST_F(SaveDialogTest, TheButtonsFollowEachKeyWhileTheEntryStaysOpen) {
  putFile("SaveGame/Alpha.sav");
  openDialog(1, 0);

  // "Al" is only the beginning of Alpha, and a partial match does not count: the name is still
  // free to save under.
  typeName("Al");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kNormal, kDisabled, kDisabled, kDisabled}));
  ASSERT_TRUE(isTextEntryActive(&saveDialogNameEntry()));
  // The entry is still active, so typeName does not begin it again and the keys are appended: "Al"
  // and "pha" give "Alpha".
  typeName("pha");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kDisabled, kNormal, kNormal, kNormal}));
  EXPECT_EQ(saveDialogEntryText(), "Alpha");
}

TEST_F(SaveDialogTest, ALessonIsLoadedByItsBareNameAndNeverSavedOrDeleted) {
  putFile("Tutorial/Lesson7.les");
  // The lesson state is set before the dialog opens, because the caption and buttons are checked
  // straight after opening.
  saveLoadState().lessonActive = 1;
  frontEnd.tutorial = true;
  openDialog(1, 0);

  EXPECT_STREQ(gameFlowState().loadCaption.data(), "Load Lesson");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kHidden, kHidden, kDisabled, kDisabled}));
  EXPECT_EQ(saveDialogDrawnState(154), kHidden);
  EXPECT_EQ(saveDialogDrawnState(198), kNormal);

  typeName("Lesson7");
  // The match enables loading only; Delete stays disabled although the file exists.
  EXPECT_EQ(dialogButtons(), (ButtonStates{kHidden, kHidden, kNormal, kDisabled}));
}

TEST_F(SaveDialogTest, FromTheTitleOnlyLoadingDeletingAndGoingBackAreOffered) {
  putFile("SaveGame/Alpha.sav");
  openDialog(1, 1);

  EXPECT_STREQ(gameFlowState().loadCaption.data(), "Load It");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kHidden, kHidden, kDisabled, kDisabled}));
  EXPECT_EQ(saveDialogDrawnState(198), kHidden);
  EXPECT_EQ(saveDialogDrawnState(154), kNormal);

  typeName("Alpha");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kHidden, kHidden, kNormal, kNormal}));

  EXPECT_EQ(press(154), kAnswerScreenClosed);
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{2});
}

TEST_F(SaveDialogTest, ANameThatLeavesTheFolderSavesLoadsAndDeletesNothing) {
  // The file lies one level above SaveGame, just where "..\\x" with its ending would lead, so a
  // command that followed the name would find a real file to load, replace or delete.
  putFile("x.sav");
  openDialog(1, 0);
  typeName("..\\x");

  // press goes straight to the command handler, past the disabled buttons, so this checks that the
  // handler itself refuses the name.
  EXPECT_EQ(press(199), kAnswerHandled);
  EXPECT_EQ(press(200), kAnswerHandled);
  EXPECT_EQ(press(203), kAnswerHandled);
  EXPECT_EQ(press(204), kAnswerHandled);

  EXPECT_TRUE(screen.requestedScreens.empty());
  EXPECT_TRUE(frontEnd.scenarioChecks.empty());
  ASSERT_TRUE(std::filesystem::exists(at("x.sav")));
  // putFile made the file empty, so a size of 0 shows that no save was written over it.
  EXPECT_EQ(std::filesystem::file_size(at("x.sav")), 0u);
}

// The prompt names the file and the system's reason; the options file still
// names the last save that was written.
TEST_F(SaveDialogTest, AFailedSaveKeepsTheDialogAndTheTypedName) {
  gameSettings().lastSavedGame = "Earlier";
  const std::string optionsBefore = readWholeFile(at("options.txt"));
  openDialog(1, 0);
  typeName("Beta");
  // A file where the saves' folder should be: nothing can be written there,
  // whoever runs the test.
  std::filesystem::rename(at("SaveGame"), at("SaveGame.kept"));
  // Opening SaveGame/Beta.sav now fails with ENOTDIR, the error whose text the prompt is expected
  // to carry.
  std::ofstream(at("SaveGame")) << "not a folder";

  const int16_t answer = press(199);

  // The real folder is put back before the checks, so that a failing check cannot leave it renamed
  // for the tests that follow.
  std::filesystem::remove(at("SaveGame"));
  std::filesystem::rename(at("SaveGame.kept"), at("SaveGame"));
  // The prompt stands over the dialog, and no button is drawn over it.
  EXPECT_EQ(answer, kAnswerScreenClosed);
  EXPECT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Save Failed");
  // The save is named below the game folder, as the program names its folders.
  EXPECT_EQ(promptState().message, "SaveGame\\Beta.sav: " + platform::systemErrorText(ENOTDIR));
  closePrompt();
  EXPECT_TRUE(screen.requestedScreens.empty());
  EXPECT_TRUE(isCurrentScreen(saveDialogControls()));
  EXPECT_EQ(saveDialogEntryText(), "Beta");
  EXPECT_FALSE(std::filesystem::exists(at("SaveGame/Beta.sav")));
  EXPECT_EQ(gameSettings().lastSavedGame, "Earlier");
  EXPECT_EQ(readWholeFile(at("options.txt")), optionsBefore);
}

TEST_F(SaveDialogTest, ASavedGameLoadsBackOntoTheMapAtItsViewOrigin) {
  forgetLater("SaveGame/DialogLoad.sav");
  openDialog(1, 0);
  setViewOrigin(7, 4);
  typeName("DialogLoad");
  EXPECT_EQ(press(199), kAnswerScreenClosed);
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{116});
  ASSERT_TRUE(std::filesystem::exists(at("SaveGame/DialogLoad.sav")));

  closeDialog();
  // The origin is moved away after saving, so the 7 and 4 found at the end can only come from the
  // file.
  setViewOrigin(0, 0);
  screen.requestedScreens.clear();
  openDialog(1, 0);
  typeName("DialogLoad");
  ASSERT_EQ(saveDialogDrawnState(203), kNormal);
  EXPECT_EQ(press(203), kAnswerScreenClosed);

  ASSERT_FALSE(screen.requestedScreens.empty());
  // Only the last request is compared, which leaves loading free to ask for other screens on the
  // way.
  EXPECT_EQ(screen.requestedScreens.back(), 126);
  EXPECT_TRUE(isGameInPlay());
  // Starting from -1 keeps an origin that was not filled in from passing as 7 and 4.
  int16_t column = -1;
  int16_t row = -1;
  takeSavedViewOrigin(column, row, false);
  EXPECT_EQ(column, 7);
  EXPECT_EQ(row, 4);
}

// A save of a battle outside the game folder keeps no folder to find it by:
// "Load It" says so, and the dialog stays for another choice.
TEST_F(SaveDialogTest, ASaveThatNamesNoFolderOfTheGameIsRefusedInWords) {
  forgetLater("SaveGame/Elsewhere.sav");
  const std::string battleFolderName = battleInfo().battleFolderName;
  // The foreign folder is in place only while the save is written. It is restored before loading,
  // so the last check can show that the refused load left the current battle's folder alone.
  battleInfo().battleFolderName = "/elsewhere/Scenarios/Brenndorf";
  openDialog(1, 0);
  typeName("Elsewhere");
  EXPECT_EQ(press(199), kAnswerScreenClosed);
  battleInfo().battleFolderName = battleFolderName;
  closeDialog();
  screen.requestedScreens.clear();

  openDialog(1, 0);
  typeName("Elsewhere");
  ASSERT_EQ(saveDialogDrawnState(203), kNormal);
  EXPECT_EQ(press(203), kAnswerScreenClosed);

  EXPECT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Load Failed");
  EXPECT_EQ(promptState().message,
            "SaveGame\\Elsewhere.sav: it names no scenario folder inside the game's Scenarios folder");
  closePrompt();
  EXPECT_TRUE(screen.requestedScreens.empty());
  EXPECT_TRUE(isCurrentScreen(saveDialogControls()));
  EXPECT_EQ(battleInfo().battleFolderName, battleFolderName);
}

TEST_F(SaveDialogTest, LoadingAGameTheComputerPlaysDropsTheRecordedReplay) {
  const struct {
    const char* name;
    int16_t axisComputerLevel;
    bool replayKept;
  } cases[] = {
      {"both sides played by people", 0, true},
      {"the Axis played by the computer", 2, false},
  };
  forgetLater("SaveGame/DialogReplay.sav");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Each round needs its own replay file, as loading may delete it. The path is then listed
    // twice for removal, which does no harm: removing a missing file just returns false.
    putFile("ReplayGame/ReplaySave.sav");
    // The level is set before the save is written and left unchanged until the load, so the game
    // loaded has the same computer side.
    gameState().sideOptions[kSideAxis][kOptionComputerLevel] = test.axisComputerLevel;
    openDialog(1, 0);
    typeName("DialogReplay");
    // In the second round the file from the first already exists; the save command is sent
    // directly, without looking at its button, and writes over it.
    ASSERT_EQ(press(199), kAnswerScreenClosed);
    closeDialog();

    openDialog(1, 0);
    typeName("DialogReplay");
    EXPECT_EQ(press(203), kAnswerScreenClosed);
    closeDialog();
    EXPECT_EQ(std::filesystem::exists(at("ReplayGame/ReplaySave.sav")), test.replayKept);
  }
}

TEST_F(SaveDialogTest, DeletingRemovesTheFileAndEmptiesTheName) {
  putFile("SaveGame/DialogDelete.sav");
  openDialog(1, 0);
  typeName("DialogDelete");
  ASSERT_EQ(saveDialogDrawnState(204), kNormal);

  EXPECT_EQ(press(204), kAnswerHandled);
  // press does not redraw the controls, so without this poll the buttons would still show the
  // states from before the deletion.
  pollControlStates();

  EXPECT_FALSE(std::filesystem::exists(at("SaveGame/DialogDelete.sav")));
  EXPECT_EQ(saveDialogEntryText(), "");
  // The open list must drop the name too, not only the disk; otherwise the deleted file would
  // still count as a match.
  EXPECT_EQ(isNameInFileList("DialogDelete.sav"), 0);
  EXPECT_EQ(dialogButtons(), (ButtonStates{kDisabled, kDisabled, kDisabled, kDisabled}));
}

TEST_F(SaveDialogTest, APickReplacesWhatWasBeingTyped) {
  putFile("SaveGame/DialogPick.sav");
  openDialog(1, 0);
  typeName("Zz");

  // A pick brings the full file name, ending included. It ends the typing, and "Zz" is replaced
  // rather than extended.
  onSaveFilePicked("DialogPick.sav", 0);
  pollControlStates();

  EXPECT_FALSE(isTextEntryActive());
  EXPECT_EQ(saveDialogEntryText(), "DialogPick.sav");
  EXPECT_EQ(dialogButtons(), (ButtonStates{kDisabled, kNormal, kNormal, kNormal}));
}

TEST_F(SaveDialogTest, AReceivedFileThatCannotBeOpenedRaisesTheTitlePrompt) {
  putFile("SaveEmail/Play/DialogMail.vsl");
  RecordingUnpack unpack;
  // Cleared first, so that the check at the end shows the load command set it, even though
  // unpacking failed.
  setGameInPlay(false);
  openDialog(2, 1);
  typeName("DialogMail");
  ASSERT_EQ(saveDialogDrawnState(203), kNormal);

  EXPECT_EQ(press(203), kAnswerFrameworkAction);

  // The service gets the name as typed, without the .vsl ending. Its answer of 0 then leads to
  // screen 2 with the prompt flag set.
  EXPECT_EQ(unpack.unpacked, std::vector<std::string>{"DialogMail"});
  EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{2});
  EXPECT_EQ(frontEnd.promptPendingFlags, std::vector<int16_t>{1});
  EXPECT_EQ(gameSettings().playModeWords[kPlayModeEmailGame], 1);
  EXPECT_TRUE(isGameInPlay());
}

TEST_F(SaveDialogTest, TheCurrentGameIsNamedOnlyOutsideEmailGamesOnceSavedOrLoaded) {
  const struct {
    const char* name;
    int16_t savedOrLoaded;
    int16_t email;
    bool named;
  } cases[] = {
      {"saved this run", 1, 0, true},
      {"nothing saved or loaded", 0, 0, false},
      {"an e-mail game", 1, 1, false},
  };
  gameSettings().lastGameName = "Alpha";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    saveLoadState().savedOrLoaded = test.savedOrLoaded;
    gameSettings().playModeWords[kPlayModeEmailGame] = test.email;
    openDialog(1, 0);
    // The band is copied before the dialog closes, since the expected picture is drawn into the
    // same work picture afterwards.
    const std::vector<uint16_t> drawn = labelBand(view.graphics());
    closeDialog();

    clearScreenRect(0, 0, 0, 0, false);
    if (test.named) {
      // The lock ends with this block, before labelBand takes its own.
      const DisplayLock lock(&view.graphics());
      view.graphics().qvgsDrawBitmapTextCopy(kBitmapFontPicture, kScreenWorkPicture, "Current Game is [ Alpha ]\n",
                                             61, 97, uiColours().colourGrey.packed, uiColours().colourBlack.packed,
                                             0, false, kBitmapAlignLeft, kNoBackground);
    }
    const std::vector<uint16_t> expected = labelBand(view.graphics());
    const uint16_t key = uiColours().colourKey.packed;
    // Equal bands alone would also pass if both were blank. A pixel that differs from the key
    // colour proves that the label was drawn, and its absence that nothing was.
    EXPECT_EQ(std::any_of(drawn.begin(), drawn.end(), [key](uint16_t pixel) { return pixel != key; }), test.named);
    EXPECT_EQ(drawn, expected);
  }
}

}  // namespace
}  // namespace save_dialog_test
}  // namespace vostrel::test
