/*
 * Builds the objective page directly with composeObjectivePage and checks its texts, flags and
 * cells by place and colour. addHill puts one prepared objective in the database, a test may
 * change the returned record, and objectivePage then composes the page of objective 0 for a given
 * side. The Axis owns the hill, so its page and the Allied page show different columns. Loops over
 * cases clear the objective list first, which keeps the new hill at index 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "hex_tab_page_fixture.h"
#include "rules/victory/scoring_periods.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test {
namespace {

class ObjectivePageTest : public HexTabPageTest {
protected:
  // "Hill" at (2, 2), first held by the Axis. Both sides score 3 a turn on
  // turns 1-5 and 4 on turns 6-10; the third row has no start turn. Taking
  // it gives 7 points and alerts 2 units of Allied OMA record 2
  // ("Bridgehead") in the first row, and 5 replacement points to Nordmark
  // in the second; it was taken on turn 2.
  static ObjectiveRecord& addHill() {
    ObjectiveRecord hill;
    hill.name = "Hill";
    hill.column = 2;
    hill.row = 2;
    hill.owner = kSideAxis;
    // Each row of a schedule holds one quantity and each column one period, so the first period
    // reads downwards: turns 1 to 5, 3 points. Both sides get the same numbers.
    for (ScoringSchedule* schedule : {&hill.axisSchedule, &hill.alliedSchedule}) {
      (*schedule)[kPeriodStartRow] = {1, 6, 0};
      (*schedule)[kPeriodEndRow] = {5, 10, 12};
      (*schedule)[kPeriodPointsRow] = {3, 4, 9};
    }
    hill.axisPeriodTurns = {2, 0, 0};
    hill.turnsHeldAxis = 2;
    hill.capturePoints = {7, 0, 0};
    hill.sendToSide = kSideAllied;
    // The stored OMA number is one higher than the record's index, so 3 names record 2; 0 means
    // none.
    hill.sendToOma = {3, 0, 0};
    hill.sendToUnits = {2, 0, 0};
    hill.replacementPoints = {0, 5, 0};
    // Country 0 is a real country, so a row without one needs kNoCountry and not 0.
    hill.replacementCountry = {kNoCountry, 0, kNoCountry};
    hill.captureTurn = 2;
    gameDatabase().omas[kSideAllied][2].name = "Bridgehead";
    gameDatabase().objectives.push_back(hill);
    // The reference points into the vector, so it must not be used after the list is cleared or
    // grows.
    return gameDatabase().objectives.back();
  }

  static InfoPage objectivePage(int16_t side) {
    InfoPage page;
    composeObjectivePage(infoPopupState(), 0, side, page);
    return page;
  }

  // The items at x, from `fromY` down.
  static std::vector<const InfoItem*> itemsAtX(const InfoPage& page, int32_t x, int32_t fromY = 0) {
    // The pointers lead into page.items, so the page has to outlive the returned list.
    std::vector<const InfoItem*> items;
    for (const InfoItem& item : page.items) {
      if (item.x == x && item.y >= fromY) items.push_back(&item);
    }
    return items;
  }
};

// Rows are 49 apart, at y 113 and 162. On turn 3 the period of turns 1 to 5 is current and takes
// the normal text colour, while that of turns 6 to 10 is grey.
TEST_F(ObjectivePageTest, OwnerSeesItsRowsWithoutCaptureOrAlertColumns) {
  addHill();
  const InfoPage page = objectivePage(kSideAxis);
  EXPECT_TRUE(infoTextAt(page, "(2, 2)", 10, 18));
  EXPECT_TRUE(infoTextAt(page, "   Active       VPs/turn     Owned", 60, 79));
  // Turn 3 lies in the first row's turns, not in the second's.
  EXPECT_TRUE(infoTextAt(page, " 1   to", 95, 113));
  EXPECT_TRUE(infoTextAt(page, " 5", 118, 113));
  EXPECT_TRUE(infoTextAt(page, "3", 150, 113));
  EXPECT_TRUE(infoTextAt(page, "[ 2 ]", 210, 113));
  EXPECT_EQ(findInfoText(page, " 1   to")->colour, kInfoTextColour);
  EXPECT_EQ(findInfoText(page, " 1   to")->align, InfoAlign::right);
  EXPECT_TRUE(infoTextAt(page, " 6   to", 95, 162));
  EXPECT_EQ(findInfoText(page, " 6   to")->colour, kInfoGrey);
  EXPECT_EQ(findInfoText(page, "4")->colour, kInfoGrey);
  // No capture, alert or replacement column on the rows, and no third row.
  for (const int32_t x : {270, 310, 350, 370, 410}) EXPECT_TRUE(itemsAtX(page, x, 100).empty()) << x;
  // The third period has an end turn of 12 and 9 points, but its start turn of 0 is enough to drop
  // the row.
  EXPECT_EQ(findInfoText(page, " 0   to"), nullptr);
  EXPECT_TRUE(itemsAtX(page, 240).empty());
  EXPECT_EQ(findInfoText(page, "Replacements"), nullptr);
}

// The columns at x 350, 370 and 410 serve two purposes: the first row fills them with the number
// of alerted units, their side's flag and the OMA name, the second with replacement points, a
// nation flag and the country name.
TEST_F(ObjectivePageTest, OtherSideSeesCaptureAlertAndReplacementColumns) {
  addHill();
  const InfoPage page = objectivePage(kSideAllied);
  EXPECT_TRUE(infoTextAt(page, "Capture                      Alert Units", 240, 79));
  EXPECT_TRUE(infoTextAt(page, "Replacements", 348, 89));
  EXPECT_EQ(findInfoText(page, "Replacements")->colour, (InfoRgb{255, 64, 64}));
  // First row: captured in its turns, alerting the OMA's units.
  EXPECT_TRUE(infoTextAt(page, "7", 270, 113));
  EXPECT_TRUE(infoTextAt(page, "[ * ]", 310, 113));
  EXPECT_TRUE(infoTextAt(page, "2", 350, 113));
  EXPECT_TRUE(infoTextAt(page, "* Bridgehead *", 410, 113));
  // Second row, grey: replacements only, the capture turn outside it.
  EXPECT_TRUE(infoTextAt(page, "0", 270, 162));
  EXPECT_TRUE(infoTextAt(page, "5", 350, 162));
  EXPECT_TRUE(infoTextAt(page, "* Nordmark *", 410, 162));
  EXPECT_EQ(findInfoText(page, "* Nordmark *")->colour, kInfoGrey);
  // Capture turn 2 lies in turns 1 to 5 but not in 6 to 10, so just one row carries the mark.
  EXPECT_EQ(itemsAtX(page, 310).size(), 1u);
  const std::vector<const InfoItem*> sideFlags = infoItemsOfKind(page, InfoItemKind::sideFlag);
  ASSERT_EQ(sideFlags.size(), 2u);
  EXPECT_EQ(sideFlags[0]->a, kSideAllied);  // the page's side at (55, 10)
  EXPECT_EQ(sideFlags[0]->x, 55);
  EXPECT_EQ(sideFlags[1]->a, kSideAllied);  // the alerted side
  EXPECT_EQ(sideFlags[1]->x, 370);
  EXPECT_EQ(sideFlags[1]->y, 109);
  const std::vector<const InfoItem*> nationFlags = infoItemsOfKind(page, InfoItemKind::nationFlag);
  ASSERT_EQ(nationFlags.size(), 1u);
  EXPECT_EQ(nationFlags[0]->a, 0);
  EXPECT_EQ(nationFlags[0]->x, 370);
}

// The owner's page gets no capture header even with 7 capture points and an alert set, as a side
// cannot capture what it holds.
TEST_F(ObjectivePageTest, HeadersFollowWhatTheRowsShow) {
  struct Case {
    const char* name;
    int16_t side;
    uint8_t alertOma;
    uint8_t capturePoints;
    uint8_t points;
    const char* captureHeader;  // nullptr: none
  };
  const Case cases[] = {
      {"nothing to show", kSideAllied, 0, 0, 0, nullptr},
      {"points only", kSideAllied, 0, 0, 3, nullptr},
      {"capture", kSideAllied, 0, 7, 0, "Capture"},
      {"capture and alert", kSideAllied, 13, 7, 0, "Capture                      Alert Units"},
      {"owner of a capturable hex", kSideAxis, 13, 7, 3, nullptr},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    gameDatabase().objectives.clear();
    ObjectiveRecord& hill = addHill();
    // Replacement points would give the second period a row and a header of its own; without them
    // only the first period decides what is shown.
    hill.replacementPoints = {};
    // The value 13 is not shown by an OMA record's name but as "* On Map Units *".
    hill.sendToOma = {one.alertOma, 0, 0};
    hill.capturePoints = {one.capturePoints, 0, 0};
    // Both schedules are set because the side of the page changes from case to case.
    hill.axisSchedule[kPeriodPointsRow] = {one.points, 0, 0};
    hill.alliedSchedule[kPeriodPointsRow] = {one.points, 0, 0};
    const InfoPage page = objectivePage(one.side);
    // An alert alone brings up a row only on the Allied page, since the owner's page has no alert
    // column.
    const bool anyRow = one.points != 0 || one.capturePoints != 0 || (one.side == kSideAllied && one.alertOma != 0);
    EXPECT_EQ(findInfoText(page, "   Active       VPs/turn     Owned") != nullptr, anyRow);
    const std::vector<const InfoItem*> atCaptureColumn = itemsAtX(page, 240);
    if (one.captureHeader == nullptr) {
      EXPECT_TRUE(atCaptureColumn.empty());
    } else {
      // The capture and alert headings form a single text, so one item is expected with or without
      // the alert part.
      ASSERT_EQ(atCaptureColumn.size(), 1u);
      EXPECT_EQ(atCaptureColumn[0]->text, one.captureHeader);
      EXPECT_EQ(atCaptureColumn[0]->y, 79);
    }
    if (one.alertOma == 13 && one.side == kSideAllied) {
      EXPECT_TRUE(infoTextAt(page, "* On Map Units *", 410, 113));
    }
  }
}

// Points are the turns held in a period times its rate, here 2 x 3 = 6. The Allies have held the
// hill for no turns, which shows as a dash and not as 0.
TEST_F(ObjectivePageTest, HeaderCountsPointsAndScore) {
  addHill();
  const InfoPage axis = objectivePage(kSideAxis);
  EXPECT_TRUE(infoTextAt(axis, "Hill", 90, 15));
  EXPECT_TRUE(infoTextAt(axis, "Owned   2", 60, 42));
  // Two turns held in the first row at 3 a turn.
  EXPECT_TRUE(infoTextAt(axis, "Points   6", 270, 42));
  EXPECT_EQ(findInfoText(axis, "Points   6")->align, InfoAlign::right);
  EXPECT_TRUE(infoTextAt(axis, "Score Axis   6", 430, 42));
  const InfoPage allied = objectivePage(kSideAllied);
  EXPECT_TRUE(infoTextAt(allied, "Owned -", 60, 42));
  EXPECT_TRUE(infoTextAt(allied, "Points -", 270, 42));
}

// Country 1 means record 0, Nordmark, and 0 means none. Rules 1 and 2 choose the wording; an
// unknown rule such as 3, or country 8, gives no line at all.
TEST_F(ObjectivePageTest, SurrenderNamesTheCountryForEitherRule) {
  struct Case {
    uint8_t country;  // 1-based
    uint8_t rule;
    const char* text;  // nullptr: no line
  };
  const Case cases[] = {
      {1, 1, "If captured  Nordmark  surrenders"},
      {1, 2, "If all captured  Nordmark  surrenders"},
      {1, 3, nullptr},
      {0, 1, nullptr},
      {8, 1, nullptr},
  };
  for (const Case& one : cases) {
    // A uint8_t would be printed as a character, so both numbers are widened to int.
    SCOPED_TRACE(testing::Message() << int{one.country} << "/" << int{one.rule});
    gameDatabase().objectives.clear();
    ObjectiveRecord& hill = addHill();
    hill.capturedCountry = one.country;
    hill.capturedAction = one.rule;
    const InfoPage page = objectivePage(kSideAxis);
    // The surrender line is the only text expected at x 110, so an empty column shows that neither
    // wording was drawn.
    if (one.text == nullptr)
      EXPECT_TRUE(itemsAtX(page, 110).empty());
    else
      EXPECT_TRUE(infoTextAt(page, one.text, 110, 59));
  }
}

// Both cells are drawn in either state; aaActive decides whether they carry the range 2 and the
// fire - 1, or the word "Suppressed".
TEST_F(ObjectivePageTest, AntiAircraftShowsRangeAndFireOnlyWhileHeld) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    gameDatabase().objectives.clear();
    ObjectiveRecord& hill = addHill();
    hill.aaDefenseSide = kSideAxis;
    hill.aaRange = 2;
    hill.aaFire = 1;
    hill.aaActive = held ? 1 : 0;
    const InfoPage page = objectivePage(kSideAxis);
    const std::vector<const InfoItem*> cells = infoItemsOfKind(page, InfoItemKind::cell);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ((std::vector<int32_t>{cells[0]->a, cells[0]->b, cells[0]->c, cells[0]->x, cells[0]->y}),
              (std::vector<int32_t>{17, 529, 258, 350, 8}));
    EXPECT_EQ((std::vector<int32_t>{cells[1]->a, cells[1]->b, cells[1]->c, cells[1]->x, cells[1]->y}),
              (std::vector<int32_t>{17, 529, 198, 423, 8}));
    if (held) {
      EXPECT_TRUE(infoTextAt(page, "2", 388, 22));
      EXPECT_EQ(findInfoText(page, "2")->align, InfoAlign::centre);
      EXPECT_TRUE(infoTextAt(page, "- 1", 461, 22));
      EXPECT_EQ(findInfoText(page, "Suppressed"), nullptr);
    } else {
      // The word appears twice, at x 350 and at x 423, once for each cell; at 423 the cell must
      // come before its text.
      const std::vector<const InfoItem*> suppressed = itemsAtX(page, 423);
      EXPECT_TRUE(infoTextAt(page, "Suppressed", 350, 8));
      EXPECT_EQ(findInfoText(page, "Suppressed")->colour, kInfoRed);
      ASSERT_EQ(suppressed.size(), 2u);  // the cell and its text
      EXPECT_EQ(suppressed[1]->text, "Suppressed");
      EXPECT_EQ(findInfoText(page, "- 1"), nullptr);
    }
    // The Allied page has no such cells in either state. The temporary page lasts until the end of
    // this statement, which is enough because the result is only tested for being empty.
    EXPECT_TRUE(infoItemsOfKind(objectivePage(kSideAllied), InfoItemKind::cell).empty());
  }
}

// With one hill in the list, index 1 is just past its end; the position of the hex comes from the
// popup state and is still shown.
TEST_F(ObjectivePageTest, IndexNamingNoObjectiveShowsOnlyTheHex) {
  addHill();
  InfoPage page;
  composeObjectivePage(infoPopupState(), 1, kSideAxis, page);
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_TRUE(infoTextAt(page, "(2, 2)", 10, 18));
}

}  // namespace
}  // namespace vostrel::test
