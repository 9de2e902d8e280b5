/*
 * Checks what the top bar says and how it is painted, in two layers. The content tests set global
 * game state, call topBarContent() and compare the result, with no drawing at all. The drawing
 * tests give each source cell a colour of its own, draw the bar into the work picture and probe it
 * there, so a colour tells which cell landed where. The last test also asks topBarHeading() for
 * the text, font and position it chose, in both layouts. Both fixtures start from setUpGame() and
 * put shared state back afterwards, since it outlives a test.
 */
#include "game/panels/top_bar/top_bar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/top_bar/top_bar_content.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/display_layout.h"
#include "gfx/text/text_alignment.h"
#include "loading/saved_games/save_load_state.h"
#include "game/panels/panel_labels_fixture.h"

namespace vostrel::test {
namespace {

// A game of 12 turns on its third, named as the scenario and the saved game
// name it, with the side rules' two ground names.
void setUpGame() {
  activeScenario().scenarioName = "Prokhorovka";
  gameSettings().lastGameName = "Lesson 2";
  gameDatabase().sideRules.goodGroundName = "Dry";
  gameDatabase().sideRules.badGroundName = "Mud";
  gameState().turn = 3;
  gameState().lastTurn = 12;
}

// Packs both conditions into one 16-bit value, ground in the low byte and weather in the high one:
// (1, 2) gives 1 | 512 = 513. The shift binds tighter than the or. A ground above 255 would spill
// into the weather.
void setConditions(int ground, int weather) {
  gameState().conditions = static_cast<int16_t>(ground | weather << 8);
}

class TopBarContentTest : public ::testing::Test {
protected:
  void SetUp() override { setUpGame(); }
  void TearDown() override {
    setTopBarText("");
    saveLoadState() = {};
    resetGameGlobals();
  }
};

// The defaults describe ordinary play on ground 1 in weather 1, so a row names only what differs.
// Designated initialisers have to follow the order of the members here, so moving a member means
// reordering the rows that use it.
struct ContentCase {
  std::string name;
  int ground = 1;
  int weather = 1;
  bool storm = false;
  bool lesson = false;
  bool finished = false;
  bool editor = false;
  TopBarForm form = TopBarForm::Play;
  std::string heading;
  std::string label;
  std::string groundText;
  std::string weatherText;
};

// The last two rows settle which state wins: finished drops the lesson from the heading, and the
// editor flag overrides finished although both are set.
TEST_F(TopBarContentTest, ReadsTheTurnTheConditionsOrThePagesTitle) {
  setTopBarText("Objectives page");
  const std::vector<ContentCase> cases = {
      {.name = "good ground, weather 1", .heading = "Prokhorovka", .label = "3 of 12", .groundText = "Dry",
       .weatherText = "Dry"},
      {.name = "bad ground, weather 2", .ground = 2, .weather = 2, .heading = "Prokhorovka", .label = "3 of 12",
       .groundText = "Mud", .weatherText = "Mud"},
      {.name = "a storm this turn", .storm = true, .heading = "Prokhorovka", .label = "3 of 12", .groundText = "Dry",
       .weatherText = "Storm"},
      {.name = "a lesson names its game", .lesson = true, .heading = "Prokhorovka - Lesson 2", .label = "3 of 12",
       .groundText = "Dry", .weatherText = "Dry"},
      {.name = "finished", .lesson = true, .finished = true, .form = TopBarForm::Finished, .heading = "Prokhorovka",
       .label = "Finished", .groundText = "-", .weatherText = "-"},
      {.name = "editor, whatever the game says", .lesson = true, .finished = true, .editor = true,
       .form = TopBarForm::Editor, .heading = "Prokhorovka", .label = "Objectives page", .groundText = "",
       .weatherText = ""},
  };
  for (const ContentCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // Each round writes every flag, the false ones too, so nothing carries over from the row
    // before.
    setConditions(testCase.ground, testCase.weather);
    gameDatabase().sideRules.weather.turnWeather[3][2] = testCase.storm ? 1 : 0;
    saveLoadState().lessonActive = testCase.lesson ? 1 : 0;
    gameState().allVisible = testCase.finished ? 1 : 0;
    editorActive() = testCase.editor ? 1 : 0;
    const TopBarContent content = topBarContent();
    EXPECT_EQ(content.form, testCase.form);
    EXPECT_EQ(content.heading, testCase.heading);
    EXPECT_EQ(content.label, testCase.label);
    // The numbers are expected unchanged even where the texts are dashes or empty, and a storm
    // replaces only the text: weather stays 1 while the bar reads Storm.
    EXPECT_EQ(content.groundCondition, testCase.ground);
    EXPECT_EQ(content.weather, testCase.weather);
    EXPECT_EQ(content.groundText, testCase.groundText);
    EXPECT_EQ(content.weatherText, testCase.weatherText);
  }
}

// The bar in layout 0 stands at (823, 3). Every cell it draws is painted in
// a colour of its own: the strips of picture 17, the banners of both sides'
// sheets, country 0's label plate and its condition plates.
class TopBarDrawingTest : public PanelLabelsTest {
protected:
  static constexpr uint32_t kHeadingStripRgb = 0xC00000;
  static constexpr uint32_t kTitleStripRgb = 0x00C000;
  static constexpr uint32_t kLabelPlateRgb = 0x0000C0;
  // Condition plates from the top of the column: levels 4 down to 0.
  static constexpr std::array<uint32_t, 5> kPlateRgb = {0xA0A000, 0x00A0A0, 0xA000A0, 0x606000, 0x006060};
  static constexpr uint32_t kAxisPlainRgb = 0x808000;
  static constexpr uint32_t kAxisHighlightedRgb = 0xE08000;
  static constexpr uint32_t kAlliedPlainRgb = 0x008080;
  static constexpr uint32_t kAlliedHighlightedRgb = 0x0080E0;

  void SetUp() override {
    PanelLabelsTest::SetUp();
    setUpGame();
    paint(kStrips, 203, 292, 155, 18, kHeadingStripRgb);
    paint(kStrips, 110, 1, 155, 18, kTitleStripRgb);
    paint(kFirstCountryPicture, 43, 96, 77, 18, kLabelPlateRgb);
    // The plates are 18 high and 19 apart: row 4 starts at 1 + 76 = 77 and ends at 94, clear of
    // the label plate at 96.
    for (int32_t row = 0; row < 5; ++row) paint(kFirstCountryPicture, 43, 1 + 19 * row, 77, 18, kPlateRgb[row]);
    paint(kAxisSheet, 1, 143, 77, 18, kAxisPlainRgb);
    paint(kAxisSheet, 1, 162, 77, 18, kAxisHighlightedRgb);
    paint(kAlliedSheet, 1, 143, 77, 18, kAlliedPlainRgb);
    paint(kAlliedSheet, 1, 162, 77, 18, kAlliedHighlightedRgb);
  }
  void TearDown() override {
    setTopBarText("");
    PanelLabelsTest::TearDown();
  }

  // As the refresh serves the bar's request: the bar takes the refresh's
  // hold of the display lock, which ends with the refresh.
  void drawBar() {
    drawTopBar();
    EXPECT_TRUE(panelRefreshState().holdsDisplayLock);
    endPanelDrawing();
  }
};

TEST_F(TopBarDrawingTest, InPlayShowsTheTurnTheBannersAndTheCondition) {
  // Good ground (side 1's banner, drawn from side 2's sheet), weather 2.
  setConditions(1, 2);
  // The first index is the current turn. Levels count from the bottom of the plate column, so
  // level 3 is expected at index 4 - 3 = 1, with 3 x 25 = 75%.
  gameDatabase().countries[0].turnTable[3][7] = 3;
  drawBar();
  EXPECT_TRUE(workShows(823, 3, kHeadingStripRgb));
  // A strip 155 wide from x 823 ends at 977, and 18 rows from y 3 end at 20; 978 is the first
  // column past it.
  EXPECT_TRUE(workShows(977, 20, kHeadingStripRgb));
  EXPECT_TRUE(workShows(978, 3, kBackgroundRgb));
  EXPECT_TRUE(workShowsText("Prokhorovka", 827, 7, kBitmapAlignLeft, kWhiteRgb));
  EXPECT_TRUE(workShows(824, 24, kLabelPlateRgb));
  EXPECT_TRUE(workShowsText("3 of 12", 870, 27, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workShows(824, 44, kPlateRgb[1]));
  EXPECT_TRUE(workShowsText("75%", 870, 47, kBitmapAlignCentre, kWhiteRgb));
  // The row at y 44 carries the ground in a highlighted banner and the row at y 24 the weather in
  // a plain one. Here ground 1 shows the Allied sheet's colour and weather 2 the Axis sheet's.
  EXPECT_TRUE(workShows(902, 44, kAlliedHighlightedRgb));
  EXPECT_TRUE(workShowsText("Dry", 939, 47, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workShows(902, 24, kAxisPlainRgb));
  EXPECT_TRUE(workShowsText("Mud", 939, 27, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(holdsRect(takeInvalidations(), {820, 3, 160, 64}));
}

TEST_F(TopBarDrawingTest, AFinishedGameShowsFinishedAndBlankBanners) {
  // These are the conditions of the previous test swapped, so the banners have to change sheets
  // too: they still follow the conditions while their texts are dashes.
  setConditions(2, 1);
  gameState().allVisible = 1;
  drawBar();
  EXPECT_TRUE(workShows(823, 3, kHeadingStripRgb));
  EXPECT_TRUE(workShowsText("Prokhorovka", 827, 7, kBitmapAlignLeft, kWhiteRgb));
  EXPECT_TRUE(workShows(824, 24, kLabelPlateRgb));
  EXPECT_TRUE(workShowsText("Finished", 870, 27, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workShows(902, 44, kAxisHighlightedRgb));
  EXPECT_TRUE(workShowsText("-", 939, 47, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workShows(902, 24, kAlliedPlainRgb));
  EXPECT_TRUE(workShowsText("-", 939, 27, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workUntouched(823, 43, 78, 18)) << "no condition once the game is over";
}

TEST_F(TopBarDrawingTest, InTheEditorShowsThePagesTitleOnly) {
  setConditions(1, 1);
  editorActive() = 1;
  setTopBarText("Objectives page");
  drawBar();
  EXPECT_TRUE(workShows(823, 3, kHeadingStripRgb));
  EXPECT_TRUE(workShows(824, 24, kTitleStripRgb));
  EXPECT_TRUE(workShows(977, 40, kTitleStripRgb));
  EXPECT_TRUE(workShowsText("Objectives page", 900, 27, kBitmapAlignCentre, kWhiteRgb));
  EXPECT_TRUE(workUntouched(823, 43, 155, 18)) << "neither banners nor condition";
  EXPECT_TRUE(holdsRect(takeInvalidations(), {820, 3, 160, 64}));
}

// A title wider than the strip in the bar's font takes the narrower one and
// stays on the strip.
TEST_F(TopBarDrawingTest, ALongPageTitleStaysOnItsStrip) {
  editorActive() = 1;
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(15));
  for (const char* title : {"AI Operation Area Data (Var 10)", "Operation Area and Game String"}) {
    SCOPED_TRACE(title);
    int16_t width = 0;
    ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(title, 1, &width, nullptr));
    // The premise of the test: a title that already fitted in font 1 would not need the narrower
    // one and would prove nothing.
    ASSERT_GT(width, 155) << "wider than the strip in the bar's font";
    // Wipes the last title's pixels, so the untouched checks beside the strip speak for this title
    // alone.
    paint(kWork, 800, 0, 224, 70, kBackgroundRgb);
    setTopBarText(title);
    drawBar();
    EXPECT_TRUE(workUntouched(800, 21, 23, 16)) << "left of the strip";
    EXPECT_TRUE(workUntouched(978, 21, 46, 16)) << "right of the strip";
    int written = 0;
    for (int32_t y = 24; y < 38; ++y) {
      for (int32_t x = 823; x < 978; ++x) written += workShows(x, y, kTitleStripRgb) ? 0 : 1;
    }
    EXPECT_GT(written, 50) << "the title is written";
  }
}

// A lesson's heading names the scenario and the lesson: one too wide for the
// strip in the bar's font takes the narrower one, and one too wide even so
// loses its last words, never part of one. At both layouts it ends on the
// strip's light face (143 pixels from the text's start), well clear of the
// window buttons at 981 and 1231.
TEST_F(TopBarDrawingTest, ALessonsHeadingFitsItsStripAtBothLayoutsCutAfterAWholeWord) {
  saveLoadState().lessonActive = 1;
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(15));
  // The third row shows where the cut falls: the lesson and the dash before it go together, so no
  // separator is left at the end.
  const struct {
    const char* scenario;
    const char* lesson;
    int32_t font;
    const char* shown;
  } cases[] = {
      {"Prokhorovka", "Lesson 2", 1, "Prokhorovka - Lesson 2"},
      {"Brenndorf Tutorial", "Lesson 1", 3, "Brenndorf Tutorial - Lesson 1"},
      {"Brenndorf Bridgehead Tutorial", "Crossing the River", 3, "Brenndorf Bridgehead Tutorial"},
  };
  const struct {
    int32_t layout;
    int32_t textX;
    int32_t windowButtonsX;
  } layouts[] = {{kDisplayLayout1024x768, 827, 981}, {kDisplayLayout1280x1024, 1077, 1231}};
  for (const auto& layout : layouts) {
    displayLayout = layout.layout;
    for (const auto& test : cases) {
      SCOPED_TRACE(std::string(test.lesson) + " at layout " + std::to_string(layout.layout));
      activeScenario().scenarioName = test.scenario;
      gameSettings().lastGameName = test.lesson;
      const TopBarHeading heading = topBarHeading(graphics_);
      EXPECT_EQ(heading.shown.text, test.shown);
      EXPECT_EQ(heading.shown.font, test.font);
      EXPECT_EQ(heading.x, layout.textX);
      int16_t width = 0;
      // Measured in the font the heading chose, since a width taken in font 1 would say nothing of
      // a heading set in font 3. At the full 143 pixels the text ends at 827 + 143 = 970 or 1077 +
      // 143 = 1220, 11 short of the buttons in either layout.
      ASSERT_TRUE(graphics_.qvgsMeasureBitmapText(heading.shown.text.c_str(), heading.shown.font, &width, nullptr));
      EXPECT_LE(width, 143);
      EXPECT_LT(heading.x + width, layout.windowButtonsX);
    }
  }
  // The probes below use this layout's coordinates, so it has to be back before drawing. The
  // globals still hold the last row, the longest heading.
  displayLayout = kDisplayLayout1024x768;
  paint(kWork, 800, 0, 224, 70, kBackgroundRgb);
  drawBar();
  EXPECT_TRUE(workUntouched(978, 3, 46, 18)) << "nothing right of the strip";
}

}  // namespace
}  // namespace vostrel::test
