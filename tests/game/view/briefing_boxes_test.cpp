/*
 * Checks the briefing boxes over the map: which of four text blocks show, where the boxes stand,
 * and how they come and go with the map's redraw. writeBriefing fills the string tables and the
 * game state, and prepareBriefingBoxes turns them into a layout kept in the map view state. One
 * fixture looks at that layout alone; the other loads a demo battle and reads pixels of the work
 * picture.
 */
#include "game/view/briefing_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/colour_packing.h"
#include "game/view/map_view_state.h"
#include "game/view/map_window_redraw.h"
#include "gfx/system/display_layout.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

// One flag for each block. All are on by default, so {} in the case table asks for the full
// briefing.
struct BriefingTexts {
  bool general = true;
  bool turnItem = true;
  bool sideGeneral = true;
  bool sideEntry = true;
};

// Side `side` to move on turn 3, with a text in each block asked for; the
// side's briefing entry is 2 and its areas of operations are on.
void writeBriefing(int16_t side, const BriefingTexts& texts, const std::string& firstLine = "Orders") {
  GameStringTables& strings = gameDatabase().gameStrings;
  // Starting from empty tables keeps a text of an earlier call from making a block show.
  strings = GameStringTables{};
  GameState& state = gameState();
  state.sideToMove = side;
  state.turn = 3;
  state.axisForceOption = 2;
  state.alliedForceOption = 2;
  // One area is enough for the side blocks; with none, neither of them shows.
  gameGlobals().formationAreas.resize(1);
  // The lines before index 4 stay empty, so a blank first line must not keep the block from
  // showing.
  if (texts.general) strings.scenarioDescription[4] = firstLine;
  // An item for another turn comes first and must not count.
  strings.messageSide[0] = static_cast<uint8_t>(side);
  strings.messageTurn[0] = 2;
  strings.messageLines[0][0] = "Yesterday";
  strings.messageSide[5] = static_cast<uint8_t>(side);
  strings.messageTurn[5] = 3;
  // With the flag off, the item for turn 3 still exists but is blank, and a blank item gets no
  // box.
  if (texts.turnItem) strings.messageLines[5][9] = firstLine;
  if (texts.sideGeneral) strings.sideTexts[side][0][0] = firstLine;
  if (texts.sideEntry) strings.sideTexts[side][2][0] = firstLine;
}

class BriefingBoxesTest : public ::testing::Test {
protected:
  BriefingBoxesTest() {
    resetGameGlobals();
    mapViewState() = MapView{};
  }
  ~BriefingBoxesTest() override {
    resetGameGlobals();
    mapViewState() = MapView{};
    // The layout is global as well, and the table test switches it to 1280x1024 on the way.
    displayLayout = kDisplayLayout1024x768;
  }
};

TEST_F(BriefingBoxesTest, PrepareWorksOutWhichBlocksShowAndWhere) {
  struct Case {
    const char* name;
    int32_t layout;
    int16_t side;
    BriefingTexts texts;
    // 0 leaves the areas of operations on; the 12 in one case turns them off, and both side blocks
    // go with them.
    int16_t areasOfOperations;
    bool formationAreas;
    int16_t entry;
    BriefingBoxLayout expected;
  };
  // The last three numbers are left, top and total height. Each shown block adds 163 to the
  // height, and the stack stays centred: in the 1024x768 layout one block starts at 246, two at
  // 164 and three at 83, which keeps the middle near y 327. At most three blocks show, so the
  // general one is dropped when all four have text.
  const std::vector<Case> cases{
      {"all four: the general block gives way", kDisplayLayout1024x768, 1, {}, 0, true, 2,
       {false, true, true, true, 195, 83, 489}},
      {"all four in layout 1", kDisplayLayout1280x1024, 2, {}, 0, true, 2, {false, true, true, true, 316, 211, 489}},
      {"the general block alone", kDisplayLayout1024x768, 1, {true, false, false, false}, 0, true, 2,
       {true, false, false, false, 195, 246, 163}},
      {"no areas of operations: no side blocks", kDisplayLayout1024x768, 1, {}, 12, true, 2,
       {true, true, false, false, 195, 164, 326}},
      {"no formation areas: no side blocks", kDisplayLayout1024x768, 2, {}, 0, false, 2,
       {true, true, false, false, 195, 164, 326}},
      {"entry word 0: no side entry", kDisplayLayout1024x768, 1, {}, 0, true, 0,
       {true, true, true, false, 195, 83, 489}},
      {"an entry word beyond the entries", kDisplayLayout1024x768, 1, {}, 0, true, 11,
       {true, true, true, false, 195, 83, 489}},
      {"no side to move: the general block only", kDisplayLayout1024x768, 0, {}, 0, true, 2,
       {true, false, false, false, 195, 246, 163}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    resetGameGlobals();
    displayLayout = test.layout;
    // For the case with no side to move the texts are written for side 1 all the same, so the
    // blocks stay away for want of a side and not for want of text.
    writeBriefing(test.side == 0 ? 1 : test.side, test.texts);
    gameState().sideToMove = test.side;
    if (test.side != 0) gameState().sideOptions[test.side][kOptionAreasOfOps] = test.areasOfOperations;
    if (!test.formationAreas) gameGlobals().formationAreas.clear();
    // These replace the entry 2 set by writeBriefing, so they have to come after it.
    gameState().axisForceOption = test.entry;
    gameState().alliedForceOption = test.entry;
    EXPECT_EQ(prepareBriefingBoxes(), 1);
    const BriefingBoxLayout& boxes = mapViewState().briefing;
    EXPECT_EQ(boxes.showGeneral, test.expected.showGeneral);
    EXPECT_EQ(boxes.showTurnItem, test.expected.showTurnItem);
    EXPECT_EQ(boxes.showSideGeneral, test.expected.showSideGeneral);
    EXPECT_EQ(boxes.showSideEntry, test.expected.showSideEntry);
    EXPECT_EQ(boxes.left, test.expected.left);
    EXPECT_EQ(boxes.top, test.expected.top);
    EXPECT_EQ(boxes.totalHeight, test.expected.totalHeight);
  }
}

TEST_F(BriefingBoxesTest, NoTextNoBoxes) {
  writeBriefing(1, {false, false, false, false});
  // The result tells whether there is a box at all: 1 in the cases above, 0 when no block has
  // text.
  EXPECT_EQ(prepareBriefingBoxes(), 0);
  EXPECT_EQ(mapViewState().briefing.totalHeight, 0);
}

// The boxes over the demo battle's map, in the screen's work picture.
class BriefingBoxDrawingTest : public ::testing::Test {
protected:
  // A fatal failure in SetUp keeps the test body from running, so no test reads pixels of a view
  // that did not load.
  void SetUp() override { ASSERT_TRUE(view_.ready()) << view_.failure(); }

  uint16_t workPixel(int x, int y) {
    const PictureSurface& work = *view_.graphics().qvgsGetPictureSurface(kScreenWorkPicture);
    return work.pixels[static_cast<size_t>(y) * work.width + x];
  }
  // The background colour, packed for the pixel format in use; the tests take a work pixel that
  // still holds it as one no box has covered.
  uint16_t key() { return packColour(view_.graphics().qvgsIsRgb555(), 255, 0, 255); }

  DemoView view_;
};

TEST_F(BriefingBoxDrawingTest, ShownBoxesAreDrawnWithEveryMapRedrawAndTakenAwayWhenHidden) {
  writeBriefing(1, {});
  setBriefingShown(1);
  EXPECT_EQ(isBriefingShown(), 1);
  redrawMapWindow(kRedrawAllHexes, 0);
  // Three boxes from (195, 83), 489 pixels high.
  EXPECT_NE(workPixel(198, 86), key());
  // The probes keep 3 pixels from the edges: the bottom is at 83 + 489 = 572, so y 569 is inside
  // and 575 outside, and the left edge at 195 lies between 198 and 192.
  EXPECT_NE(workPixel(677, 569), key());
  EXPECT_EQ(workPixel(192, 86), key());
  EXPECT_EQ(workPixel(198, 80), key());
  EXPECT_EQ(workPixel(198, 575), key());

  setBriefingShown(0);
  EXPECT_EQ(isBriefingShown(), 0);
  // Read before the next redraw, because hiding must itself clear the boxes from the work picture;
  // the redraw after it must not bring them back.
  EXPECT_EQ(workPixel(198, 86), key());
  redrawMapWindow(kRedrawAllHexes, 0);
  EXPECT_EQ(workPixel(198, 86), key());
}

TEST_F(BriefingBoxDrawingTest, ALineWiderThanTheBoxIsCutToFit) {
  // The general block alone: one box at (195, 246), its first line at y 256.
  auto drawnBand = [this](const std::string& line) {
    writeBriefing(1, {true, false, false, false}, line);
    // writeBriefing puts the line at index 4, but the band read below covers the box's first line,
    // which is index 0.
    gameDatabase().gameStrings.scenarioDescription[0] = line;
    setBriefingShown(1);
    redrawMapWindow(kRedrawAllHexes, 0);
    std::vector<uint16_t> band;
    for (int y = 256; y < 271; ++y) {
      // The band runs from x 678 to 794, starting just right of the pixel at 677 that the test
      // above finds inside a box.
      for (int x = 195 + 483; x < 195 + 600; ++x) band.push_back(workPixel(x, y));
    }
    return band;
  };
  const std::vector<uint16_t> shortLine = drawnBand("W");
  // Uncut, 300 letters would run through the band and make it differ from the one drawn with a
  // single W.
  const std::vector<uint16_t> longLine = drawnBand(std::string(300, 'W'));
  EXPECT_EQ(longLine, shortLine);
}

}  // namespace
}  // namespace vostrel::test
