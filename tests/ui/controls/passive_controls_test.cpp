/*
 * Checks the controls that only display something: text labels, counters with a gauge and a
 * percentage figure, and coloured frames. The fixture builds gauge pictures and a one-panel
 * definition that holds the sample controls, then opens that panel at the screen's origin so that
 * layout positions are screen positions. Tests write a control's value or state directly, compose
 * a frame over a plain ground and compare pixels, with ground colour standing for nothing drawn.
 * The final test needs no screen and asks the choosing functions which looks they accept and
 * whether the overlay is transparent.
 */
#include "ui/controls/passive_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/system/ready_graphics.h"
#include "support/graphics/font_fixtures.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel::passive_controls_test {
namespace {

using test::kTestFont;
using test::kTextWorkPicture;

// These packed colours are what the tests look for on the screen. The gauge colours repeat the
// bytes that makeGauge fills in, and colours one and two repeat the element colours below, so
// change both places together.
constexpr uint32_t kGroundRgb = 0x304050;
constexpr uint32_t kEmptyGaugeRgb = 0x00C000;
constexpr uint32_t kFullGaugeRgb = 0xF80000;
constexpr uint32_t kColourOneRgb = 0xF8F800;
constexpr uint32_t kColourTwoRgb = 0x00C800;
constexpr QviColour kColourOne{0xF8, 0xF8, 0x00};
constexpr QviColour kColourTwo{0x00, 0xC8, 0x00};
constexpr QviColour kColourThree{0x00, 0x00, 0xC8};

// Gauge pictures, made blank at the sizes the tests need: the empty gauge in
// one half, the full one in the other, the empty half's first pixel the key.
constexpr int32_t kTallGauge = 1;     // 20 x 150, halves side by side
// Shorter than 100 pixels, so one percent comes to less than a whole pixel.
constexpr int32_t kShortGauge = 2;    // 20 x 90, halves side by side
constexpr int32_t kWideGauge = 3;     // 200 x 20, halves one above the other
// No picture is ever made in this slot, which gives a counter without its gauge.
constexpr int32_t kMissingPicture = 999;

// Element ids, each with one control of number 0 in panel 0.
enum : int32_t {
  kLabel = 1,
  kEmptyLabel,
  kTallCounter,
  kShortCounter,
  kWideCounter,
  kMissingCounter,
  kUnknownCounter,
  kDot,
  kWideDot,
  kOutline,
  kBevel,
  kFill,
  kThreeColours,
  kUnknownCustom,
};

// A control's element together with its position, which is both panel and screen position here.
struct Placed {
  QviElement element;
  int32_t x;
  int32_t y;
};

QviElement counter(int32_t id, int32_t picture, int32_t drawer, int32_t width, int32_t height, int32_t figureX,
                   int32_t figureY) {
  QviElement element = makeElement(id, kElementCounter, 0, width, height);
  // The last two numbers are the gauge's offset inside the counter. Drawer 30 grows the gauge
  // downward and 31 grows it rightward. The values are assigned by position, so their order must
  // match the struct's fields.
  element.counter = {picture, kTestFont, drawer, figureX, figureY, 2, 4};
  return element;
}

QviElement frame(int32_t id, int32_t look, int32_t width, int32_t height) {
  QviElement element = makeElement(id, kElementFrame, look, width, height);
  // All three colours are given whatever the look, so a frame that picks the wrong one shows up in
  // the pixels.
  element.frame.colours = {kColourOne, kColourTwo, kColourThree};
  return element;
}

QviElement label(int32_t id, int32_t look, int32_t textList) {
  QviElement element = makeElement(id, kElementTextLabel, look, 60, 14);
  // A list of -1 gives the label no text; 0 is the single list in the definition.
  element.textLabel = {textList, 0, kTestFont};
  return element;
}

// Every control at its place on the screen, the panel opened at the origin.
std::vector<Placed> panelLayout() {
  // The tests repeat these positions as plain numbers, so moving a control here means updating
  // their pixel coordinates as well. The gaps keep neighbouring overlays apart.
  return {
      {label(kLabel, 12, 0), 10, 200},
      {label(kEmptyLabel, 13, -1), 100, 200},
      // Gauges stand at (2, 4) of their counter; figures at (30, 0) or below the wide gauge.
      {counter(kTallCounter, kTallGauge, 30, 60, 160, 30, 0), 100, 10},
      {counter(kShortCounter, kShortGauge, 30, 60, 100, 30, 0), 200, 10},
      {counter(kWideCounter, kWideGauge, 31, 220, 50, 0, 24), 300, 10},
      {counter(kMissingCounter, kMissingPicture, 30, 60, 40, 30, 0), 550, 10},
      {counter(kUnknownCounter, kTallGauge, 32, 60, 160, 30, 0), 650, 10},
      {frame(kDot, 17, 1, 1), 10, 300},
      {frame(kWideDot, 17, 2, 1), 20, 300},
      {frame(kOutline, 18, 10, 6), 40, 300},
      {frame(kBevel, 20, 10, 6), 60, 300},
      {frame(kFill, 19, 4, 3), 80, 300},
      {frame(kThreeColours, 21, 4, 20), 100, 300},
      {makeElement(kUnknownCustom, kElementCustom, 24, 10, 10), 300, 300},
  };
}

InterfaceDefinitionSource panelDefinition() {
  InterfaceDefinitionSource source;
  QviPanel panel;
  for (const Placed& placed : panelLayout()) {
    source.elements.push_back(placed.element);
    // The control's number is left at its default, which must be the 0 that the fixture's lookup
    // asks for.
    PanelControl control;
    control.elementId = placed.element.id;
    control.x = placed.x;
    control.y = placed.y;
    panel.controls.push_back(control);
  }
  // The count is stored separately from the vector and has to agree with it when the definition is
  // encoded.
  panel.controlCount = static_cast<int32_t>(panel.controls.size());
  source.panels = {panel};
  source.textLists = {{"Ai"}};
  return source;
}

class PassiveControlsTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    // Graphics come first, then the gauges, then the manager that opens the panel showing them.
    ASSERT_TRUE(startWithText());
    makeGauge(kTallGauge, 20, 150);
    makeGauge(kShortGauge, 20, 90);
    makeGauge(kWideGauge, 200, 20);
    const std::string file = writeFile("Passive.qvi", encodeInterfaceDefinition(panelDefinition()));
    ASSERT_TRUE(manager_.uiInit(file.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiOpenPanel(0, 0, 0, 100, nullptr));
  }

  void makeGauge(int32_t picture, int32_t width, int32_t height) {
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(picture, width, height));
    // The shape decides the split: 20 by 150 gives two halves of 10 by 150 side by side, while 200
    // by 20 gives two of 200 by 10, one above the other.
    const bool sideBySide = width < height;
    const int32_t halfW = sideBySide ? width / 2 : width;
    const int32_t halfH = sideBySide ? height : height / 2;
    graphics_.qvgsFillRectRgb(picture, 0, 0, halfW, halfH, 0x00, 0xC0, 0x00);
    // The full half starts at (10, 0) in the tall gauge and at (0, 10) in the wide one, as one of
    // the two differences is zero.
    graphics_.qvgsFillRectRgb(picture, width - halfW, height - halfH, halfW, halfH, 0xF8, 0x00, 0x00);
    // Must follow the fill of the empty half, which would otherwise paint over the key pixel.
    graphics_.qvgsFillRectRgb(picture, 0, 0, 1, 1, 0xFF, 0x00, 0xFF);
  }

  PanelControl& control(int32_t elementId) { return *manager_.uiFindControl(0, elementId, 0); }

  // Ground over the whole screen, then a frame that draws the overlays over
  // the area repainted (all of it unless one is given).
  void composeScreen(const PixelRect* repainted = nullptr) {
    DisplayLock lock(&graphics_);
    // The ground covers the whole screen even when only a part is repainted, so whatever appears
    // outside that part was drawn there wrongly.
    fillPicture(kBackBufferPicture, pixel(kGroundRgb));
    if (repainted == nullptr) {
      graphics_.qvgsInvalidateScreen(0);
    } else {
      graphics_.qvgsInvalidateRect(repainted->x, repainted->y, repainted->w, repainted->h);
    }
    graphics_.qvgsFlip(false, true, false);
  }

  uint16_t screenPixel(int32_t x, int32_t y) {
    DisplayLock lock(&graphics_);
    return pixelAt(kBackBufferPicture, x, y);
  }

  // The screen at (x, y) shows `text` as font 1 draws it on the ground, and nothing else.
  void expectText(const char* text, int32_t x, int32_t y) {
    // The reference is drawn by the same font routine on the same ground, so the comparison tests
    // place and content without knowing the glyph shapes.
    fillPicture(kTextWorkPicture, pixel(kGroundRgb));
    ASSERT_TRUE(graphics_.qvgsDrawTextLeftAt(kTestFont, kTextWorkPicture, 0, 0, text));
    int32_t inked = 0;
    for (int32_t row = 0; row < 14; ++row) {
      for (int32_t column = 0; column < 24; ++column) {
        const uint16_t expected = pixelAt(kTextWorkPicture, column, row);
        // Counts the reference's ink. Without this check, a text that drew nothing would match
        // empty ground and pass.
        inked += expected != pixel(kGroundRgb) ? 1 : 0;
        ASSERT_EQ(screenPixel(x + column, y + row), expected) << text << " at " << column << ", " << row;
      }
    }
    EXPECT_GT(inked, 0) << text;
  }

  void expectGround(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) {
        // Stops at the first pixel that differs and names its position.
        ASSERT_EQ(screenPixel(column, row), pixel(kGroundRgb)) << column << ", " << row;
      }
    }
  }

  InterfaceManager manager_;
};

TEST_F(PassiveControlsTest, CounterOpensWithEmptyGaugeAndZeroFigure) {
  const PanelControl& tall = control(kTallCounter);
  // A counter is in state 0 as soon as the panel opens, so it shows without anyone setting a
  // state.
  EXPECT_EQ(tall.value, 0);
  EXPECT_EQ(tall.state, 0);
  EXPECT_FALSE(tall.enabled);
  composeScreen();
  // The gauge at (102, 14): the key pixel shows the ground, the rest the empty half.
  EXPECT_EQ(screenPixel(102, 14), pixel(kGroundRgb));
  EXPECT_EQ(screenPixel(103, 14), pixel(kEmptyGaugeRgb));
  // The far corner of the empty half: 102 + 9 and 14 + 149.
  EXPECT_EQ(screenPixel(111, 163), pixel(kEmptyGaugeRgb));
  // One pixel right of the 10 pixel wide half. Ground here proves that the picture's full half is
  // not shown beside it.
  EXPECT_EQ(screenPixel(112, 14), pixel(kGroundRgb));
  // The figure stands at the counter's corner plus (30, 0).
  expectText("0%", 130, 10);
}

TEST_F(PassiveControlsTest, GaugeFillsWholePixelsPerPercent) {
  // At 50 the tall gauge fills 50 rows, 14 to 63, so row 64 is the first empty one. At 25 the wide
  // gauge fills 2 * 25 = 50 columns, 302 to 351, so 352 is empty.
  const struct {
    const char* name;
    int32_t elementId;
    int32_t value;
    int32_t gaugeX;                    // the gauge's corner, at y 14
    int32_t lastFullX, lastFullY;      // the filled part's far corner
    int32_t firstEmptyX, firstEmptyY;  // just past it, along the growth
    const char* figure;
    int32_t figureX, figureY;
  } cases[] = {
      // 150 / 100 = 1 row per percent, growing downward.
      {"tall at 50", kTallCounter, 50, 102, 111, 63, 111, 64, "50%", 130, 10},
      // 200 / 100 = 2 columns per percent, growing rightward.
      {"wide at 25", kWideCounter, 25, 302, 351, 23, 352, 23, "25%", 300, 34},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Writing the field is enough, because the whole screen is redrawn next and the drawer reads
    // the value then.
    control(test.elementId).value = test.value;
    composeScreen();
    EXPECT_EQ(screenPixel(test.lastFullX, test.lastFullY), pixel(kFullGaugeRgb));
    EXPECT_EQ(screenPixel(test.firstEmptyX, test.firstEmptyY), pixel(kEmptyGaugeRgb));
    // The full part covers the empty one from the gauge's corner on.
    EXPECT_EQ(screenPixel(test.gaugeX, 14), pixel(kFullGaugeRgb));
    expectText(test.figure, test.figureX, test.figureY);
  }
}

TEST_F(PassiveControlsTest, GaugeUnderOneHundredPixelsNeverFills) {
  // Whole pixels per percent are found by integer division: 90 / 100 is 0, so even a value of 100
  // fills 0 rows.
  for (const int32_t value : {1, 50, 100}) {
    SCOPED_TRACE(value);
    control(kShortCounter).value = value;
    composeScreen();
    // Near the top, in the middle and on the last row of the gauge, which ends at 14 + 89 = 103.
    for (const int32_t row : {15, 58, 103}) EXPECT_EQ(screenPixel(207, row), pixel(kEmptyGaugeRgb)) << row;
  }
  // The figure does not depend on the gauge's size and still shows the last value set in the loop.
  expectText("100%", 230, 10);
}

TEST_F(PassiveControlsTest, CounterDrawsOnlyWhenNormalOrDisabled) {
  const struct {
    int32_t state;
    bool drawn;
  } cases[] = {{-1, false}, {0, true}, {1, false}, {2, false}, {3, true}};
  // State 0 is normal and 3 disabled; the hidden state -1 and the two states between them draw
  // neither gauge nor figure.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    control(kTallCounter).state = test.state;
    composeScreen();
    EXPECT_EQ(screenPixel(105, 100), pixel(test.drawn ? kEmptyGaugeRgb : kGroundRgb));
    if (test.drawn) {
      expectText("0%", 130, 10);
    } else {
      // Covers the counter's full 60 by 160 overlay, so a figure drawn without its gauge would be
      // caught too.
      expectGround(100, 10, 60, 160);
    }
  }
}

TEST_F(PassiveControlsTest, CounterWithoutItsPictureDrawsOnlyTheFigure) {
  composeScreen();
  // The 30 columns left of the figure, where the gauge would otherwise stand.
  expectGround(550, 10, 30, 40);
  expectText("0%", 580, 10);
}

TEST_F(PassiveControlsTest, WhatNoDrawerTakesShowsNothing) {
  composeScreen();
  // Four ways to show nothing: drawer 32 is neither 30 nor 31, the label has no text list, look 17
  // takes a single pixel only, and the custom look has no drawer.
  const struct {
    const char* name;
    int32_t x, y, w, h;
  } cases[] = {
      {"counter of an unknown drawer", 650, 10, 60, 160},
      {"label with no text", 100, 200, 60, 14},
      {"look 17 wider than a pixel", 20, 300, 2, 1},
      {"custom look 24", 300, 300, 10, 10},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    expectGround(test.x, test.y, test.w, test.h);
  }
  // The buffer still holds a terminating zero, so it can be read as an empty string.
  EXPECT_EQ(control(kEmptyLabel).textBuffer.at(0), '\0');
}

TEST_F(PassiveControlsTest, LabelShowsItsTextInItsFont) {
  composeScreen();
  expectText("Ai", 10, 200);
}

TEST_F(PassiveControlsTest, FramesDrawTheirColours) {
  composeScreen();
  // The three-colour frame is 20 rows high and blends in two halves. Row 10 is exactly colour two;
  // row 19 is nine tenths further on, so green falls from 200 to 20 and blue rises to 180, which
  // gives 0x0014B4.
  const struct {
    const char* name;
    int32_t x, y;
    uint32_t rgb;
  } cases[] = {
      {"dot", 10, 300, kColourOneRgb},
      {"beside the dot", 11, 300, kGroundRgb},
      {"outline top left", 40, 300, kColourOneRgb},
      {"outline bottom right", 49, 305, kColourOneRgb},
      {"outline left", 40, 303, kColourOneRgb},
      {"outline inside", 45, 303, kGroundRgb},
      {"bevel top", 65, 300, kColourOneRgb},
      {"bevel left", 60, 303, kColourOneRgb},
      {"bevel right", 69, 303, kColourTwoRgb},
      {"bevel bottom", 65, 305, kColourTwoRgb},
      {"bevel inside", 65, 303, kGroundRgb},
      {"fill corner", 80, 300, kColourOneRgb},
      {"fill far corner", 83, 302, kColourOneRgb},
      {"past the fill", 84, 300, kGroundRgb},
      {"three colours at the top", 100, 300, kColourOneRgb},
      {"three colours halfway", 101, 310, kColourTwoRgb},
      // Nine tenths of the way from colour 2 to colour 3.
      {"three colours at the bottom", 103, 319, 0x0014B4},
  };
  // The expected colour is converted to the 16-bit screen format first, so both sides lose the
  // same precision.
  for (const auto& test : cases) EXPECT_EQ(screenPixel(test.x, test.y), pixel(test.rgb)) << test.name;
}

TEST_F(PassiveControlsTest, DrawersKeepToThePartBeingRepainted) {
  // Each sample pixel lies within the control's first four columns, such as x 103 for the counter
  // that starts at 100.
  const struct {
    const char* name;
    int32_t x, y, w, h;          // the control's overlay
    int32_t inkedX, inkedY;      // a pixel that its left 4 columns draw
  } cases[] = {
      {"label", 10, 200, 60, 14, 10, 205},
      {"counter", 100, 10, 60, 160, 103, 100},
      {"outline", 40, 300, 10, 6, 40, 303},
      {"bevel", 60, 300, 10, 6, 60, 303},
  };
  composeScreen();  // the opening's own repaint out of the way
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const PixelRect leftColumns{test.x, test.y, 4, test.h};
    composeScreen(&leftColumns);
    // Drawing must still happen inside the repainted part; otherwise a drawer that skipped partial
    // repaints would pass.
    EXPECT_NE(screenPixel(test.inkedX, test.inkedY), pixel(kGroundRgb));
    expectGround(test.x + 4, test.y, test.w - 4, test.h);
  }
  // No clip is left behind for later drawing.
  DisplayLock lock(&graphics_);
  // Fills the whole screen and samples a point far from the controls, which a clip left at one of
  // them would keep from being painted.
  graphics_.qvgsFillRectRgb(kBackBufferPicture, 0, 0, 1024, 768, 0x10, 0x20, 0x30);
  EXPECT_EQ(pixelAt(kBackBufferPicture, 1000, 700), pixel(0x102030));
}

TEST(PassiveDrawerChoiceTest, ChoosesTransparencyByLook) {
  // Looks that leave ground visible within their box, such as text, gauges, outline and bevel, are
  // transparent; those that cover it, such as fill and three colours, are not. Look 17 is taken at
  // 1 by 1 and at 0 by 0 but refused once a side reaches 2.
  const struct {
    const char* name;
    int32_t kind, look, drawer, width, height;
    bool chosen, transparent;
  } cases[] = {
      {"label look 12", kElementTextLabel, 12, 0, 60, 14, true, true},
      {"label look 13", kElementTextLabel, 13, 0, 60, 14, true, true},
      {"label look 14", kElementTextLabel, 14, 0, 60, 14, false, false},
      {"vertical counter", kElementCounter, 0, 30, 60, 14, true, true},
      {"horizontal counter", kElementCounter, 0, 31, 60, 14, true, true},
      {"counter drawer 29", kElementCounter, 0, 29, 60, 14, false, false},
      {"dot", kElementFrame, 17, 0, 1, 1, true, false},
      {"empty dot", kElementFrame, 17, 0, 0, 0, true, false},
      {"dot two pixels high", kElementFrame, 17, 0, 1, 2, false, false},
      {"outline", kElementFrame, 18, 0, 9, 9, true, true},
      {"fill", kElementFrame, 19, 0, 9, 9, true, false},
      {"bevel", kElementFrame, 20, 0, 9, 9, true, true},
      {"three colours", kElementFrame, 21, 0, 9, 9, true, false},
      {"frame look 22", kElementFrame, 22, 0, 9, 9, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QviElement element = makeElement(1, test.kind, test.look, test.width, test.height);
    // Set for all kinds of element, though only the counter rows give a drawer other than 0.
    element.counter.drawer = test.drawer;
    QviPanel panel;
    PanelControl control;
    control.element = &element;
    // Each kind has its own choosing function with the same signature, so one loop can test all
    // three; a kind that is neither label nor counter goes to the frame one.
    const DrawerChoice choose = test.kind == kElementTextLabel ? uiChooseTextLabelDrawer
                                : test.kind == kElementCounter ? uiChooseCounterDrawer
                                                               : uiChooseFrameDrawer;
    OverlayAttributes content;
    // Starts false, and in the refused rows it must still be false after the call.
    bool transparent = false;
    EXPECT_EQ(choose(panel, control, content, transparent), test.chosen);
    EXPECT_EQ(transparent, test.transparent);
  }
}

}  // namespace
}  // namespace vostrel::passive_controls_test
