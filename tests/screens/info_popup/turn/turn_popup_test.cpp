/*
 * Drives the whole turn pop-up through composeTurnPopup() and checks which page, turn and tab come
 * out. The call needs a visible control at the anchor, so the fixture puts a one-area control
 * table on the screen state and anchors the pop-up at its corner. The tests then vary the subject,
 * the current tab or the anchor and read the result from the page and the shared pop-up state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/info_popup/info_pages.h"
#include "turn_page_fixture.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// The main screen's command area 60 x 40 at (300, 200), the pop-up anchored
// at its corner.
class TurnPopupTest : public TurnPageTest {
protected:
  void SetUp() override {
    TurnPageTest::SetUp();
    ControlRecord area;
    area.kind = kControlCommandArea;
    area.id = kReplacementsArea;
    area.x = 300;
    area.y = 200;
    area.w = 60;
    area.h = 40;
    // The screen state gets a bare pointer without a length, so a default record closes the table
    // behind the area.
    table_ = {area, ControlRecord{}};
    screenState().table = table_.data();
    screenState().active = 1;
    infoPopupState().anchorColumn = 300;
    infoPopupState().anchorRow = 200;
  }
  void TearDown() override {
    // The screen state still points into table_, which dies with the fixture, so it is cleared
    // here.
    screenState() = ScreenState{};
    TurnPageTest::TearDown();
  }

  // Kept as a member because the screen state's pointer must stay valid for the whole test body.
  std::vector<ControlRecord> table_;
};

// The turn is the game turn plus the tab's distance from tab 5: tab 7 gives 3 + 7 - 5 = 5.
TEST_F(TurnPopupTest, TurnTabShowsTheTurnAsFarAheadAsTheTabStandsFromTheFirst) {
  struct Case {
    int16_t tab;
    int16_t shownTurn;
  };
  infoPopupState().subject = kTurnSummaryArea;
  for (const Case one : {Case{5, 3}, Case{7, 5}, Case{12, 10}}) {
    infoPopupState().currentTab = one.tab;
    InfoPage page;
    EXPECT_TRUE(composeTurnPopup(infoPopupState(), page));
    EXPECT_EQ(infoPopupState().shownTurn, one.shownTurn);
    EXPECT_NE(findInfoText(page, infoFormat("Turn Number %d", one.shownTurn)), nullptr);
  }
  // A left tab keeps the turn its tab was built for.
  infoPopupState().currentTab = 2;
  InfoPage page;
  composeTurnPopup(infoPopupState(), page);
  // The 10 was left by the last case of the loop, so this check depends on the order of the cases.
  EXPECT_EQ(infoPopupState().shownTurn, 10);
}

TEST_F(TurnPopupTest, ComposesNothingWithoutAVisibleControlAtTheAnchor) {
  infoPopupState().subject = kReplacementsArea;
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    table_[0].drawnState = hidden ? kControlStateHidden : kControlStateNormal;
    // The area starts at 300 and is 60 wide, so 361 misses it. The second pass anchors back on the
    // area, and hiding the control is then the only reason for failure.
    infoPopupState().anchorColumn = hidden ? 300 : 361;
    InfoPage page;
    EXPECT_FALSE(composeTurnPopup(infoPopupState(), page));
    EXPECT_TRUE(page.items.empty());
  }
}

// The control at the anchor keeps its replacements id throughout, so it is the subject that
// selects the page.
TEST_F(TurnPopupTest, SubjectChoosesThePage) {
  infoPopupState().subject = kReplacementsArea;
  InfoPage replacements;
  composeTurnPopup(infoPopupState(), replacements);
  EXPECT_NE(findInfoText(replacements, "Replacement Data"), nullptr);
  EXPECT_EQ(findInfoText(replacements, "Turn Number 3"), nullptr);

  infoPopupState().subject = kTurnSummaryArea;
  InfoPage summary;
  composeTurnPopup(infoPopupState(), summary);
  EXPECT_NE(findInfoText(summary, "Turn Number 3"), nullptr);
  EXPECT_EQ(findInfoText(summary, "Replacement Data"), nullptr);
}

// Both tab fields start away from 0, so the two checks prove that composing writes them.
TEST_F(TurnPopupTest, CombatOddsAreaStartsOnItsFirstTab) {
  infoPopupState().subject = kCombatOddsArea;
  infoPopupState().currentTab = 5;
  infoPopupState().pageTab = -1;
  InfoPage page;
  EXPECT_TRUE(composeTurnPopup(infoPopupState(), page));
  EXPECT_EQ(infoPopupState().currentTab, 0);
  EXPECT_EQ(infoPopupState().pageTab, 0);
}

}  // namespace
}  // namespace vostrel::test
