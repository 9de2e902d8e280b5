/*
 * Drives the profile editor screen through its own entry points and checks the shared state that
 * results. A test writes profile files into a temporary folder, opens the editor so that it lists
 * them, then picks popup rows, types into fields, sends button commands or scrolls. The results
 * are read back from the editor state, the profile list, the control states and the files on disk.
 * The list, the editor state, the text entry and the screen state are reached through global
 * accessors, so they outlive a single test and have to be reset around it. Popup selections count
 * from 1 and profile indexes from 0, which matters in nearly every expectation.
 */
#include "screens/profile_editor/profile_editor_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/profiles/profile_files.h"
#include "net/profiles/profile_fixtures.h"
#include "screens/profile_editor/profile_editing.h"
#include "screens/profile_editor/profile_editor_controls.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/files/temp_folder.h"
#include "gfx/system/ready_graphics.h"
#include "shell/prompts/prompt.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace profile_editor_screen_test {
namespace {

// Clears the global state the editor works on, so that one test's list, selection or half-typed
// text can't reach the next. The profile list has to be emptied as well as the editor state,
// because the editor goes on with a list it already has instead of reading the folder again.
void putProfileEditorBack() {
  cancelTextEntry();
  closeScreen();
  screenState() = ScreenState{};
  setPopupScrollCallback(nullptr, 1);
  playerProfiles().clear();
  resetProfileEditorState();
}

// "p00", "p01"...: names that sort in the order they are made.
std::vector<PlayerProfile> numberedProfiles(int count) {
  std::vector<PlayerProfile> profiles;
  for (int number = 0; number < count; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "p%02d", number);
    profiles.push_back(profileNamed(name));
  }
  return profiles;
}

// Gives each test its own temporary program folder and a reset editor. GoogleTest builds a new
// fixture object per test, so the folder is new each time, while the editor's global state is
// reset by hand in both SetUp and TearDown.
class ProfileEditorScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    // The program folder is a global setting, so its old value is kept here and put back in
    // TearDown. It is redirected before anything is saved or listed, which keeps the profile files
    // inside the temporary folder.
    savedFolder_ = folders().programFolder;
    folders().programFolder = temp_.path().string();
    putProfileEditorBack();
  }
  void TearDown() override {
    putProfileEditorBack();
    folders().programFolder = savedFolder_;
  }

  // Builds the path where saving puts a profile: its file name plus ".pro". Tests use it to check
  // or remove files without going through the editor.
  std::filesystem::path profileFile(const std::string& name) const {
    return temp_.path() / "SaveEmail" / "Profiles" / (name + ".pro");
  }

  // The profiles are in the folder only: the editor lists them on opening.
  void openWith(const std::vector<PlayerProfile>& profiles) {
    if (!profiles.empty()) {
      // Saving works from the global list, so the list is filled just long enough to write the
      // files and then cleared. What the tests see after opening has therefore been read from
      // disk, in the editor's order and not the order passed in.
      playerProfiles() = profiles;
      ASSERT_TRUE(saveProfileFiles());
      playerProfiles().clear();
    }
    openProfileEditor(kProfileEditorScreen);
    ASSERT_NE(findScreenControl(kProfileEditorGoBack), nullptr) << "the screen is open";
  }

  // Picks a popup row as a player would. Setting the selection alone changes nothing; the control
  // state query that follows notices the new selection and loads that profile. The row counts from
  // 1 within the visible part of the list, so the index is offset + item - 1: row 2 at offset 0 is
  // index 1.
  void choose(uint8_t item) {
    profileEditorState().popup.selection = item;
    queryProfileEditorControlState(kProfileEditorGoBack);
  }

  // Replaces the whole text of a field and ends the entry, which puts the text into the editor's
  // field. The caret is moved to the end so that it fits the new text's length.
  void type(ProfileField field, const std::string& text) {
    beginTextEntry(profileEditorField(field));
    textEntryState().text = text;
    textEntryState().caret = static_cast<int16_t>(text.size());
    endTextEntry();
  }

  // This is more than a read: the same query also takes up a changed popup selection, which is
  // what choose() relies on.
  static int16_t stateOf(int16_t id) { return queryProfileEditorControlState(id); }
  static std::string countLine() { return profileEditorState().countLine.data(); }
  static std::string fieldText(ProfileField field) { return profileEditorState().fields[field].data(); }

  DemoView view_;
  RecordingScreen screen_;
  TempFolder temp_;
  // The program folder that was set before the test, restored in TearDown.
  std::string savedFolder_;
};

TEST_F(ProfileEditorScreenTest, AFolderWithoutProfilesOffersANewProfileOnlyOnceItIsChanged) {
  openWith({});
  EXPECT_EQ(countLine(), "No Profiles Defined");
  EXPECT_EQ(stateOf(kProfileEditorSave), kControlStateDisabled);
  EXPECT_EQ(fieldText(kProfileFileNameField), "Type New Name");
  EXPECT_EQ(fieldText(kProfileProperNameField), "New Real Name");
  EXPECT_EQ(fieldText(kProfileEmailAddressField), "New Address");
  for (const int16_t id : {kProfileEditorNew, kProfileEditorDelete, kProfileEditorNext, kProfileEditorPrevious}) {
    EXPECT_EQ(stateOf(id), kControlStateDisabled) << id;
  }
  // Info and location are not among the texts that make a profile new.
  type(kProfileInfoField, "club");
  EXPECT_EQ(stateOf(kProfileEditorNew), kControlStateDisabled);

  // The address does count as a change, unlike the info text above, so New and Delete become
  // available. Save depends on the list instead and stays disabled while it is empty.
  type(kProfileEmailAddressField, "ann@q.net");
  EXPECT_EQ(stateOf(kProfileEditorNew), kControlStateNormal);
  EXPECT_EQ(stateOf(kProfileEditorDelete), kControlStateNormal);
  EXPECT_EQ(stateOf(kProfileEditorSave), kControlStateDisabled) << "nothing in the list yet";
  EXPECT_EQ(stateOf(kProfileEditorGoBack), kControlStateNormal);
}

TEST_F(ProfileEditorScreenTest, ChoosingFromTheListEditsThatProfileAndTheArrowsStopAtTheEnds) {
  openWith({profileNamed("beta"), profileNamed("Alpha"), profileNamed("gamma")});
  EXPECT_EQ(countLine(), "Total Profiles 3");
  const ProfileEditorState& state = profileEditorState();
  // The files were given as beta, Alpha, gamma; the popup shows them in name order, so beta is row
  // 2.
  EXPECT_STREQ(state.popup.items[0].text, "Alpha");
  EXPECT_STREQ(state.popup.items[2].text, "gamma");
  EXPECT_STREQ(state.popup.items[3].text, "");
  EXPECT_EQ(state.popup.items[2].type, kPopupText);
  EXPECT_EQ(state.popup.items[3].type, kPopupListEnd) << "the menu ends after the last profile";
  EXPECT_EQ(stateOf(kProfileEditorNext), kControlStateDisabled) << "a new profile";
  EXPECT_EQ(stateOf(kProfileEditorPrevious), kControlStateDisabled);

  {
    const DisplayLock lock(&view_.graphics());
    pollControlStates();
  }
  choose(2);
  EXPECT_EQ(state.editIndex, 1);
  EXPECT_EQ(countLine(), "Editing Profile 2 of 3");
  // The fields and the count line show the profile at the next poll.
  for (const ControlRecord* control : {&profileEditorField(kProfileFileNameField), &profileEditorPopupList()}) {
    EXPECT_NE(control->flags & kControlRedraw, 0);
  }
  {
    const DisplayLock lock(&view_.graphics());
    pollControlStates();
  }
  EXPECT_EQ(profileEditorField(kProfileFileNameField).flags & kControlRedraw, 0);
  EXPECT_EQ(fieldText(kProfileFileNameField), "beta");
  EXPECT_EQ(fieldText(kProfileEmailAddressField), "beta@q.net");

  // One arrow command with the index it should lead to and the states both arrows should then
  // have. Starting from index 1, the steps go to 2, 1 and 0, so both ends of the three profiles
  // are reached.
  struct Step {
    int16_t command;
    int16_t index;
    int16_t next;
    int16_t previous;
  };
  const Step steps[] = {
      {kProfileEditorNext, 2, kControlStateDisabled, kControlStateNormal},
      {kProfileEditorPrevious, 1, kControlStateNormal, kControlStateNormal},
      {kProfileEditorPrevious, 0, kControlStateNormal, kControlStateDisabled},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(handleProfileEditorCommand(step.command, 0), 2);
    EXPECT_EQ(state.editIndex, step.index);
    EXPECT_EQ(state.popup.selection, step.index + 1) << "the list shows the profile edited";
    EXPECT_EQ(stateOf(kProfileEditorNext), step.next) << step.index;
    EXPECT_EQ(stateOf(kProfileEditorPrevious), step.previous) << step.index;
  }
  EXPECT_EQ(fieldText(kProfileFileNameField), "Alpha");
}

TEST_F(ProfileEditorScreenTest, SavingStoresTheEditedTextsAndWritesEveryProfile) {
  openWith({profileNamed("beta"), profileNamed("Alpha"), profileNamed("gamma")});
  // Opening needed these files, but they are removed now so that finding them after the save
  // proves it wrote them, including the two profiles that were not edited.
  for (const char* name : {"Alpha", "beta", "gamma"}) std::filesystem::remove(profileFile(name));
  choose(3);
  type(kProfileProperNameField, "Gunnar");
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorSave, 0), 2);
  EXPECT_EQ(countLine(), "Editing Profile 3 of 3");
  for (const char* name : {"Alpha", "beta", "gamma"}) EXPECT_TRUE(std::filesystem::exists(profileFile(name))) << name;

  // The list is emptied and read from the folder again, so the checks below see what was written
  // and not what was still in memory. Index 2 is gamma, the profile edited; Alpha must come back
  // unchanged.
  playerProfiles().clear();
  listProfileFiles();
  ASSERT_EQ(playerProfileCount(), 3);
  EXPECT_EQ(playerProfiles()[2].properName, "Gunnar");
  EXPECT_EQ(playerProfiles()[0], profileNamed("Alpha"));
}

// An address that is not a plain address is named on screen and nothing is
// written.
TEST_F(ProfileEditorScreenTest, AnAddressThatIsNoPlainAddressIsNamedAndNotSaved) {
  openWith({profileNamed("beta")});
  const std::string before = readWholeFile(profileFile("beta"));
  choose(1);
  type(kProfileEmailAddressField, "b@q.net?bcc=c@d.net");
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorSave, 0), 2);
  ASSERT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Profile Not Saved");
  EXPECT_EQ(promptState().message,
            "\"b@q.net?bcc=c@d.net\": not a plain e-mail address such as name@example.org");
  closePrompt();
  EXPECT_EQ(readWholeFile(profileFile("beta")), before);
  // The refused address stays out of the list in memory too, not just out of the file.
  EXPECT_EQ(playerProfiles()[0].emailAddress, "beta@q.net");
}

TEST_F(ProfileEditorScreenTest, ANewProfileJoinsTheListInOrderAndDeletingListsTheFolderAgain) {
  openWith({profileNamed("beta"), profileNamed("gamma")});
  type(kProfileFileNameField, "alpha");
  type(kProfileProperNameField, "Arne");
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorNew, 0), 2);
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(playerProfiles()[0].properName, "Arne");
  EXPECT_EQ(playerProfiles()[0].flags, 0);
  // After New, no profile is being edited and the fields show their starting texts again, ready
  // for another one. This differs from storeEditedProfile(), which goes on editing the profile it
  // adds.
  EXPECT_EQ(profileEditorState().editIndex, kNoProfile);
  EXPECT_EQ(fieldText(kProfileFileNameField), "Type New Name");
  EXPECT_EQ(countLine(), "Total Profiles 3");
  EXPECT_STREQ(profileEditorState().popup.items[0].text, "alpha");
  EXPECT_FALSE(std::filesystem::exists(profileFile("alpha"))) << "not saved yet";

  // Deleting beta drops the unsaved alpha too: the folder is listed again.
  choose(2);
  ASSERT_EQ(fieldText(kProfileFileNameField), "beta");
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorDelete, 0), 2);
  EXPECT_FALSE(std::filesystem::exists(profileFile("beta")));
  EXPECT_EQ(listedFileNames(), std::vector<std::string>{"gamma"});
  EXPECT_EQ(profileEditorState().editIndex, kNoProfile);
  EXPECT_EQ(profileEditorState().popup.selection, 0);
  EXPECT_EQ(fieldText(kProfileFileNameField), "Type New Name");
  EXPECT_EQ(countLine(), "Total Profiles 1");
  EXPECT_STREQ(profileEditorState().popup.items[0].text, "gamma");
  // Row 2 held "beta" before the deletion, so rows beyond the shorter list must be blanked and not
  // keep old names.
  EXPECT_STREQ(profileEditorState().popup.items[1].text, "");
}

// A new profile typed into the fields is stored at its place once chosen
// away from, and is then the one edited.
TEST_F(ProfileEditorScreenTest, ChangingAStoredProfileKeepsItsPlaceAndAChangedNewOneIsAdded) {
  openWith({profileNamed("beta"), profileNamed("gamma")});
  type(kProfileFileNameField, "delta");
  // With no stored profile being edited, the changed fields are appended: delta lands after gamma
  // although it sorts before it. The new entry then becomes index 2, so the second store below
  // overwrites it in place and adds nothing.
  storeEditedProfile();
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"beta", "gamma", "delta"}));
  EXPECT_EQ(profileEditorState().editIndex, 2);
  EXPECT_EQ(playerProfiles()[2].flags, 0);
  EXPECT_EQ(countLine(), "Editing Profile 3 of 3");

  type(kProfileFileNameField, "epsilon");
  storeEditedProfile();
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"beta", "gamma", "epsilon"}));
}

TEST_F(ProfileEditorScreenTest, TheWheelScrollsOnlyAListLongerThanThePopUp) {
  // The popup shows 26 rows, so the largest offset is the profile count minus 26. With 30
  // profiles, ten steps down move only 4 times; 26 fit exactly and 25 leave room, so neither list
  // moves.
  struct Case {
    int profiles;
    int downs;
    uint8_t offset;
  };
  const Case cases[] = {{30, 10, 4}, {26, 3, 0}, {25, 3, 0}};
  for (const Case& item : cases) {
    SCOPED_TRACE(item.profiles);
    putProfileEditorBack();
    // Files from the previous case would otherwise be listed along with the new ones. Removing a
    // file that doesn't exist is no error, so the range can go past the 30 profiles ever written.
    for (const PlayerProfile& profile : numberedProfiles(35)) std::filesystem::remove(profileFile(profile.fileName));
    openWith(numberedProfiles(item.profiles));
    PopupMenuItem* items = profileEditorState().popup.items.data();
    int moves = 0;
    // Each call returns 1 if the list moved and 0 if it was already at the end, so the sum equals
    // the final offset.
    for (int down = 0; down < item.downs; ++down) moves += scrollProfileEditorItems(1, items);
    EXPECT_EQ(moves, item.offset);
    EXPECT_EQ(profileEditorState().popup.offset, item.offset);
    if (item.offset != 0) {
      EXPECT_STREQ(items[0].text, "p04");
      EXPECT_STREQ(items[25].text, "p29");
      EXPECT_EQ(scrollProfileEditorItems(1, nullptr), 0) << "another list's menu";
    }
    // Six steps up are more than the largest offset of 4, so this also checks that scrolling stops
    // at the top.
    for (int up = 0; up < 6; ++up) scrollProfileEditorItems(0, items);
    EXPECT_EQ(profileEditorState().popup.offset, 0);
    EXPECT_STREQ(items[0].text, "p00");
  }
}

TEST_F(ProfileEditorScreenTest, TheFirstItemAfterScrollingEditsTheFifthProfileWhichStaysWhileThePlayerTypes) {
  openWith(numberedProfiles(30));
  choose(2);
  ASSERT_EQ(profileEditorState().editIndex, 1);
  for (int down = 0; down < 4; ++down) scrollProfileEditorItems(1, profileEditorState().popup.items.data());
  // This query is the one that takes up a new selection. Since only the offset has changed, it
  // must leave the edited profile alone.
  EXPECT_EQ(stateOf(kProfileEditorGoBack), kControlStateNormal);
  EXPECT_EQ(profileEditorState().editIndex, 1) << "scrolling alone changes nothing";

  // Row 1 at offset 4 is index 4 + 1 - 1 = 4, which is "p04" and the fifth profile.
  choose(1);
  EXPECT_EQ(profileEditorState().editIndex, 4);
  EXPECT_EQ(fieldText(kProfileFileNameField), "p04");
  EXPECT_EQ(countLine(), "Editing Profile 5 of 30");

  beginTextEntry(profileEditorField(kProfileProperNameField));
  // Keys are inserted at the caret, so it goes to the end for "Someone" to become "Someonexy".
  textEntryState().caret = static_cast<int16_t>(textEntryState().text.size());
  for (const char key : std::string("xy")) {
    handleTextEntryKey(key);
    commitTextEntry();
    // The states are queried after each key while the list is still scrolled. Reading the selected
    // row 1 without the offset would give index 0 and switch profiles in the middle of typing.
    for (const int16_t id : {kProfileEditorNext, kProfileEditorNew, kProfileEditorFieldId}) stateOf(id);
    EXPECT_EQ(profileEditorState().editIndex, 4);
  }
  EXPECT_EQ(fieldText(kProfileProperNameField), "Someonexy");
  EXPECT_TRUE(isTextEntryActive(&profileEditorField(kProfileProperNameField)));

  // The next profile takes the typing with it: the fifth keeps what was typed.
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorNext, 0), 2);
  EXPECT_EQ(profileEditorState().editIndex, 5);
  EXPECT_EQ(playerProfiles()[4].properName, "Someonexy");
  EXPECT_EQ(textEntryState().text, "Someone") << "the entry goes on in the sixth profile";
}

TEST_F(ProfileEditorScreenTest, TheAtSignIsOfferedOnlyWhileTheAddressIsEditedAndTypesIntoIt) {
  openWith({profileNamed("bo")});
  choose(1);
  EXPECT_EQ(stateOf(kProfileEditorAtSign), kControlStateDisabled);
  beginTextEntry(profileEditorField(kProfileProperNameField));
  EXPECT_EQ(stateOf(kProfileEditorAtSign), kControlStateDisabled);

  beginTextEntry(profileEditorField(kProfileEmailAddressField));
  EXPECT_EQ(stateOf(kProfileEditorAtSign), kControlStateNormal);
  textEntryState().text = "bo";
  // The caret stands after "bo", so the button's character is added at the end and gives "bo@".
  textEntryState().caret = 2;
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorAtSign, 0), 2);
  endTextEntry();
  EXPECT_EQ(fieldText(kProfileEmailAddressField), "bo@");
  EXPECT_EQ(stateOf(kProfileEditorAtSign), kControlStateDisabled);
}

TEST_F(ProfileEditorScreenTest, GoBackAsksForThePlayerDetailsScreen) {
  // Both options are cleared first, so the values of 1 checked at the end must have been set while
  // the editor was opened or left.
  gameState().sideOptions[kSideAxis][kOptionAlwaysVisible] = 0;
  gameState().sideOptions[kSideAllied][kOptionAlwaysVisible] = 0;
  openWith({});
  EXPECT_EQ(handleProfileEditorCommand(kProfileEditorGoBack, 0), 9);
  EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{3});
  EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionAlwaysVisible], 1);
  EXPECT_EQ(gameState().sideOptions[kSideAllied][kOptionAlwaysVisible], 1);
}

// The list and the profile edited are kept between openings: the folder is
// not read again, so a profile not yet saved is still offered.
TEST_F(ProfileEditorScreenTest, OpeningAgainGoesOnWithTheListAndTheProfileEdited) {
  openWith({profileNamed("beta"), profileNamed("gamma")});
  type(kProfileFileNameField, "alpha");
  handleProfileEditorCommand(kProfileEditorNew, 0);
  choose(2);
  handleProfileEditorCommand(kProfileEditorGoBack, 0);
  closeScreen();

  // The editor is opened directly because openWith() would write profiles and clear the list, and
  // the kept list is what is being tested. Row 2 of alpha, beta, gamma was chosen before closing,
  // hence index 1 and "beta".
  openProfileEditor(kProfileEditorScreen);
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(profileEditorState().editIndex, 1);
  EXPECT_EQ(fieldText(kProfileFileNameField), "beta");
  EXPECT_EQ(countLine(), "Editing Profile 2 of 3");
}

}  // namespace
}  // namespace profile_editor_screen_test
}  // namespace vostrel::test
