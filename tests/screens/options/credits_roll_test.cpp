/*
 * Checks the rolling credits at two levels. The placement tests give placeCreditsRows a file and a
 * counter and compare the texts and positions it returns, without drawing. The fixture tests open
 * the credits page, step the roll and compare pixels of the shared work picture, with the counter
 * in the options screen state as the link between steps. The last test measures the kit's own
 * credits against the panel's width.
 */
#include "screens/options/credits_roll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "kit/art/screens/background_art.h"
#include "kit/documents/front_end_documents.h"
#include "screens/options/options_screen.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace credits_roll_test {

std::string tenLines() {
  std::string text;
  for (int line = 1; line <= 10; ++line) text += "Line " + std::to_string(line) + "\n";
  return text;
}

// A missing placement fails the test and yields an empty list, so the caller never reads an empty
// optional.
std::vector<CreditsText> placed(const std::string& contents, int16_t counter) {
  const TempFolder folder;
  const std::optional<CreditsRollPlacement> placement =
      placeCreditsRows(folder.writeFile("CreditsData.cdt", contents).string(), counter);
  EXPECT_TRUE(placement.has_value());
  return placement ? placement->texts : std::vector<CreditsText>{};
}

TEST(CreditsRollPlacement, LinesEnterAtTheBottomAndLeaveAtTheTop) {
  const struct {
    const char* name;
    int16_t counter;
    std::vector<CreditsText> texts;
  } cases[] = {
      {"first step", 1, {{30, 579, "Line 1"}, {30, 599, "Line 2"}, {30, 619, "Line 3"}, {30, 639, "Line 4"}}},
      {"one row up", 20,
       {{30, 560, "Line 1"}, {30, 580, "Line 2"}, {30, 600, "Line 3"}, {30, 620, "Line 4"}, {30, 640, "Line 5"}}},
      {"first line at the top", 480, {{30, 100, "Line 1"}, {30, 120, "Line 2"}, {30, 140, "Line 3"},
                                      {30, 160, "Line 4"}, {30, 180, "Line 5"}, {30, 200, "Line 6"},
                                      {30, 220, "Line 7"}, {30, 240, "Line 8"}, {30, 260, "Line 9"},
                                      {30, 280, "Line 10"}}},
      {"last line leaving", 679, {{30, 81, "Line 10"}}},
      {"all gone", 680, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(placed(tenLines(), test.counter), test.texts);
  }
}

TEST(CreditsRollPlacement, TwoCaretsSplitALineIntoTwoColumns) {
  // Only the first pair of carets splits, so the right column keeps "b^^c" whole. A column without
  // text adds no entry, yet its line still takes a row: "Left" follows 20 pixels below "Only
  // Right".
  const std::vector<CreditsText> expected = {
      {30, 579, "Design"}, {200, 579, "A. Person"}, {200, 599, "Only Right"},
      {30, 619, "Left"},   {30, 639, "a"},          {200, 639, "b^^c"},
  };
  EXPECT_EQ(placed("Design^^A. Person\n^^Only Right\nLeft^^\na^^b^^c\n", 1), expected);
}

TEST(CreditsRollPlacement, EmptyLinesTakeTheirRows) {
  const TempFolder folder;
  const std::string path = folder.writeFile("CreditsData.cdt", "\n\nThird\n").string();
  const std::optional<CreditsRollPlacement> placement = placeCreditsRows(path, 1);
  ASSERT_TRUE(placement.has_value());
  // Counts rows rather than texts: two empty lines and "Third", which therefore stands at 579 + 2
  // * 20 = 619.
  EXPECT_EQ(placement->linesShown, 3);
  EXPECT_EQ(placement->texts, (std::vector<CreditsText>{{30, 619, "Third"}}));
  // A file that cannot be read gives no placement at all, unlike a roll that has passed, which
  // gives a placement without texts.
  EXPECT_FALSE(placeCreditsRows((folder.path() / "none.cdt").string(), 1).has_value());
}

// The roll as the tick steps it on the credits page, over the kit's game
// folder with a credits file of the test's own.
class CreditsRollTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    resetOptionsScreenState();
    screenState() = ScreenState{};
    // The program folder is shared by the whole process, so the old one is kept for TearDown. It
    // is switched only after the demo is ready.
    keptProgramFolder_ = folders().programFolder;
    folders().programFolder = folder_.path().string();
  }

  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    resetOptionsScreenState();
    folders().programFolder = keptProgramFolder_;
  }

  // Copies the pixels out, so an area can still be compared after the picture is drawn over. A
  // failed lock gives an empty vector, and two of those would compare as equal.
  std::vector<uint16_t> rollArea() {
    GraphicsSystem& graphics = view_.graphics();
    int32_t pitch = 0;
    const uint16_t* pixels = graphics.qvgsLockPicture(kScreenWorkPicture, &pitch);
    std::vector<uint16_t> area;
    if (pixels == nullptr) return area;
    for (int32_t y = 0; y < kCreditsAreaHeight; ++y) {
      // The pitch is in bytes and a pixel takes two, so half of it is the step from row to row.
      const uint16_t* row = pixels + y * (pitch / 2);
      area.insert(area.end(), row, row + kCreditsAreaWidth);
    }
    graphics.qvgsUnlockPicture(kScreenWorkPicture);
    return area;
  }

  void fillRollArea(uint16_t colour) {
    view_.graphics().qvgsFillRect(kScreenWorkPicture, colour, 0, 0, kCreditsAreaWidth, kCreditsAreaHeight, 0);
  }

  // Has to use the same font, colours and alignment as the roll, because the result is compared
  // with it pixel by pixel.
  void drawText(const char* text, int32_t x, int32_t y) {
    view_.graphics().qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text, x, y,
                                        uiColours().colourBlack.packed, uiColours().colourWhite.packed, 0, false,
                                        kBitmapAlignLeft, kNoBackground);
  }

  DemoView view_;
  RecordingScreen screen_;
  TempFolder folder_;
  std::string keptProgramFolder_;
};

TEST_F(CreditsRollTest, TheFirstStepDrawsTheFirstLinesFromRow25) {
  // The roll looks for this path below the program folder, which SetUp pointed at folder_.
  folder_.writeFile("Manuals/CreditsData.cdt", tenLines());
  openOptionsScreen(1);
  ASSERT_TRUE(isCreditsRolling());
  // Red is neither the ground nor a text colour of the roll, so any pixel the step fails to clear
  // shows up in the comparison.
  fillRollArea(uiColours().colourRed.packed);
  stepCreditsRoll();
  EXPECT_EQ(optionsScreenState().creditsCounter, 1);
  const std::vector<uint16_t> rolled = rollArea();

  // The expected picture is built by hand in the same work picture, at the positions that counter
  // 1 gives, so the rolled area had to be copied first.
  fillRollArea(uiColours().colourKey.packed);
  drawText("Line 1", 30, 579);
  drawText("Line 2", 30, 599);
  drawText("Line 3", 30, 619);
  drawText("Line 4", 30, 639);
  const std::vector<uint16_t> expected = rollArea();
  ASSERT_FALSE(expected.empty());
  // If the font drew nothing, both areas would be plain ground and equal. This check rules that
  // out.
  EXPECT_NE(expected, std::vector<uint16_t>(expected.size(), uiColours().colourKey.packed));
  EXPECT_EQ(rolled, expected);
}

// However the page is left, the roll stays on it and never draws over the
// screen that follows, the map included.
TEST_F(CreditsRollTest, TheRollStopsWhenAnotherScreenOpens) {
  folder_.writeFile("Manuals/CreditsData.cdt", tenLines());
  openOptionsScreen(1);
  ASSERT_TRUE(isCreditsRolling());
  ControlRecord otherScreen[] = {ControlRecord{}};
  openScreen(otherScreen, 0, nullptr, nullptr, nullptr, 0);
  EXPECT_FALSE(isCreditsRolling());
  // Opening the options screen on another page must not bring the roll back, so the page counts
  // and not just the screen.
  openOptionsScreen(0);
  EXPECT_FALSE(isCreditsRolling());
}

TEST_F(CreditsRollTest, AfterTheLastLineTheRollStartsAgainFromTheBottom) {
  folder_.writeFile("Manuals/CreditsData.cdt", tenLines());
  openOptionsScreen(1);
  optionsScreenState().creditsCounter = 679;
  fillRollArea(uiColours().colourRed.packed);
  stepCreditsRoll();
  EXPECT_EQ(optionsScreenState().creditsCounter, 0);
  const std::vector<uint16_t> area = rollArea();
  EXPECT_EQ(area, std::vector<uint16_t>(area.size(), uiColours().colourKey.packed));
  stepCreditsRoll();
  EXPECT_EQ(optionsScreenState().creditsCounter, 1);
}

TEST_F(CreditsRollTest, WithoutACreditsFileThePageStaysEmptyAndTheCounterCountsOn) {
  openOptionsScreen(1);
  fillRollArea(uiColours().colourRed.packed);
  // Without a file there is no placement, and the steps leave the picture alone. The red therefore
  // stays, whereas the end of a roll clears the area.
  for (int step = 0; step < 3; ++step) stepCreditsRoll();
  EXPECT_EQ(optionsScreenState().creditsCounter, 3);
  const std::vector<uint16_t> area = rollArea();
  EXPECT_EQ(area, std::vector<uint16_t>(area.size(), uiColours().colourRed.packed));
  // A counter at its limit starts again rather than turning negative.
  optionsScreenState().creditsCounter = 32767;
  stepCreditsRoll();
  // The step that meets the limit already counts as the first of the new round, hence 1 and not 0.
  EXPECT_EQ(optionsScreenState().creditsCounter, 1);
}

TEST_F(CreditsRollTest, ATextTooWideForTheRollIsCutToIt) {
  // The leading carets put the text in the right column, at x 200, and 259 characters are the
  // longest row the reader hands over.
  folder_.writeFile("Manuals/CreditsData.cdt", "^^" + std::string(259, 'W') + "\n");
  openOptionsScreen(1);
  stepCreditsRoll();
  GraphicsSystem& graphics = view_.graphics();
  int32_t pitch = 0;
  const uint16_t* pixels = graphics.qvgsLockPicture(kScreenWorkPicture, &pitch);
  ASSERT_NE(pixels, nullptr);
  // Both flags are needed: one shows that text was drawn at all, the other that none passed
  // kCreditsTextRight.
  bool drawnInside = false;
  bool drawnOutside = false;
  // At counter 1 the single line fills the 20 rows from 579. The scan runs on to x 798 to catch
  // pixels beyond the text's right edge.
  for (int32_t y = 579; y < 599; ++y) {
    for (int32_t x = 0; x < 798; ++x) {
      if (pixels[y * (pitch / 2) + x] == uiColours().colourKey.packed) continue;
      (x < kCreditsTextRight ? drawnInside : drawnOutside) = true;
    }
  }
  graphics.qvgsUnlockPicture(kScreenWorkPicture);
  EXPECT_TRUE(drawnInside);
  EXPECT_FALSE(drawnOutside);
}

// The panel shares the title's picture: it stands clear of the name and
// subtitle at its top right, and still holds every line of the kit's credits
// whole in the roll's font.
TEST_F(CreditsRollTest, ThePanelStandsClearOfTheTitlesNameAndHoldsEveryKitLine) {
  const kit::art::WelcomeLogoBox& logo = kit::art::kWelcomeLogoBox;
  // Boxes overlap only when they do so on both axes. The comparisons are strict, so edges that
  // merely touch count as clear.
  const bool overlaps = kCreditsPanel.x < logo.x + logo.width && logo.x < kCreditsPanel.x + kCreditsPanel.w &&
                        kCreditsPanel.y < logo.y + logo.height && logo.y < kCreditsPanel.y + kCreditsPanel.h;
  EXPECT_FALSE(overlaps) << "the panel's right edge " << kCreditsPanel.x + kCreditsPanel.w << " passes the name at x "
                         << logo.x;

  // At 480 pixels rolled the first line stands on the top row and the
  // rest below it.
  const std::vector<CreditsText> texts = placed(kit::creditsText(), 480);
  ASSERT_FALSE(texts.empty());
  GraphicsSystem& graphics = view_.graphics();
  // No page is opened and no step drawn in this test, so the font is prepared here before the
  // first measuring.
  graphics.qvgsPrepareBitmapFont(kBitmapFontPicture);
  int16_t widestRight = 0;
  for (const CreditsText& text : texts) {
    int16_t width = 0;
    ASSERT_TRUE(graphics.qvgsMeasureBitmapText(text.text.c_str(), 0, &width, nullptr));
    EXPECT_LE(text.x + width, kCreditsTextRight) << "\"" << text.text << "\" is cut";
    widestRight = std::max(widestRight, static_cast<int16_t>(text.x + width));
  }
  // Shows that some text reached into the right column. With left texts alone, the width check
  // above would hardly be put to the test.
  EXPECT_GT(widestRight, kCreditsRightColumn);
}

}  // namespace credits_roll_test
}  // namespace vostrel::test
