/*
 * Composes the hex pop-up's unit page for a unit index and checks when a unit report appears on
 * it. Units are placed at the fixture's anchor hex and given a sighting value, the map view's
 * eliminated-units switch is set, and the page's items are then examined. The switch outlives a
 * single page, so teardown turns it off before the base fixture's own teardown runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "hex_tab_page_fixture.h"
#include "rules/map/map_view_services.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel::test {
namespace {

class UnitPageTest : public HexTabPageTest {
protected:
  void TearDown() override {
    if (mapView().isEliminatedUnitsViewOn()) mapView().toggleEliminatedUnitsView();
    HexTabPageTest::TearDown();
  }
};

TEST_F(UnitPageTest, PartlySightedEnemyGetsNoPageOutsideTheEliminatedView) {
  struct Case {
    const char* name;
    uint8_t side;
    uint8_t sighting;
    bool eliminatedView;
    bool report;
  };
  const Case cases[] = {
      {"partly sighted enemy", kSideAllied, 1, false, false},
      {"partly sighted enemy, eliminated units shown", kSideAllied, 1, true, true},
      {"sighted enemy", kSideAllied, 0, false, true},
      {"own unit partly sighted by the enemy", kSideAxis, 1, false, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // The list is emptied for each case so that the unit added next has index 0, the index asked
    // for below.
    gameDatabase().units.clear();
    addUnitAtAnchor(one.side).sighting = one.sighting;
    if (mapView().isEliminatedUnitsViewOn() != one.eliminatedView) mapView().toggleEliminatedUnitsView();
    InfoPage page;
    composeUnitPage(infoPopupState(), 0, page);
    if (!one.report) {
      EXPECT_TRUE(page.items.empty());
      continue;
    }
    EXPECT_TRUE(infoTextAt(page, "(2, 2)", 10, 18));
    const std::vector<const InfoItem*> reports = infoItemsOfKind(page, InfoItemKind::unitReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->a, 0);
    EXPECT_EQ(reports[0]->x, 0);
    EXPECT_EQ(reports[0]->y, 0);
  }
}

TEST_F(UnitPageTest, IndexNamingNoUnitDrawsNoReport) {
  addUnitAtAnchor();
  // With one unit in the list, -1 lies just before its index and 1 just past it.
  for (const int16_t unit : {-1, 1}) {
    InfoPage page;
    composeUnitPage(infoPopupState(), unit, page);
    EXPECT_TRUE(infoItemsOfKind(page, InfoItemKind::unitReport).empty());
  }
}

}  // namespace
}  // namespace vostrel::test
