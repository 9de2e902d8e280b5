/*
 * Checks the info popup page of a supply source, and the rule that decides whether the side to
 * move sees the source on the map at all. Tests add one source, change its fields through the
 * reference they get back, and compose the page for index 0. The page is a column of labels with
 * values beside them, and a line that does not apply leaves no gap, so the same label can stand at
 * different heights in different tests. Tables of cases set the fixture up again for each case, as
 * index 0 must be that case's own source.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hex_popup_fixture.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test::hex_popup {
namespace {

class SupplySourcePageTest : public HexPopupTest {
protected:
  // An Axis source of country 0 at (2, 2), its picture there too.
  static SupplySourceRecord& addSource() {
    SupplySourceRecord source;
    source.name = "Nordpost";
    source.side = kSideAxis;
    source.country = 0;
    source.column = 2;
    source.row = 2;
    source.pictureColumn = 2;
    source.pictureRow = 2;
    gameDatabase().supplySources.push_back(source);
    // The reference points into the database's list and holds until another source is added.
    return gameDatabase().supplySources.back();
  }
  static InfoPage sourcePage() {
    InfoPage page;
    composeSupplySourcePage(infoPopupState(), 0, page);
    return page;
  }
};

// The label and value lines of the page, as "label value @y".
std::vector<std::string> pageLines(const InfoPage& page) {
  // Labels stand at x 210 and their values at x 220, so a label is joined with the values of the
  // same height. A label without a value would come out alone, and texts in other columns are
  // skipped.
  std::vector<std::string> lines;
  for (const InfoItem& item : page.items) {
    if (item.kind != InfoItemKind::text || item.x != 210) continue;
    std::string line = item.text;
    for (const InfoItem& value : page.items) {
      if (value.kind == InfoItemKind::text && value.x == 220 && value.y == item.y) line += " " + value.text;
    }
    lines.push_back(line + " @" + std::to_string(item.y));
  }
  return lines;
}

// The nation flags of a page: x, y, country.
std::vector<std::array<int32_t, 3>> flagsOf(const InfoPage& page) {
  std::vector<std::array<int32_t, 3>> flags;
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::nationFlag))
    flags.push_back({item->x, item->y, item->a});
  // In page order, so a comparison also checks which flag comes first.
  return flags;
}

TEST_F(SupplySourcePageTest, ASourceOfALaterTurnShowsItsArrivalInRed) {
  // Turn 5 is still to come in this scenario. Turn 3 below has been reached, so the name stands
  // alone and in yellow.
  addSource().arrivalTurn = 5;
  EXPECT_TRUE(textAt(sourcePage(), "Nordpost [ Arrives Turn 5 ]", 110, 22, kInfoRed));

  gameDatabase().supplySources[0].arrivalTurn = 3;
  EXPECT_TRUE(textAt(sourcePage(), "Nordpost", 110, 22, kInfoYellow));
}

TEST_F(SupplySourcePageTest, ADumpCountsItsTurnsUntilExhausted) {
  struct Case {
    uint8_t turns;
    const char* text;
  };
  SupplySourceRecord& dump = addSource();
  dump.kind = kSupplyKindDump;
  // Covers the three wordings: none left, the singular and the plural.
  for (const Case& test : {Case{0, "Exhausted"}, Case{1, "1 Turn"}, Case{2, "2 Turns"}}) {
    dump.dumpTurns = test.turns;
    EXPECT_TRUE(textAt(sourcePage(), test.text, 220, 95));
  }
  // The dump still has 2 turns set, but a plain source does not show them.
  dump.kind = kSupplyKindSource;
  EXPECT_EQ(findInfoText(sourcePage(), "Dump Turns:"), nullptr);
}

TEST_F(SupplySourcePageTest, EveryLineThatApplies) {
  SupplySourceRecord& source = addSource();
  // A drop zone can show every optional line at once, the dump turns included, because its
  // dumpTurns are set.
  source.kind = kSupplyKindDropZone;
  source.burstOps = 12;
  source.opType = 3;
  source.freeBurst = 2;
  source.dumpTurns = 4;
  source.rebuildTurns = 1;
  source.whenCaptured = 2;
  source.enemyDistance = 1;

  const InfoPage page = sourcePage();

  // Seven lines, 20 apart, from 75 to 195. Movement class 3 reads as Wheel, a freeBurst of 2
  // covers both kinds of road, and the counts of 1 take the singular.
  EXPECT_EQ(pageLines(page),
            (std::vector<std::string>{
                "Burst OPs: 12 @75", "Burst Type: Wheel @95", "Road Effect: 0 OPs on Major and Minor Roads @115",
                "Dump Turns: 4 Turns @135", "Rebuild Status: Requires 1 turn to rebuild @155",
                "When Captured: Operates for Enemy @175", "Enemy Interrupts Supply: If Enemy Gets Within 1 Hex @195"}));
  // The icon of the movement class. Its row on the sheet is 193 + 17 * class, here 193 + 51 = 244.
  EXPECT_TRUE(hasCellAt(page, 17, 173, 244, 120, 92));
  EXPECT_EQ(findInfoText(page, "Burst OPs:")->align, InfoAlign::right);
  EXPECT_TRUE(textAt(page, "(2, 2)", 10, 18));
}

TEST_F(SupplySourcePageTest, ThePlainestSourceShowsTwoLines) {
  SupplySourceRecord& source = addSource();
  source.enemyDistance = 3;
  source.whenCaptured = 1;
  // Without burst operations and dump turns the road effect moves up to the first line, 75, where
  // the test above has it at 115.
  EXPECT_EQ(pageLines(sourcePage()),
            (std::vector<std::string>{"Road Effect: No Effect on OP Cost @75", "When Captured: Is destroyed @95",
                                      "Enemy Interrupts Supply: If Enemy Gets Within 3 Hexes @115"}));
  // A movement class beyond the icons draws no icon.
  source.burstOps = 5;
  // Class 9 has neither a name nor an icon: the number itself is written, and the three cells that
  // remain are the status icon and the two marks.
  source.opType = 9;
  const InfoPage page = sourcePage();
  EXPECT_EQ(infoItemsOfKind(page, InfoItemKind::cell).size(), 3u);
  EXPECT_TRUE(textAt(page, "9", 220, 95));
}

TEST_F(SupplySourcePageTest, StatusIconAndMarksFollowTheSource) {
  struct Case {
    const char* name;
    uint8_t kind;
    bool operating;
    bool dumpOnly;
    bool noReplacements;
    std::array<int32_t, 3> cellY;  // status icon, first mark, second mark
  };
  // The status icon is in row 1 when idle, 112 for an operating source and 38 for an operating
  // dump or drop zone. The second mark follows noReplacements, 240 when set. The first turns to
  // 240 for the dump with dumpOnly, while the operating source keeps 267 despite the same flag.
  const std::vector<Case> cases = {
      {"idle source", kSupplyKindSource, false, false, false, {1, 267, 267}},
      {"operating source", kSupplyKindSource, true, true, true, {112, 267, 240}},
      {"operating dump", kSupplyKindDump, true, true, false, {38, 240, 267}},
      {"operating drop zone", kSupplyKindDropZone, true, false, true, {38, 267, 240}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Run by hand for each case: sourcePage reads index 0, so a source left from the case before
    // would be shown in place of the new one.
    SetUp();
    SupplySourceRecord& source = addSource();
    source.kind = test.kind;
    source.operating = test.operating ? 1 : 0;
    source.dumpOnly = test.dumpOnly ? 1 : 0;
    source.noReplacements = test.noReplacements ? 1 : 0;
    const InfoPage page = sourcePage();
    EXPECT_TRUE(hasCellAt(page, 17, 611, test.cellY[0], 64, 12));
    EXPECT_TRUE(hasCellAt(page, 17, 579, test.cellY[1], 382, 17));
    EXPECT_TRUE(hasCellAt(page, 17, 606, test.cellY[2], 409, 17));
    TearDown();
  }
}

TEST_F(SupplySourcePageTest, ASourceOfAllCountriesShowsEveryFlagOfItsSide) {
  SupplySourceRecord& source = addSource();
  EXPECT_EQ(flagsOf(sourcePage()), (std::vector<std::array<int32_t, 3>>{{67, 58, 0}}));

  // The small scenario's Axis countries are 0 and 1.
  source.country = 100;
  EXPECT_EQ(flagsOf(sourcePage()), (std::vector<std::array<int32_t, 3>>{{67, 58, 1}, {67, 80, 0}}));
}

TEST_F(SupplySourcePageTest, WhichSourcesTheSideToMoveMaySee) {
  struct Case {
    const char* name;
    // The cases' lambdas capture nothing, so they convert to a plain function pointer. Each starts
    // from the visible source of addSource and changes what its case is about.
    void (*change)(SupplySourceRecord&);
    bool shown;
  };
  const std::vector<Case> cases = {
      {"own source", [](SupplySourceRecord&) {}, true},
      {"side left to its country", [](SupplySourceRecord& s) { s.side = 0; }, true},
      {"enemy source", [](SupplySourceRecord& s) { s.side = kSideAllied; }, false},
      {"enemy source operating for its captor",
       [](SupplySourceRecord& s) {
         s.side = kSideAllied;
         s.whenCaptured = 2;
       },
       true},
      {"removed", [](SupplySourceRecord& s) { s.destroyed = 1; }, false},
      {"without a location", [](SupplySourceRecord& s) { s.column = s.row = 0; }, false},
      {"without a picture place", [](SupplySourceRecord& s) { s.pictureColumn = s.pictureRow = 0; }, false},
      {"drop zone not landed", [](SupplySourceRecord& s) { s.kind = kSupplyKindDropZone; }, false},
      {"drop zone landed",
       [](SupplySourceRecord& s) {
         s.kind = kSupplyKindDropZone;
         s.activated = 1;
       },
       true},
      {"dump not active", [](SupplySourceRecord& s) { s.kind = 1; }, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    test.change(addSource());
    EXPECT_EQ(isSupplySourceShownOnHex(0), test.shown);
    TearDown();
  }
  // Indexes on both sides of the list: no more than one source was ever added at a time, so 1 is
  // past the end.
  EXPECT_FALSE(isSupplySourceShownOnHex(-1));
  EXPECT_FALSE(isSupplySourceShownOnHex(1));
}

TEST_F(SupplySourcePageTest, AnIndexThatNamesNoSourceShowsOnlyTheHex) {
  InfoPage page;
  // The database holds no source here. The coordinates come from the popup state, so they are
  // shown even for an index that leads nowhere.
  composeSupplySourcePage(infoPopupState(), 4, page);
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_TRUE(textAt(page, "(2, 2)", 10, 18));
}

}  // namespace
}  // namespace vostrel::test::hex_popup
