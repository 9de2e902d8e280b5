/*
 * Opens the data pages screen, hovers over it, sends it commands and queries its controls, then
 * compares the page state and the pixels of the work picture with what is expected. The chosen
 * page, row and weather live in a global state apart from the screen state, so the fixture resets
 * both around each test. A test that needs a particular first page sets it after that reset and
 * before opening the screen. Pixel checks look for anything drawn over the colour key inside fixed
 * rectangles, which hold only for the layout chosen in the fixture.
 */
#include "screens/data_pages/data_pages_screen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/game_in_play.h"
#include "screens/data_pages/data_pages_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/recorded_texts.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace data_pages_screen_test {
namespace {

// Closes the screen while its state still stands, then clears that state. The page and weather
// choices outlive a fresh ScreenState, so they need a reset of their own.
void putDataPagesBack() {
  closeScreen();
  screenState() = ScreenState{};
  resetDataPages();
}

class DataPagesScreenTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The rectangles and hover points below, and the 1024 by 768 comparisons of the whole picture,
    // depend on this layout.
    view_.emplace(kDisplayLayout1024x768);
    ASSERT_TRUE(view_->ready()) << view_->failure();
    putDataPagesBack();
  }
  void TearDown() override {
    putDataPagesBack();
    // One test turns this flag on; left set, it would carry over into later tests.
    setGameInPlay(false);
  }

  // A non-null table shows that opening put a screen in place; without one the drawing is skipped.
  void openAndDraw() {
    openDataPagesScreen(0);
    ASSERT_NE(screenState().table, nullptr);
    drawDataPagesScreen();
  }

  // Copies a rectangle of the work picture row by row, so that a later copy can be compared with
  // it. Nothing is clipped: the rectangle must lie inside the picture.
  std::vector<uint16_t> workPixels(int32_t x, int32_t y, int32_t width, int32_t height) {
    std::vector<uint16_t> pixels;
    // Held until the function returns, so the pixels are read under the lock and the caller gets a
    // copy that needs none.
    const DisplayLock lock(&view_->graphics());
    const PictureSurface* work = view_->graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    for (int32_t row = y; row < y + height; ++row) {
      for (int32_t column = x; column < x + width; ++column) {
        pixels.push_back(work->pixels[static_cast<size_t>(row * work->width + column)]);
      }
    }
    return pixels;
  }

  // One pixel that differs from the colour key is enough, so this tells that something was drawn,
  // not what.
  bool inked(int32_t x, int32_t y, int32_t width, int32_t height) {
    const uint16_t key = uiColours().colourKey.packed;
    for (const uint16_t pixel : workPixels(x, y, width, height)) {
      if (pixel != key) return true;
    }
    return false;
  }

  // The first and another present row of the list.
  static std::vector<int16_t> presentRows() {
    std::vector<int16_t> slots;
    // Slot 0 is never reported; the result rises from slot 1, which lets tests take the front as
    // the first listed row.
    for (int slot = 1; slot < kDataRowSlots; ++slot) {
      if (dataPagesState().rows[static_cast<size_t>(slot)].present) slots.push_back(static_cast<int16_t>(slot));
    }
    return slots;
  }

  // Points 20 pixels right of and below the row's position, so the hover falls inside the row
  // rather than on its edge.
  static void hoverRow(int16_t slot) {
    const DataRowPosition at = dataRowPosition(slot);
    hoverDataPageItem(at.x + 20, at.y + 20, kDataRowsArea);
  }

  // One drop zone at the end of the supply list with `units` units, every
  // other unit assigned to none.
  static void makeOneDrop(size_t units) {
    std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
    // Hides the zones already there. The new one is added after this loop and so keeps its own
    // default.
    for (SupplySourceRecord& source : sources) source.suppressDisplay = 1;
    SupplySourceRecord drop;
    drop.kind = kSupplyKindDropZone;
    drop.name = "Zone A";
    sources.push_back(drop);
    uint8_t ordinal = 0;
    // Hidden zones count too: with two already in the list, the new last one gets ordinal 3.
    for (const SupplySourceRecord& source : sources) ordinal += source.kind == kSupplyKindDropZone ? 1 : 0;
    std::vector<UnitRecord>& all = gameDatabase().units;
    // The padding copies the first unit, so there must be one. With 12 units present and 41
    // wanted, 29 copies are added.
    ASSERT_FALSE(all.empty());
    while (all.size() < units) all.push_back(all.front());
    for (size_t index = 0; index < all.size(); ++index) all[index].dropZoneNumber = index < units ? ordinal : 0;
  }

  std::optional<DemoView> view_;
  // Counts the invalidations and keeps the numbers of the screens asked for, in order.
  RecordingScreen screen_;
};

TEST_F(DataPagesScreenTest, ThePageAndTheWeatherTablesSurviveReopening) {
  openAndDraw();
  EXPECT_EQ(dataPagesState().page, kDataPageTerrain);
  EXPECT_EQ(queryDataPagesControlState(kDataTerrainButton), kControlStateSelected);
  EXPECT_EQ(queryDataPagesControlState(kDataGoodWeatherButton), kControlStateHidden);
  EXPECT_EQ(queryDataPagesControlState(kDataMiddleFeatureArea), kControlStateNormal);

  // Commands that stay on the data pages answer 2; the one that leaves them answers 9.
  EXPECT_EQ(handleDataPagesCommand(kDataCrtButton, 0), 2);
  EXPECT_EQ(handleDataPagesCommand(kDataBadWeatherButton, 0), 2);
  // The list keeps its title over the rows drawn again.
  EXPECT_TRUE(inked(90, 0, 100, 14));
  // Back to the map, or to the editor's hub when the editor runs.
  setGameInPlay(false);
  EXPECT_EQ(handleDataPagesCommand(kDataResumeButton, 0), 9);
  setGameInPlay(true);
  EXPECT_EQ(handleDataPagesCommand(kDataResumeButton, 0), 9);
  // Screen 5 is requested with no game in play, 102 with one.
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{5, 102}));
  closeScreen();
  // Only the screen state is cleared here. Calling putDataPagesBack would also wipe the page and
  // weather whose survival is being checked.
  screenState() = ScreenState{};

  openAndDraw();
  const DataPagesState& state = dataPagesState();
  EXPECT_EQ(state.page, kDataPageCrt);
  EXPECT_EQ(state.weatherTables, kBadWeatherTables);
  for (const auto& [id, expected] : std::vector<std::pair<int16_t, int16_t>>{
           {kDataCrtButton, kControlStateSelected},
           {kDataTerrainButton, kControlStateNormal},
           {kDataBadWeatherButton, kControlStateSelected},
           {kDataGoodWeatherButton, kControlStateNormal},
           {kDataMiddleFeatureArea, kControlStateHidden},
           {kDataNextDropButton, kControlStateHidden},
           {kDataCountryTabsArea, kControlStateHidden}}) {
    EXPECT_EQ(queryDataPagesControlState(id), expected) << id;
  }
}

// Each page shows its heading or its frame, and on the terrain page every
// listed row, terrain, hexsides, roads or feature, shows its details.
TEST_F(DataPagesScreenTest, EveryPageAndEveryTerrainRowIsShown) {
  openAndDraw();
  struct Page {
    int16_t button;
    int16_t page;
    int32_t x, y, width, height;
  };
  // Terrain comes last: it is the page shown on opening, so this order makes its button bring it
  // back from another page, and the row checks then start from there.
  for (const Page& page : {Page{kDataCrtButton, kDataPageCrt, 90, 0, 100, 14},
                           Page{kDataStrongPointButton, kDataPageStrongPoints, 90, 0, 100, 14},
                           Page{kDataIncidentalButton, kDataPageIncidental, 18, 8, 762, 2},
                           Page{kDataTerrainButton, kDataPageTerrain, 170, 0, 110, 14}}) {
    SCOPED_TRACE(page.page);
    showDataPage(page.button);
    EXPECT_EQ(dataPagesState().page, page.page);
    EXPECT_TRUE(inked(page.x, page.y, page.width, page.height));
  }
  const std::vector<int16_t> rows = presentRows();
  ASSERT_FALSE(rows.empty());
  for (const int16_t slot : rows) {
    SCOPED_TRACE(slot);
    showDataPage(kDataTerrainButton);
    // Hovering the row already selected draws nothing, so its cleared detail area would stay
    // blank.
    if (slot == dataPagesState().selectedRow) continue;
    {
      // The inner block releases the lock before the hover starts to draw.
      const DisplayLock lock(&view_->graphics());
      // Wipes the heading of the details, so ink found there afterwards must come from the hover.
      clearWorkToColourKey(view_->graphics(), 385, 24, 366, 40);
    }
    hoverRow(slot);
    EXPECT_EQ(dataPagesState().selectedRow, slot);
    EXPECT_TRUE(inked(385, 24, 366, 40));
  }
}

TEST_F(DataPagesScreenTest, HoveringTheSelectedRowChangesNothingAndAnotherSelectsIt) {
  openAndDraw();
  const std::vector<int16_t> rows = presentRows();
  ASSERT_GE(rows.size(), 2U);
  const int16_t selected = dataPagesState().selectedRow;
  // Opening selects the first present row, which makes rows[1] certain to be a different one.
  ASSERT_EQ(selected, rows.front());
  const std::vector<uint16_t> before = workPixels(0, 0, 1024, 768);
  const int invalidations = screen_.screenInvalidations;

  hoverRow(selected);
  EXPECT_EQ(workPixels(0, 0, 1024, 768), before);
  EXPECT_EQ(screen_.screenInvalidations, invalidations);

  hoverRow(rows[1]);
  EXPECT_EQ(dataPagesState().selectedRow, rows[1]);
  EXPECT_NE(workPixels(0, 0, 1024, 768), before);
}

TEST_F(DataPagesScreenTest, ARowWithoutATableShowsNoTablesOnTheCrtPage) {
  for (TerrainTypeRecord& terrain : gameDatabase().terrainTypes) {
    terrain.crtGood = 0;
    terrain.crtGoodSide2 = 0;
  }
  dataPagesState().page = kDataPageCrt;
  openAndDraw();
  // Rows are still listed, so the blank areas below come from the zero table numbers and not from
  // an empty list.
  ASSERT_FALSE(presentRows().empty());
  EXPECT_EQ(dataPagesState().shownTable, 0);
  // The combat results table, the retreat table and the hit probabilities.
  EXPECT_FALSE(inked(430, 396, 360, 300));
  EXPECT_FALSE(inked(440, 36, 300, 200));
  EXPECT_FALSE(inked(10, 609, 150, 150));

  // With table 1 the same rectangles fill up, which shows that the earlier blanks were not just
  // looked for in the wrong place.
  for (TerrainTypeRecord& terrain : gameDatabase().terrainTypes) {
    terrain.crtGood = 1;
    terrain.crtGoodSide2 = 1;
  }
  showDataPage(kDataCrtButton);
  EXPECT_EQ(dataPagesState().shownTable, 1);
  EXPECT_TRUE(inked(430, 396, 360, 300));
  EXPECT_TRUE(inked(10, 609, 150, 150));
}

TEST_F(DataPagesScreenTest, ADropOfMoreThan40UnitsShows40Counters) {
  // One unit more than the 40 that are shown.
  makeOneDrop(41);
  dataPagesState().page = kDataPageIncidental;
  openAndDraw();
  const DataPagesState& state = dataPagesState();
  EXPECT_EQ(state.drops.count, 1);
  EXPECT_EQ(state.dropUnitCount, 40);
  // Counters stand ten to a row, 34 pixels apart: index 39 is column 9 of row 3, at x 476 and y
  // 668.
  EXPECT_EQ(state.dropUnits[39].x, 170 + 34 * 9);
  EXPECT_EQ(state.dropUnits[39].y, 566 + 34 * 3);
  // A single drop has nothing to step to.
  EXPECT_EQ(queryDataPagesControlState(kDataNextDropButton), kControlStateDisabled);
  EXPECT_EQ(queryDataPagesControlState(kDataPreviousDropButton), kControlStateDisabled);
  EXPECT_TRUE(inked(18, 370, 762, 2));
}

TEST_F(DataPagesScreenTest, WithoutAListedDropThereIsNoSectionAndNoStepButtons) {
  // The zone exists but no unit belongs to it, and that keeps it off the list. The step buttons
  // are then hidden, not merely disabled as they are with a single drop.
  makeOneDrop(0);
  dataPagesState().page = kDataPageIncidental;
  openAndDraw();
  EXPECT_EQ(dataPagesState().drops.count, 0);
  EXPECT_EQ(queryDataPagesControlState(kDataNextDropButton), kControlStateHidden);
  EXPECT_EQ(queryDataPagesControlState(kDataPreviousDropButton), kControlStateHidden);
  EXPECT_FALSE(inked(18, 370, 762, 2));
  EXPECT_FALSE(inked(170, 566, 332, 128));
}

TEST_F(DataPagesScreenTest, HoveringAnotherCountryTabShowsThatCountry) {
  dataPagesState().page = kDataPageIncidental;
  openAndDraw();
  DataPagesState& state = dataPagesState();
  ASSERT_GE(state.countryTabCount, 2);
  EXPECT_EQ(state.selectedCountry, gameState().currentCountry);
  const int16_t second = state.countryTabs[1];
  const int invalidations = screen_.screenInvalidations;
  hoverDataPageItem(53 + 10, 50 + 10, kDataCountryTabsArea);
  // The first tab is a hover without effect only if its country is already selected; otherwise the
  // selection rightly changes and nothing is claimed.
  if (state.countryTabs[0] == gameState().currentCountry) {
    EXPECT_EQ(screen_.screenInvalidations, invalidations);
  }
  // Tabs are 106 pixels apart, so x 169 lies 10 pixels inside the second.
  hoverDataPageItem(53 + 106 + 10, 50 + 10, kDataCountryTabsArea);
  EXPECT_EQ(state.selectedCountry, second);
}

// The chance of stacks with no friends beside them follows the chance of those
// with friends on one line: a long first text pushes the second along rather
// than running into it, and a short one leaves it in its column.
TEST_F(DataPagesScreenTest, TheTwoSurrenderChancesStandApartOnTheirLine) {
  struct Case {
    int chance;
    const char* adjacent;
    const char* isolated;
  };
  for (const Case& test : {Case{2, "[ Adjacent Friends ]  Normal 20%", "[ No Friends ]  Isolated 30%"},
                           Case{0, "[ Adjacent Friends ]  Never", "[ No Friends ]  Isolated 30%"}}) {
    SCOPED_TRACE(test.adjacent);
    // Every country gets the same chances, so it does not matter which one the page shows.
    for (CountryRecord& country : gameDatabase().countries) {
      country.surrenderChance = static_cast<uint8_t>(test.chance);
      country.surrenderIsolatedChance = 3;
    }
    // Each case opens the screen anew. The reset also clears the page, so the page is chosen after
    // it.
    putDataPagesBack();
    dataPagesState().page = kDataPageIncidental;
    // Made before the drawing so that it catches the texts, and anew for each case so that none
    // are left from the one before.
    const RecordedTexts drawn;
    openAndDraw();
    const auto find = [&drawn](const std::string& text) -> const DrawnText* {
      for (const DrawnText& one : drawn.texts) {
        if (one.text == text) return &one;
      }
      return nullptr;
    };
    const DrawnText* adjacent = find(test.adjacent);
    const DrawnText* isolated = find(test.isolated);
    ASSERT_NE(adjacent, nullptr) << ::testing::PrintToString(drawn.names());
    ASSERT_NE(isolated, nullptr) << ::testing::PrintToString(drawn.names());
    EXPECT_EQ(isolated->y, adjacent->y);
    // At least a space's width between them.
    EXPECT_GE(isolated->x, adjacent->x + adjacent->width + 4);
    // 550 from the origin is the least x the second text may have. "Never" is short enough to
    // leave it exactly there, while the longer "Normal 20%" may push it to the right.
    EXPECT_GE(isolated->x, 550 + dataPagesState().originX);
    if (test.chance == 0) {
      EXPECT_EQ(isolated->x, 550 + dataPagesState().originX);
    }
  }
}

}  // namespace
}  // namespace data_pages_screen_test
}  // namespace vostrel::test
