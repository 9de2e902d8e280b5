/*
 * Puts units, supply sources, objectives and strong points on hex (2, 2), has composeHexPopup
 * build the pop-up for a requested tab, and checks two results: the tab table left in the global
 * popup state, read through activeTabs, and the figures drawn on the page, found by kind and exact
 * place. The game database, popup state, selected stack and map view are global, so tests rely on
 * the resets in TearDown. Tests that run a table of cases call SetUp and TearDown themselves
 * around each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hex_popup_fixture.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/selected_stack.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test::hex_popup {
namespace {

using TabList = std::vector<std::array<int16_t, 3>>;  // tab, kind, value

// The active tabs, in tab order.
TabList activeTabs() {
  TabList tabs;
  for (int tab = 0; tab < kInfoPopupTabs; ++tab) {
    const InfoPopupTab& each = infoPopupState().tabs[static_cast<size_t>(tab)];
    // The tab number is stored because unused tabs are left out: one unit and the terrain give
    // entries for tabs 0 and 5, so a thing in the wrong tab fails the comparison.
    if (each.kind != kNoTab) tabs.push_back({static_cast<int16_t>(tab), each.kind, each.value});
  }
  return tabs;
}

// Gives the first item with this exact kind, x and y, or nullptr; an item one pixel off counts as
// missing.
const InfoItem* figureAt(const InfoPage& page, InfoItemKind kind, int32_t x, int32_t y) {
  for (const InfoItem* item : infoItemsOfKind(page, kind)) {
    if (item->x == x && item->y == y) return item;
  }
  return nullptr;
}

class HexTabsTest : public HexPopupTest {
protected:
  void TearDown() override {
    // A failed ASSERT leaves the test body early with that body's local map view still installed;
    // clearing it here keeps later tests from using a view that is gone.
    installMapView(nullptr);
    resetSelectedStack();
    HexPopupTest::TearDown();
  }

  // A source is known by its position in the list: the first call makes source 0, the second
  // source 1, and its tab carries that index as value.
  static void addAxisSource() {
    SupplySourceRecord source;
    source.name = "Nordpost";
    source.side = kSideAxis;
    source.column = 2;
    source.row = 2;
    source.pictureColumn = 2;
    source.pictureRow = 2;
    gameDatabase().supplySources.push_back(source);
  }
};

// The base fixture leaves pageTab at -1, so asking for tab 5 counts as a change of tab and the
// terrain page is composed as well.
TEST_F(HexTabsTest, HexWithNothingOnItShowsTheTerrainTabAloneAndItsPage) {
  InfoPage page;
  composeHexPopup(popup(), 5, page);

  EXPECT_EQ(activeTabs(), (TabList{{5, kTerrainTab, 0}}));
  EXPECT_EQ(popup().supplySource, -1);
  EXPECT_EQ(popup().pageTab, 5);
  const InfoItem* ground = figureAt(page, InfoItemKind::hexGround, 12, 253);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->a, 2);
  EXPECT_EQ(ground->b, 2);
  EXPECT_TRUE(textAt(page, "(2, 2)", 10, 18));
  EXPECT_NE(findInfoText(page, "Axis Penalty [ - ]"), nullptr);
}

TEST_F(HexTabsTest, EachThingOnTheHexGetsItsTabInOrder) {
  // An enemy source the Axis may not see comes first in the list.
  addAxisSource();
  // Turning source 0 Allied means it must be passed over, so the tab and popup().supplySource both
  // have to name source 1.
  gameDatabase().supplySources[0].side = kSideAllied;
  addAxisSource();
  ObjectiveRecord objective;
  objective.name = "Kessel";
  objective.column = 2;
  objective.row = 2;
  gameDatabase().objectives.push_back(objective);
  setHexField(anchorHex(), kArrivalMarker, 7);
  StrongPointRecord strongPoint;
  strongPoint.side = kSideAxis;
  strongPoint.column = 2;
  strongPoint.row = 2;
  gameDatabase().strongPoints.push_back(strongPoint);
  setStrongPoint(anchorHex(), 0);

  InfoPage page;
  composeHexPopup(popup(), 5, page);

  // One objective fills two tabs, one for each side, both with its index 0. The strong point comes
  // before the terrain in tab 4; the rest follow from tab 6.
  EXPECT_EQ(activeTabs(), (TabList{{4, kStrongPointTab, 0},
                                   {5, kTerrainTab, 0},
                                   {6, kSupplySourceTab, 1},
                                   {7, kAxisObjectiveTab, 0},
                                   {8, kAlliedObjectiveTab, 0},
                                   {9, kReinforcementTab, 7}}));
  EXPECT_EQ(popup().supplySource, 1);
  // The bottom tabs are 46 apart, starting at x 12: tab 6 at 58, tab 7 at 104, tab 8 at 150, tab 9
  // at 196. The side flags sit one pixel further in, at 105 and 151.
  ASSERT_NE(figureAt(page, InfoItemKind::supplyMarker, 58, 253), nullptr);
  // An objective without a marker of its own shows marker 34.
  const InfoItem* marker = figureAt(page, InfoItemKind::hexMarker, 104, 253);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->a, 34);
  const InfoItem* axisFlag = figureAt(page, InfoItemKind::sideFlagPlain, 105, 254);
  const InfoItem* alliedFlag = figureAt(page, InfoItemKind::sideFlagPlain, 151, 254);
  ASSERT_NE(axisFlag, nullptr);
  ASSERT_NE(alliedFlag, nullptr);
  EXPECT_EQ(axisFlag->a, 1);
  EXPECT_EQ(alliedFlag->a, 2);
  ASSERT_NE(figureAt(page, InfoItemKind::arrivalMarker, 196, 253), nullptr);
  ASSERT_NE(figureAt(page, InfoItemKind::strongPointOnMap, 12, 209), nullptr);
}

// With no supply source on the hex the objective moves up to tab 6, so its marker is at x 58 and
// not at 104.
TEST_F(HexTabsTest, AnObjectiveMarkerIsItsMarkerBytePlusOne) {
  ObjectiveRecord objective;
  objective.column = 2;
  objective.row = 2;
  objective.townMarker = 9;
  gameDatabase().objectives.push_back(objective);

  InfoPage page;
  composeHexPopup(popup(), 5, page);

  const InfoItem* marker = figureAt(page, InfoItemKind::hexMarker, 58, 253);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->a, 10);
}

// Both unidentified and plain mean that the unit has a tab; they differ in the counter's b, 1
// against 0.
enum class Shown { noTab, unidentified, plain };

struct SightingCase {
  const char* name;
  uint8_t side;
  uint8_t sighting;
  bool sideAlwaysSeen;
  bool eliminatedView;
  bool alwaysUnidentified;
  Shown shown;
};

// Sighting limits only enemy units: 0 is sighted, 1 partly sighted, 2 hidden. The eliminated view
// lifts partial sighting, but alwaysGeneric wins over that view and over ownership, as the last
// two cases show.
TEST_F(HexTabsTest, UnitTabsShowWhatTheSideToMoveMaySee) {
  const std::vector<SightingCase> cases = {
      {"hidden enemy", kSideAllied, 2, false, false, false, Shown::noTab},
      {"partly sighted enemy", kSideAllied, 1, false, false, false, Shown::unidentified},
      {"sighted enemy", kSideAllied, 0, false, false, false, Shown::plain},
      {"hidden enemy of an always seen side", kSideAllied, 2, true, false, false, Shown::plain},
      {"partly sighted enemy in the eliminated view", kSideAllied, 1, false, true, false, Shown::plain},
      {"own unit whatever its sighting", kSideAxis, 2, false, false, false, Shown::plain},
      {"own unit always unidentified", kSideAxis, 0, false, false, true, Shown::unidentified},
      {"always unidentified enemy in the eliminated view", kSideAllied, 0, false, true, true, Shown::unidentified},
  };
  for (const SightingCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Without a fresh map the units of earlier cases would pile up on the hex. The test framework
    // also calls SetUp and TearDown around the whole loop, so both must bear running twice in a
    // row.
    SetUp();
    HeadlessMapView view;
    view.eliminatedUnitsView = test.eliminatedView;
    installMapView(&view);
    // The own unit goes in first and holds tab 0, so the tested unit can only appear in tab 1,
    // whose counter is at y 92.
    const int16_t own = addUnit(kSideAxis);
    const int16_t other = addUnit(test.side);
    unit(other).sighting = test.sighting;
    unit(other).alwaysGeneric = test.alwaysUnidentified ? 1 : 0;
    gameState().sideOptions[test.side][kOptionAlwaysVisible] = test.sideAlwaysSeen ? 1 : 0;

    InfoPage page;
    composeHexPopup(popup(), 5, page);

    if (test.shown == Shown::noTab) {
      EXPECT_EQ(activeTabs(), (TabList{{0, kUnitTab, own}, {5, kTerrainTab, 0}}));
      EXPECT_EQ(infoItemsOfKind(page, InfoItemKind::unitCounter).size(), 1u);
    } else {
      EXPECT_EQ(activeTabs(), (TabList{{0, kUnitTab, own}, {1, kUnitTab, other}, {5, kTerrainTab, 0}}));
      const InfoItem* counter = figureAt(page, InfoItemKind::unitCounter, 18, 92);
      ASSERT_NE(counter, nullptr);
      EXPECT_EQ(counter->a, other);
      EXPECT_EQ(counter->b, test.shown == Shown::unidentified ? 1 : 0);
    }
    // The view is local to this pass of the loop, so it is uninstalled before it goes out of
    // scope.
    installMapView(nullptr);
    TearDown();
  }
}

struct CounterCase {
  const char* name;
  uint8_t side;
  bool inactive;
  bool pinned;
  bool supplied;
  bool editor;
  bool frame;     // the out-of-supply frame at (+1, +1)
  int32_t style;  // 0 plain, 2 tinted
  InfoRgb tint;
};

// Being inactive takes precedence: a unit that is also pinned and unsupplied keeps its side's
// inactive tint and gets no frame. The frame is also left out in the editor.
TEST_F(HexTabsTest, InactivePinnedAndUnsuppliedUnitsAreMarkedOnTheirTab) {
  const std::vector<CounterCase> cases = {
      {"supplied", kSideAxis, false, false, true, false, false, 0, {}},
      {"inactive Axis", kSideAxis, true, false, true, false, false, 2, {76, 176, 184}},
      {"inactive Allied", kSideAllied, true, false, true, false, false, 2, {204, 188, 100}},
      {"pinned", kSideAxis, false, true, true, false, false, 2, {255, 64, 64}},
      {"inactive and pinned", kSideAxis, true, true, false, false, false, 2, {76, 176, 184}},
      {"out of supply", kSideAxis, false, false, false, false, true, 0, {}},
      {"out of supply in the editor", kSideAxis, false, false, false, true, false, 0, {}},
  };
  for (const CounterCase& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    const int16_t index = addUnit(test.side);
    unit(index).alertStatus = test.inactive ? 1 : 0;
    unit(index).pinned = test.pinned ? 1 : 0;
    unit(index).suppliedThisTurn = test.supplied ? 1 : 0;
    editorActive() = test.editor ? 1 : 0;

    InfoPage page;
    composeHexPopup(popup(), 5, page);

    // The frame and a tinted counter share the corner (10, 47); a plain counter sits 8 right and 5
    // down of it, at (18, 52).
    EXPECT_EQ(hasCellAt(page, 17, 270, 255, 10, 47), test.frame);
    const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0]->b, test.style);
    if (test.style == 2) {
      EXPECT_EQ(counters[0]->x, 10);
      EXPECT_EQ(counters[0]->y, 47);
      EXPECT_EQ(counters[0]->colour, test.tint);
    } else {
      EXPECT_EQ(counters[0]->x, 18);
      EXPECT_EQ(counters[0]->y, 52);
    }
    TearDown();
  }
}

// While the hex's top unit is among the moving units, the tabs list the selected stack, even its
// unit on (3, 3). With no moving units they fall back to the units on the hex.
TEST_F(HexTabsTest, UnitTabsFollowTheSelectedStackWhenItsTopUnitMovesWithIt) {
  const int16_t top = addUnit(kSideAxis);
  const int16_t second = addUnit(kSideAxis);
  const int16_t elsewhere = addUnit(kSideAxis, 3, 3);
  StackMoveRecord& stack = selectedStack();
  stack.units = {top, elsewhere, -1, -1};
  stack.movingUnits = {top, elsewhere, -1, -1};

  InfoPage page;
  composeHexPopup(popup(), 5, page);
  EXPECT_EQ(activeTabs(), (TabList{{0, kUnitTab, top}, {1, kUnitTab, elsewhere}, {5, kTerrainTab, 0}}));

  stack.movingUnits = {-1, -1, -1, -1};
  page = {};
  // The first call left pageTab at 5; setting it to -1 makes tab 5 a change of tab again.
  popup().pageTab = -1;
  composeHexPopup(popup(), 5, page);
  EXPECT_EQ(activeTabs(), (TabList{{0, kUnitTab, top}, {1, kUnitTab, second}, {5, kTerrainTab, 0}}));
}

// Asking for the tab already in pageTab leaves the page and gridActive alone; asking for another
// one stores it and clears gridActive.
TEST_F(HexTabsTest, ThePageIsComposedOnlyWhenTheTabChanges) {
  addAxisSource();
  popup().pageTab = 5;
  popup().gridActive = 1;
  InfoPage page;
  composeHexPopup(popup(), 5, page);
  EXPECT_EQ(findInfoText(page, "(2, 2)"), nullptr);
  EXPECT_EQ(popup().gridActive, 1);

  page = {};
  composeHexPopup(popup(), 6, page);
  EXPECT_EQ(popup().pageTab, 6);
  EXPECT_EQ(popup().gridActive, 0);
  EXPECT_NE(findInfoText(page, "Nordpost"), nullptr);

  // An inactive tab has no page.
  page = {};
  composeHexPopup(popup(), 3, page);
  EXPECT_EQ(popup().pageTab, 3);
  EXPECT_EQ(findInfoText(page, "(2, 2)"), nullptr);
}

}  // namespace
}  // namespace vostrel::test::hex_popup
