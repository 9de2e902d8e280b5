// Every screen and editor page at both layouts, walked in a program of its own
// on a copy of the kit's game folder: no caption that does not fit its control
// in its own font, no two shown controls over each other, no colour key
// blended into the picture. The walk also writes the gallery, a PNG of every
// screen, into the build folder's "gallery" (one folder a layout), for a
// reviewer to see all screens at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "control_fit_check.h"
#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/drawn_text_watch.h"
#include "text_ground_check.h"
#include "key_tint_check.h"
#include "screen_walk.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/editor_demo_play_test.h"

namespace vostrel::screen_walk_test {
namespace {

using test::LayoutException;

using test::kAnyControl;

// Where a screen draws one thing over another on purpose.
constexpr std::array<LayoutException, 3> kDrawnOnPurpose{{
    {"", 212, kAnyControl, "an editor page's map view is the ground its data fields and buttons stand on"},
    {"main screen", 263, 268, "the stack panel's step buttons stand on the panel whose clicks its area takes"},
    {"main screen", 264, 269, "the stack panel's step buttons stand on the panel whose clicks its area takes"},
}};

// Texts the walk finds whose mend is still to come, each with what a person sees.
constexpr std::array<test::TextException, 2> kTextsStillToMend{{
    {"units", "XII Corps HQ", "the unit panel's name, at its place, has the panel's top rim line through its top row", 3},
    {"unknown types", "19th Grenadier Regt",
     "the unit panel's name, at its place, has the panel's top rim line through its top row", 3},
}};

constexpr test::WindowSize kFixtureWindow{1024, 768};

// A small table for the check itself: two captioned buttons side by side, a
// static text and a hidden button over the first.
struct CheckCase {
  const char* what;
  int16_t secondX;
  const char* caption;
  int16_t hiddenState;
  const char* expected;  // a piece of the one fault, or empty for none
  int16_t firstFrameColumn = 852;  // the kit's frames 166 wide
};

class ControlFitCheckTest : public ::testing::TestWithParam<CheckCase> {};

// Every character 7 pixels wide in font 0, 9 in font 4, and 16 high.
std::optional<test::TextExtent> sevenPixelFont(const std::string& text, int32_t font) {
  return test::TextExtent{static_cast<int32_t>(text.size()) * (font == 4 ? 9 : 7), 16};
}

TEST_P(ControlFitCheckTest, FindsCutCaptionsAndCoveredControls) {
  const CheckCase& given = GetParam();
  std::string caption = given.caption;
  char second[] = "Go";
  std::array<ControlRecord, 4> table{};
  table[0] = {.kind = kControlCaptionedButton, .id = 10, .x = 0, .y = 0, .w = 166, .h = 44,
              .cellX = given.firstFrameColumn, .caption = caption.data()};
  table[1] = {.kind = kControlCaptionedButton, .id = 11, .x = given.secondX, .y = 0, .w = 166, .h = 44,
              .cellX = 852, .caption = second};
  table[2] = {.kind = kControlPictureButton, .id = 12, .x = 20, .y = 10, .w = 30, .h = 30,
              .drawnState = given.hiddenState};
  table[3] = {};
  const std::vector<std::string> faults =
      test::checkControlLayout({"fixture", table.data(), kFixtureWindow, {}}, nullptr, sevenPixelFont, kDrawnOnPurpose);
  if (std::string(given.expected).empty()) {
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  } else {
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(given.expected), std::string::npos) << faults[0];
  }
}

// 166 - 40 leaves 126 pixels: fourteen characters of 9 in the font of the
// buttons 166 wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlFitCheckTest,
    ::testing::Values(
        CheckCase{"fits", 180, "Fourteen chars", kControlStateHidden, ""},
        CheckCase{"one character longer", 180, "Fourteen chars!", kControlStateHidden,
                  "fixture: control 10 \"Fourteen chars!\" (0, 0, 166 x 44): \"Fourteen chars!\" is 135 pixels wide "
                  "in font 4, its room 126"},
        CheckCase{"side by side, touching", 166, "Go", kControlStateHidden, ""},
        CheckCase{"one pixel over", 165, "Go", kControlStateHidden,
                  "control 10 \"Go\" (0, 0, 166 x 44) overlaps control 11 \"Go\" (165, 0, 166 x 44)"},
        CheckCase{"frames of another width", 180, "Go", kControlStateHidden, "its frames are 226 pixels wide", 1},
        CheckCase{"frames from no column", 180, "Go", kControlStateHidden, "no frames start at column 20", 20},
        CheckCase{"past the window's right edge", 900, "Go", kControlStateHidden,
                  "control 11 \"Go\" (900, 0, 166 x 44): runs 42 pixels past the window's right edge (1024 x 768)"},
        CheckCase{"shown picture button over a button", 180, "Go", kControlStateNormal,
                  "control 10 \"Go\" (0, 0, 166 x 44) overlaps control 12 (20, 10, 30 x 30)"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ControlFitCheckExceptionTest, AnExceptionNamesTheScreenAndTheControls) {
  char caption[] = "A caption far too long";
  std::array<ControlRecord, 3> table{};
  table[0] = {.kind = kControlStaticText, .id = 7, .x = 0, .y = 0, .w = 40, .h = 20, .caption = caption};
  table[1] = {.kind = kControlPictureButton, .id = 8, .x = 10, .y = 0, .w = 40, .h = 20};
  const std::array<LayoutException, 2> exceptions{{{"fixture", 7, 0, "drawn so"}, {"", 8, 7, "drawn so"}}};
  EXPECT_TRUE(test::checkControlLayout({"fixture", table.data(), kFixtureWindow, {}}, nullptr, sevenPixelFont, exceptions).empty());
  EXPECT_EQ(test::checkControlLayout({"another", table.data(), kFixtureWindow, {}}, nullptr, sevenPixelFont, exceptions).size(), 1u);
}

// A 1024 x 768 screen centred in a 1280 x 1024 window keeps its controls and
// its texts in its place there, (128, 128) to (1152, 896): one left at its
// place in the smaller window stands in the black around it.
TEST(ControlFitCheckCentredScreenTest, ControlsAndTextsStayInTheCentredScreensPlace) {
  constexpr test::WindowSize kCentred{1024, 768, 128, 128};
  const struct {
    const char* what;
    int16_t x;
    int16_t y;
    std::vector<std::string> faults;
  } cases[] = {
      {"moved with the screen", 128 + 981, 128 + 3, {}},
      {"at its smaller window's place", 981, 3,
       {"fixture: control 3 (981, 3, 16 x 14): runs 125 pixels past the centred screen's top edge (1024 x 768 at "
        "(128, 128))",
        "fixture: \"Name:\" (981, 3, 16 x 14) stands outside the centred screen (1024 x 768 at (128, 128))"}},
      {"past its right edge", 1140, 500,
       {"fixture: control 3 (1140, 500, 16 x 14): runs 4 pixels past the centred screen's right edge (1024 x 768 at "
        "(128, 128))",
        "fixture: \"Name:\" (1140, 500, 16 x 14) stands outside the centred screen (1024 x 768 at (128, 128))"}},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.what);
    std::array<ControlRecord, 2> table{};
    table[0] = {.kind = kControlPictureButton, .id = 3, .x = given.x, .y = given.y, .w = 16, .h = 14};
    std::vector<std::string> faults =
        test::checkControlLayout({"fixture", table.data(), kCentred, {}}, nullptr, sevenPixelFont, {});
    const std::vector<DrawnText> texts{
        {.picture = kScreenWorkPicture, .text = "Name:", .x = given.x, .y = given.y, .width = 16, .height = 14}};
    const std::vector<std::string> outside = test::textsOutsideTheCentredScreen("fixture", texts, kCentred);
    faults.insert(faults.end(), outside.begin(), outside.end());
    EXPECT_EQ(faults, given.faults);
  }
  // A screen that fills its window has no black around it for a text to stand in.
  const std::vector<DrawnText> offTheWindow{
      {.picture = kScreenWorkPicture, .text = "Off", .x = -40, .y = 0, .width = 30, .height = 10}};
  EXPECT_TRUE(test::textsOutsideTheCentredScreen("fixture", offTheWindow, kFixtureWindow).empty());
}

// A text drawn in a place of its own, in font 0 (7 pixels a character, 16
// high), lies inside its area (control 20, 50 x 20) and clear of the window
// buttons beside it (control 3).
TEST(ControlFitCheckFixedTextTest, AFixedTextStaysInsideItsAreaAndClearOfOtherControls) {
  std::array<ControlRecord, 3> table{};
  table[0] = {.kind = kControlCommandArea, .id = 20, .x = 800, .y = 0, .w = 50, .h = 20};
  table[1] = {.kind = kControlPictureButton, .id = 3, .x = 852, .y = 2, .w = 16, .h = 14};
  const struct {
    const char* text;
    int32_t y;
    std::vector<std::string> faults;
  } cases[] = {
      {"Forty!", 2, {}},
      {"Forty!", 5, {"fixture: heading \"Forty!\" (804, 5, 42 x 16) in font 0 runs out of control 20 (800, 0, 50 x 20)"}},
      {"Fourteen",
       2,
       {"fixture: heading \"Fourteen\" (804, 2, 56 x 16) in font 0 runs out of control 20 (800, 0, 50 x 20)",
        "fixture: heading \"Fourteen\" (804, 2, 56 x 16) lies under control 3 (852, 2, 16 x 14)"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const test::ShownScreen shown{"fixture", table.data(), kFixtureWindow, {{"heading", test.text, 0, 804, test.y, 20}}};
    EXPECT_EQ(test::checkControlLayout(shown, nullptr, sevenPixelFont, {}), test.faults);
  }
}

// A text of 20 x 8 cells at (100, 50), over a ground made for each case.
struct GroundCase {
  const char* what;
  uint16_t colour;
  uint16_t edges;
  int32_t background;
  void (*paint)(std::vector<uint16_t>& ground);  // on a dark ground
  const char* expected;  // a piece of the one fault, or empty for none
  bool mostlyEdges = false;  // more of the glyphs' pixels take the edges' colour than the letters'
};

constexpr int32_t kGroundWidth = 20;
constexpr int32_t kGroundHeight = 8;

void paintNothing(std::vector<uint16_t>&) {}
void paintLineDown(std::vector<uint16_t>& ground) {
  for (int32_t y = 0; y < kGroundHeight; ++y) ground[static_cast<size_t>(y * kGroundWidth + 10)] = packColour565(200, 200, 200);
}
void paintPanelOnTheRight(std::vector<uint16_t>& ground) {
  for (int32_t y = 0; y < kGroundHeight; ++y) {
    for (int32_t x = 12; x < kGroundWidth; ++x) ground[static_cast<size_t>(y * kGroundWidth + x)] = packColour565(90, 100, 110);
  }
}
void paintPanelBelow(std::vector<uint16_t>& ground) {
  for (size_t index = 4 * kGroundWidth; index < ground.size(); ++index) ground[index] = packColour565(190, 190, 180);
}
void paintOlive(std::vector<uint16_t>& ground) { std::fill(ground.begin(), ground.end(), packColour565(72, 84, 64)); }
// The computer's poor odds: their red wash, 10/16 over a light hex.
void paintPoorOddsWash(std::vector<uint16_t>& ground) {
  std::fill(ground.begin(), ground.end(), packColour565(206, 115, 85));
}
// The headquarters' refit cog, as it was and as the kit now paints it.
void paintOldRefitCog(std::vector<uint16_t>& ground) {
  std::fill(ground.begin(), ground.end(), packColour565(112, 112, 112));
}
void paintRefitCog(std::vector<uint16_t>& ground) { std::fill(ground.begin(), ground.end(), packColour565(88, 88, 88)); }
void paintPromptGrey(std::vector<uint16_t>& ground) {
  std::fill(ground.begin(), ground.end(), packColour565(197, 198, 189));
}
// A glyph's stroke down most of the cell, as a text drawn before in its place leaves.
void paintStroke(std::vector<uint16_t>& ground) {
  for (int32_t y = 1; y < kGroundHeight - 1; ++y) ground[static_cast<size_t>(y * kGroundWidth + 5)] = packColour565(255, 255, 255);
}

class DrawnTextGroundTest : public ::testing::TestWithParam<GroundCase> {};

TEST_P(DrawnTextGroundTest, FindsEdgesThroughATextAndTextsThatDoNotStandOut) {
  const GroundCase& given = GetParam();
  DrawnText text{.picture = kScreenWorkPicture, .text = "Green", .x = 100, .y = 50, .width = kGroundWidth,
                 .height = kGroundHeight, .colour = given.colour, .secondColour = given.edges,
                 .colourPixels = given.mostlyEdges ? 30 : 50, .secondColourPixels = given.mostlyEdges ? 50 : 30,
                 .background = given.background};
  text.ground.assign(static_cast<size_t>(kGroundWidth * kGroundHeight), packColour565(16, 20, 24));
  given.paint(text.ground);
  const std::vector<std::string> faults =
      test::drawnTextFaults("fixture", text, [](int32_t, int32_t, uint16_t pixel) { return pixel; });
  if (std::string(given.expected).empty()) {
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  } else {
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(given.expected), std::string::npos) << faults[0];
  }
}

const uint16_t kWhite = packColour565(255, 255, 255);
const uint16_t kGrey = packColour565(128, 128, 128);
const uint16_t kBlack = packColour565(0, 0, 0);
const uint16_t kPurple = packColour565(128, 0, 128);

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnTextGroundTest,
    ::testing::Values(
        GroundCase{"plain ground", kWhite, kBlack, kNoBackground, paintNothing, ""},
        GroundCase{"a frame's line down through it", kWhite, kBlack, kNoBackground, paintLineDown,
                   "fixture: \"Green\" (100, 50, 20 x 8) in font 0: an edge runs down through it at x 110"},
        GroundCase{"running into the panel on its right", kWhite, kBlack, kNoBackground, paintPanelOnTheRight,
                   "an edge runs down through it at x 112"},
        GroundCase{"straddling the panel below", kBlack, kBlack, kNoBackground, paintPanelBelow,
                   "an edge runs across it at y 54"},
        GroundCase{"an old glyph's stroke is no edge", kWhite, kBlack, kNoBackground, paintStroke, ""},
        GroundCase{"grey edged black on olive", kGrey, kBlack, kNoBackground, paintOlive,
                   "contrast 2.0:1, (128, 128, 128) edged (0, 0, 0) on (72, 84, 64)"},
        GroundCase{"black edged purple on a dark ground", kBlack, kPurple, kNoBackground, paintNothing, "contrast 2.0:1"},
        GroundCase{"black edged white reads by its edges", kBlack, kWhite, kNoBackground, paintNothing, ""},
        GroundCase{"white edged black reads by its face, mostly edge as it is", kWhite, kBlack, kNoBackground,
                   paintNothing, "", true},
        GroundCase{"black edged yellow on a grey as light", kBlack, packColour565(197, 194, 0), kNoBackground,
                   paintPromptGrey, "contrast 1.1:1, (0, 0, 0) edged (192, 192, 0) on (192, 196, 184)"},
        GroundCase{"black edged light red on the poor odds' red wash", kBlack, packColour565(255, 64, 64),
                   kNoBackground, paintPoorOddsWash, "contrast 1.0:1, (0, 0, 0) edged (248, 64, 64) on (200, 112, 80)"},
        GroundCase{"white edged black on the poor odds' red wash", kWhite, kBlack, kNoBackground, paintPoorOddsWash, ""},
        GroundCase{"black edged olive on the old refit cog", kBlack, packColour565(192, 192, 0), kNoBackground,
                   paintOldRefitCog, "contrast 2.5:1, (0, 0, 0) edged (192, 192, 0) on (112, 112, 112)"},
        GroundCase{"black edged olive on the refit cog", kBlack, packColour565(192, 192, 0), kNoBackground,
                   paintRefitCog, ""},
        GroundCase{"white edged grey, mostly grey, on olive", kWhite, kGrey, kNoBackground, paintOlive,
                   "contrast 2.0:1, (248, 252, 248) edged (128, 128, 128) on (72, 84, 64)", true},
        GroundCase{"white edged grey, mostly white, on olive", kWhite, kGrey, kNoBackground, paintOlive, ""},
        GroundCase{"a light fill under the letters", kBlack, kPurple, kWhite, paintLineDown, ""}),
    [](const ::testing::TestParamInfo<GroundCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A text drawn in black over itself is its outline and leaves the coloured
// text in the log; a text drawn over another replaces it. The unit panel's
// picture (46), copied out whole where the panel is shown, is followed too;
// a picture composed for nothing shown (40) is not.
TEST(DrawnTextLogTest, KeepsTheTextsAsTheyAreLeftOnTheScreen) {
  test::DrawnTextLog log;
  const auto drawn = [](const char* text, int32_t x, uint16_t colour, uint16_t edges) {
    return DrawnText{.picture = kScreenWorkPicture, .text = text, .x = x, .y = 10, .width = 30, .height = 10,
                     .colour = colour, .secondColour = edges};
  };
  log.textDrawn(drawn("Go", 99, kBlack, kBlack));
  log.textDrawn(drawn("Go", 100, kWhite, kBlack));
  log.textDrawn(drawn("Go", 101, kBlack, kBlack));
  log.textDrawn(drawn("Far", 300, kWhite, kBlack));
  log.textDrawn(drawn("Off", 290, kWhite, kBlack));
  log.textDrawn(DrawnText{.picture = 40, .text = "Elsewhere"});
  log.textDrawn(DrawnText{.picture = 46, .text = "8 Ops", .x = 100, .y = 10, .width = 30, .height = 10});
  std::vector<std::string> kept;
  for (const DrawnText& text : log.textsOfOpenScreen()) kept.push_back(text.text + "@" + std::to_string(text.x));
  EXPECT_EQ(kept, (std::vector<std::string>{"Go@100", "Off@290", "8 Ops@100"}));
}

// A text lies whole inside its panel, else it is named with the panel.
TEST(TextsOutsidePanelTest, ATextMustLieWholeInsideItsPanel) {
  const test::TextPanel panel{"the panel", 16, 74, 756, 596};
  const struct {
    const char* what;
    int32_t x;
    int32_t y;
    const char* fault;
  } cases[] = {
      {"inside, touching the corner", 16, 74, ""},
      {"inside, touching the far corner", 672, 655, ""},
      {"straddling the left edge", 15, 300,
       "fixture: \"Line\" (15, 300, 100 x 15) in font 0 runs out of the panel (16, 74, 756 x 596)"},
      {"on the map right of it", 800, 300,
       "fixture: \"Line\" (800, 300, 100 x 15) in font 0 runs out of the panel (16, 74, 756 x 596)"},
      {"one row below it", 30, 656,
       "fixture: \"Line\" (30, 656, 100 x 15) in font 0 runs out of the panel (16, 74, 756 x 596)"},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.what);
    const DrawnText line{
        .picture = kScreenWorkPicture, .text = "Line", .x = given.x, .y = given.y, .width = 100, .height = 15};
    const std::vector<std::string> faults = test::textsOutsidePanel("fixture", {line}, panel);
    EXPECT_EQ(faults,
              std::string(given.fault).empty() ? std::vector<std::string>{} : std::vector<std::string>{given.fault});
  }
}

// A text field as full as its length shows a stored text cut to it.
TEST(ControlFitCheckCutTextTest, AFullTextFieldIsATextCutByItsField) {
  const struct {
    const char* text;
    int16_t length;
    bool cut;
  } cases[] = {{"Clear Skie", 10, true}, {"Clear Skies", 12, false}, {"", 10, false}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.text);
    std::string text = given.text;
    text.resize(static_cast<size_t>(given.length) + 1, '\0');
    std::array<ControlRecord, 2> table{};
    table[0] = {.kind = kControlTextEntry, .id = 5, .x = 0, .y = 0, .w = 300, .h = 20, .caption = text.data(),
                .maxLength = given.length};
    const std::vector<std::string> faults =
        test::checkControlLayout({"fixture", table.data(), kFixtureWindow, {}}, nullptr, sevenPixelFont, {});
    ASSERT_EQ(faults.size(), given.cut ? 1u : 0u) << ::testing::PrintToString(faults);
    if (given.cut) {
      EXPECT_NE(faults[0].find("fills all 10 characters of its field"), std::string::npos) << faults[0];
    }
  }
}

// Magenta blended half into a dark green ground is a fault; purple art, the
// pages' own purple or a dark pixel is not.
TEST(KeyTintCheckTest, FindsTheKeyBlendedIntoThePicture) {
  PictureSurface shown;
  shown.width = 4;
  shown.height = 3;
  shown.pixels.assign(12, packColour565(30, 40, 25));
  EXPECT_EQ(test::keyTintedPixels(shown), std::nullopt);
  shown.pixels[1 * 4 + 2] = packColour565(144, 20, 136);
  shown.pixels[2 * 4 + 3] = packColour565(120, 40, 200);
  shown.pixels[0 * 4 + 0] = packColour565(128, 0, 128);
  EXPECT_EQ(test::keyTintedPixels(shown), "1 pixels in (2, 1) to (2, 1)");
}

class ScreenWalkTest : public test::EditorDemoPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenWalkTest, EveryScreenAndPageShowsItsCaptionsWholeAndNoControlOverAnother) {
  const std::string layout = GetParam();
  if (layout == "1280x1024") root_.writeFile("build/game/options.txt", "VideoResolution = 1280x1024\r\nTheEndOfFile\r\n");
  const test::EmailPlayer player{gameFolder(), gameFolder() / "inbox", {}};
  // A picture of an earlier walk whose name the walk no longer gives would
  // stay in the gallery as if it were of this one.
  const std::filesystem::path gallery = std::filesystem::path(VOSTREL_GALLERY_FOLDER) / layout;
  std::error_code ignored;
  std::filesystem::remove_all(gallery, ignored);
  const test::Script walk = test::screenWalk(gallery, kDrawnOnPurpose, kTextsStillToMend);
  const test::ScriptReport run = test::runScript(player, {}, walk);
  test::expectScriptReached(run, walk.back().name);
  for (const std::string& fact : run.facts) {
    if (!fact.starts_with(test::kScreenCheckFact)) continue;
    const std::string checked = fact.substr(std::string(test::kScreenCheckFact).size() + 2);
    EXPECT_TRUE(checked.ends_with(": ")) << layout << " " << checked;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenWalkTest, ::testing::Values("1024x768", "1280x1024"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "1024x768" ? "Small" : "Large";
                         });

}  // namespace
}  // namespace vostrel::screen_walk_test
