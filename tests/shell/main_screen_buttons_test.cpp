// Every button of the main screen either does what it is for or shows
// disabled: with the program's own screen table, a button whose screen is
// not written yet is disabled, and so are the views of a computer opponent
// that cannot work out its targets.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/screen/main_screen.h"
#include "game/screen/main_screen_fixture.h"
#include "rules/screen_services.h"
#include "shell/screens/game_screen_openers.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_screen_services.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {
namespace {

// The demo battle's first turn on the main screen as the program opens it,
// nothing selected, before any unit has moved.
class MainScreenButtonsTest : public MainScreenTest {
protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    installShellScreenServices();
    installGameScreenOpeners();
    openMainScreen();
    ASSERT_TRUE(isMainScreenCurrent());
    // As the first tick on the map does.
    updateSelectionButtons();
  }
  void TearDown() override {
    installScreenServices(nullptr);
    clearScreenOpeners();
    MainScreenTest::TearDown();
  }
};

struct ButtonRow {
  int16_t id;
  const char* face;  // the word the kit's picture shows on it
  int16_t state;     // 0 live, 1 disabled, 2 hidden, 3 selected
  const char* why;
};

TEST_F(MainScreenButtonsTest, EachButtonIsLiveOrDisabledForAReason) {
  const std::vector<ButtonRow> rows{
      {3, "X", 0, "asks whether to leave the game"},
      {4, "_", 0, "minimises the window"},
      {209, "END", 0, "ends the turn"},
      {214, "BRF", 0, "the demo has a briefing to show over the map"},
      {5, "UND", 1, "nothing has been done that could be undone"},
      {6, "", 3, "the action indicator only shows"},
      {215, "ELM", 1, "no unit has moved or been lost yet"},
      {216, "HID", 0, "hides the markers"},
      {217, "FND", 0, "opens the unit finder"},
      {218, "flag", 0, "the Axis side has two countries"},
      {224, "OK", 1, "nothing is selected"},
      {225, "CLR", 1, "nothing is selected"},
      {226, "NXT", 0, "units are left to act"},
      {260, "RPL", 1, "no turn has been played to replay"},
      {261, "SW8", 0, "switches the supply shading"},
      {263, ">>", 1, "no replacement or transport option of the placement panel is chosen"},
      {264, "PL2", 1, "no replacement or transport option of the placement panel is chosen"},
      {287, "DAT", 1, "the data pages are not written yet"},
      {288, "INF", 0, "opens the unit information screen"},
      {289, "FIR", 1, "the computer opponent cannot work out its fire targets yet"},
      {290, "RFT", 1, "no unit may refit"},
      {291, "ATK", 1, "the computer opponent cannot work out its attack targets yet"},
      {294, "S/L", 1, "the save and load screen is not written yet"},
      {295, "VIC", 1, "the victory conditions screen is not written yet"},
      {296, "RES", 1, "the results screen is not written yet"},
  };
  std::set<int16_t> listed;
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(testing::Message() << row.id << " " << row.face << ": " << row.why);
    EXPECT_EQ(mainScreenButtonState(row.id), row.state);
    listed.insert(row.id);
  }
  // The finder's, the command bar's and the hexside buttons stay hidden until
  // their panel has something to offer; every other button is in the table.
  for (const ControlRecord* control = mainScreenControls(); control->kind != kControlTableEnd; ++control) {
    if (control->kind != kControlPictureButton || listed.count(control->id) != 0) continue;
    SCOPED_TRACE(control->id);
    EXPECT_EQ(mainScreenButtonState(control->id), kControlStateHidden);
  }
}

}  // namespace
}  // namespace vostrel::test
