/*
 * Checks how buttons loaded from an encoded interface definition draw themselves on the screen and
 * which drawer their look selects. The fixture paints the button pictures in known colours, writes
 * the definition to a file, starts the interface manager on it and opens panel 0. Tests then set a
 * control's state, lay a plain ground over the back buffer, present a frame and read pixels back,
 * so the colour found tells which picture row or cell was shown. Captions are located by the glyph
 * colour of the letter X. Two tests skip that path and call the drawer choice or the drawers
 * directly.
 */
#include "ui/controls/button_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "gfx/system/ready_graphics.h"
#include "ui/panel_of_places.h"
#include "support/graphics/font_fixtures.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {
namespace {

using test::kTestFont;
using test::kTextWorkPicture;

// Element ids, and the picture slots the buttons draw from (free in the text
// fixture until a test gives them a surface).
constexpr int32_t kToggle = 1;
// The id is also what places the element in panel 0 and what control() looks up.
constexpr int32_t kStrip = 2;
constexpr int32_t kPictureCaption = 3;
constexpr int32_t kCaption = 4;
constexpr int32_t kRadio = 5;
constexpr int32_t kHot = 6;
// Picture slots are numbered apart from element ids. The check box and the radio button share this
// slot, so both are tested against the same eight rows.
constexpr int32_t kTogglePicture = 1;
constexpr int32_t kStripPicture = 2;
constexpr int32_t kPictureCaptionPicture = 3;

// Controls are placed relative to the panel, so the strip placed at x 100 appears at screen x 150.
constexpr int32_t kPanelX = 50;
constexpr int32_t kPanelY = 50;
constexpr int32_t kToggleWidth = 60;
constexpr int32_t kToggleHeight = 10;
constexpr int32_t kTogglePictureWidth = 12;  // narrower than the element: the caption follows the picture
constexpr int32_t kStripWidth = 10;
constexpr int32_t kStripHeight = 6;
constexpr int32_t kStripFirstFrame = 1;
constexpr int32_t kRadioGroup = 7;
constexpr const char* kCaptionText = "XX";

// Differs from the picture colours below, so a pixel of this colour means that nothing was drawn
// there.
constexpr uint32_t kGroundRgb = 0x204020;

// Colours of the toggle's eight rows and of the picture caption button's four.
uint32_t rowRgb(int32_t row) {
  // The colours are all different, so a single pixel identifies the row. The index must lie in 0
  // to 7. Toggle rows 0 to 3 are the states at value 0, rows 4 to 7 the same states at value 1.
  constexpr uint32_t kRows[] = {0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x404040};
  return kRows[row];
}

// The strip's cell at (frame, state).
uint32_t cellRgb(int32_t column, int32_t row) {
  // Red encodes the column and green the row: cell (1, 2) gives red 120 and green 150, which is
  // 0x789620. Both stay below 256 for the three columns and four rows painted here.
  return static_cast<uint32_t>((column + 1) * 60) << 16 | static_cast<uint32_t>((row + 1) * 50) << 8 | 0x20;
}

QviElement buttonElement(int32_t id, int32_t look, int32_t width, int32_t height, int32_t picture) {
  // The look decides how the remaining button fields are read, so callers fill in
  // groupOrFirstFrame afterwards where their look needs it.
  QviElement made = makeElement(id, kElementButton, look, width, height);
  made.button.pictureSlot = picture;
  // One font for all three roles keeps the ink colour and glyph shapes the same in whichever state
  // a caption is drawn.
  made.button.font = made.button.highlightFont = made.button.disabledFont = kTestFont;
  // Refers to the only text list of the definition, so all six buttons carry the same caption,
  // even those whose look does not show it.
  made.button.captionList = 0;
  return made;
}

// Panel 0 at (kPanelX, kPanelY): one button of each look, each in its own
// column (toggle at 0, strip at 100, picture caption at 200, caption at 300),
// the radio button and the hot area below.
InterfaceDefinitionSource buttonsDefinition() {
  InterfaceDefinitionSource source;
  QviElement strip = buttonElement(kStrip, kLookPictureStrip, kStripWidth, kStripHeight, kStripPicture);
  // The same field holds the first frame for a picture strip and the group number for a radio
  // button, as set a few lines further down.
  strip.button.groupOrFirstFrame = kStripFirstFrame;
  QviElement radio = buttonElement(kRadio, kLookRadioButton, kToggleWidth, kToggleHeight, kTogglePicture);
  radio.button.groupOrFirstFrame = kRadioGroup;
  source.elements = {buttonElement(kToggle, kLookCheckBox, kToggleWidth, kToggleHeight, kTogglePicture),
                     strip,
                     buttonElement(kPictureCaption, kLookPictureCaption, 40, 16, kPictureCaptionPicture),
                     buttonElement(kCaption, kLookCaption, 40, 12, 0),
                     radio,
                     buttonElement(kHot, kLookHotArea, 40, 12, 0)};
  // Places are spaced so that the overlays do not overlap, although the wider area searched for
  // caption ink can reach into a neighbour.
  source.panels = {test::panelOfPlaces(0, {{.elementId = kToggle, .x = 0},
                                          {.elementId = kStrip, .x = 100},
                                          {.elementId = kPictureCaption, .x = 200},
                                          {.elementId = kCaption, .x = 300},
                                          {.elementId = kRadio, .x = 0, .y = 40},
                                          {.elementId = kHot, .x = 100, .y = 40}})};
  source.textLists = {{kCaptionText}};
  return source;
}

class ButtonControlsTest : public test::TextGraphicsTest {
protected:
  void SetUp() override {
    // Graphics and the test font must be running before pictures can be made, and the pictures are
    // painted before the manager opens the panel that uses them.
    ASSERT_TRUE(startWithText());
    // 12 by 80 pixels: four states for value 0 above four states for value 1, each row as high as
    // the element.
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(kTogglePicture, kTogglePictureWidth, 8 * kToggleHeight));
    for (int32_t row = 0; row < 8; ++row) {
      paintRect(kTogglePicture, {0, row * kToggleHeight, kTogglePictureWidth, kToggleHeight}, rowRgb(row));
    }
    // 30 by 24 pixels, with frames side by side and states one below the other.
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(kStripPicture, 3 * kStripWidth, 4 * kStripHeight));
    for (int32_t column = 0; column < 3; ++column) {
      for (int32_t row = 0; row < 4; ++row) {
        paintRect(kStripPicture, {column * kStripWidth, row * kStripHeight, kStripWidth, kStripHeight},
                  cellRgb(column, row));
      }
    }
    ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(kPictureCaptionPicture, 40, 4 * 16));
    for (int32_t row = 0; row < 4; ++row) paintRect(kPictureCaptionPicture, {0, row * 16, 40, 16}, rowRgb(row));
    const std::string path = writeFile("Buttons.qvi", encodeInterfaceDefinition(buttonsDefinition()));
    ASSERT_TRUE(manager_.uiInit(path.c_str(), &graphics_, nullptr));
    ASSERT_TRUE(manager_.uiOpenPanel(0, kPanelX, kPanelY, 100, nullptr));
  }

  void paintRect(int32_t picture, const PixelRect& area, uint32_t rgb) {
    graphics_.qvgsFillRectRgb(picture, area.x, area.y, area.w, area.h, static_cast<uint8_t>(rgb >> 16),
                              static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
  }

  // Pass only ids that the definition places in panel 0, because the lookup's result is
  // dereferenced at once.
  PanelControl& control(int32_t elementId) { return *manager_.uiFindControl(0, elementId, 0); }

  // Puts the ground under every overlay and presents a frame of the whole screen.
  void composeScreen() {
    // The lock is held from painting the ground until the frame is presented. Ground has to come
    // first, since the overlays are drawn over it, and the whole screen is invalidated so that the
    // visible ones are redrawn.
    const DisplayLock lock(&graphics_);
    paintRect(kBackBufferPicture, {0, 0, graphics_.qvgsGetScreenWidth(), graphics_.qvgsGetScreenHeight()},
              kGroundRgb);
    graphics_.qvgsInvalidateScreen(0);
    presentFrame();
  }

  // Kept apart from composeScreen so that a test can invalidate just part of an overlay before
  // presenting.
  void presentFrame() { graphics_.qvgsFlip(false, true, true); }

  uint16_t screenPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&graphics_);
    return pixelAt(kBackBufferPicture, x, y);
  }

  // The box of the caption's ink inside `area` of the screen; empty when none.
  PixelRect captionInk(const PixelRect& area) {
    const DisplayLock lock(&graphics_);
    return inkIn(kBackBufferPicture, area);
  }

  PixelRect inkIn(int32_t picture, const PixelRect& area) const {
    // Only pixels of exactly this colour count, which is why the caption consists of X alone.
    const uint16_t ink = pixel(test::proportionalGlyphRgb('X'));
    // The search relies on rectBounds leaving an empty box out of the union; otherwise the result
    // would stretch back to the screen's origin.
    PixelRect box{0, 0, 0, 0};
    for (int32_t y = area.y; y < area.y + area.h; ++y) {
      for (int32_t x = area.x; x < area.x + area.w; ++x) {
        if (pixelAt(picture, x, y) == ink) box = rectBounds(box, {x, y, 1, 1});
      }
    }
    return box;
  }

  // Where the caption's ink lies in a text drawn with its top-left corner at the origin.
  PixelRect inkOfTextAtOrigin() {
    // Clearing the work picture first removes ink from earlier drawing. The box returned includes
    // the glyph's own offset from the text corner, which the caption test adds to its expected
    // positions.
    fillPicture(kTextWorkPicture, pixel(kGroundRgb));
    graphics_.qvgsDrawTextLeftAt(kTestFont, kTextWorkPicture, 0, 0, kCaptionText);
    return inkIn(kTextWorkPicture, {0, 0, 40, 40});
  }

  InterfaceManager manager_;
};

// Opening a panel loads the captions but leaves the buttons in state -1 and disabled until
// something sets their state, so a composed screen shows only ground at their places.
TEST_F(ButtonControlsTest, OpenedButtonsWaitHiddenForTheirScreen) {
  for (const int32_t id : {kToggle, kStrip, kPictureCaption, kCaption, kRadio, kHot}) {
    SCOPED_TRACE(id);
    const PanelControl& button = control(id);
    EXPECT_EQ(button.state, -1);
    EXPECT_FALSE(button.enabled);
    EXPECT_EQ(button.value, 0);
    EXPECT_STREQ(button.textBuffer.data(), kCaptionText);
  }
  // The group number comes through for the radio button, while a check box, whose definition gives
  // none, reports 0.
  EXPECT_EQ(control(kRadio).group, kRadioGroup);
  EXPECT_EQ(control(kToggle).group, 0);

  composeScreen();
  const uint16_t ground = pixel(kGroundRgb);
  // These are the toggle, picture caption, caption and radio button in screen coordinates, for
  // example 50 + 200 = 250. The strip is shown as a picture overlay and the hot area has no draw
  // function, so neither is listed.
  for (const PixelRect& drawnByCallback : {PixelRect{50, 50, 60, 10}, PixelRect{250, 50, 40, 16},
                                           PixelRect{350, 50, 40, 12}, PixelRect{50, 90, 60, 10}}) {
    for (int32_t y = drawnByCallback.y; y < drawnByCallback.y + drawnByCallback.h; ++y) {
      for (int32_t x = drawnByCallback.x; x < drawnByCallback.x + drawnByCallback.w; ++x) {
        ASSERT_EQ(screenPixel(x, y), ground) << x << ", " << y;
      }
    }
  }
}

TEST_F(ButtonControlsTest, DrawerChoiceFollowsTheLook) {
  const struct {
    int32_t look;
    OverlayDrawFunction drawing;  // null: not drawn by a callback
  } cases[] = {
      {kLookRadioButton, drawControlByHandle<uiDrawToggleButton>},
      {kLookCheckBox, drawControlByHandle<uiDrawToggleButton>},
      {kLookPictureCaption, drawControlByHandle<uiDrawPictureCaptionButton>},
      {kLookCaption, drawControlByHandle<uiDrawCaptionButton>},
      {kLookHotArea, nullptr},
  };
  QviPanel panel;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.look);
    QviElement element = buttonElement(9, test.look, 40, 12, 0);
    PanelControl button;
    button.element = &element;
    // An arbitrary handle, expected back in p2, where the draw callback can find its control.
    button.drawHandle = 17;
    OverlayAttributes content;
    // Starts false so that the expectation below proves the chooser set it.
    bool transparent = false;
    ASSERT_TRUE(uiChooseButtonDrawer(panel, button, content, transparent));
    EXPECT_TRUE(transparent);
    // A hot area is accepted too and gets the drawing kind, but with a null function, so the
    // choice succeeds without anything to draw.
    EXPECT_EQ(content.kind, kOverlayDrawing);
    EXPECT_EQ(content.drawFunction, test.drawing);
    if (test.drawing != nullptr) {
      EXPECT_EQ(content.p2, 17);
    }
  }

  // The strip shows its frame's column; its row is the state's.
  QviElement strip = buttonElement(9, kLookPictureStrip, 10, 6, kStripPicture);
  // Frame 3 of a strip 10 pixels wide begins at x = 3 * 10 = 30, the value expected in p2. The
  // last two parameters repeat the cell's width and height.
  strip.button.groupOrFirstFrame = 3;
  PanelControl stripButton;
  stripButton.element = &strip;
  OverlayAttributes content;
  bool transparent = false;
  ASSERT_TRUE(uiChooseButtonDrawer(panel, stripButton, content, transparent));
  EXPECT_TRUE(transparent);
  EXPECT_EQ(content.kind, kOverlayPicture);
  EXPECT_EQ(content.p1, kStripPicture);
  EXPECT_EQ(content.p2, 30);
  EXPECT_EQ(content.p3, 0);
  EXPECT_EQ(content.p4, 10);
  EXPECT_EQ(content.p5, 6);

  // Look 6 belongs to no button, and the chooser reports that by returning false.
  QviElement unknown = buttonElement(9, 6, 10, 6, 0);
  PanelControl unknownButton;
  unknownButton.element = &unknown;
  EXPECT_FALSE(uiChooseButtonDrawer(panel, unknownButton, content, transparent));
}

TEST_F(ButtonControlsTest, StripShowsTheRowOfItsState) {
  // The states are taken out of order, so a strip that merely advanced one row per call would
  // fail. State 2 must show cell (1, 2), colour 0x789620.
  for (const int32_t state : {2, 0, 3, 1}) {
    SCOPED_TRACE(state);
    ASSERT_TRUE(manager_.uiSetControlState(0, kStrip, 0, state));
    composeScreen();
    EXPECT_EQ(screenPixel(150, 50), pixel(cellRgb(kStripFirstFrame, state)));
    // The far corner of the 10 by 6 cell; together with the near corner it shows that the cell is
    // neither shifted nor cut short.
    EXPECT_EQ(screenPixel(159, 55), pixel(cellRgb(kStripFirstFrame, state)));
  }
}

TEST_F(ButtonControlsTest, PicturesShowTheRowOfStateAndValue) {
  // The expected row is value * 4 + state: state 2 with value 1 gives row 6. The picture caption
  // button has just four rows and is tested with value 0.
  const struct {
    int32_t element;
    int32_t state;
    int32_t value;
    int32_t row;
    int32_t pictureWidth;
  } cases[] = {
      {kToggle, 0, 0, 0, kTogglePictureWidth},  {kToggle, 3, 0, 3, kTogglePictureWidth},
      {kToggle, 0, 1, 4, kTogglePictureWidth},  {kToggle, 2, 1, 6, kTogglePictureWidth},
      {kToggle, 3, 1, 7, kTogglePictureWidth},  {kRadio, 1, 1, 5, kTogglePictureWidth},
      {kPictureCaption, 2, 0, 2, 40},           {kPictureCaption, 3, 0, 3, 40},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "element " << test.element << " row " << test.row);
    PanelControl& button = control(test.element);
    // The value is written directly to the field while the button is hidden, so the state set next
    // is a change that shows the button with its new value.
    manager_.setControlState(button, kControlHidden);
    button.value = test.value;
    manager_.setControlState(button, test.state);
    composeScreen();
    const int32_t left = kPanelX + button.x;
    const int32_t top = kPanelY + button.y;
    EXPECT_EQ(screenPixel(left, top), pixel(rowRgb(test.row)));
    EXPECT_EQ(screenPixel(left + test.pictureWidth - 1, top + button.element->height - 1), pixel(rowRgb(test.row)));
    // The first pixel past the picture must be ground. For the toggle this is x 62, inside the
    // element but left of where its caption starts.
    EXPECT_EQ(screenPixel(left + test.pictureWidth, top), pixel(kGroundRgb));
    manager_.setControlState(button, kControlHidden);
  }
}

TEST_F(ButtonControlsTest, CaptionsStandWhereTheirLookPutsThem) {
  const PixelRect atOrigin = inkOfTextAtOrigin();
  ASSERT_FALSE(rectIsEmpty(atOrigin));
  const int32_t textHeight = graphics_.qvgsGetTextHeight(kTestFont, kCaptionText);
  // Centred captions sit around the middle of a 40 pixel wide button: 350 + 20 = 370. Pressing the
  // picture caption moves its text one pixel right and down, from (270, 54) to (271, 55). The
  // toggle's text starts 5 pixels after its picture, at 50 + 12 + 5 = 67.
  const struct {
    const char* name;
    int32_t element;
    int32_t state;
    int32_t centreX;  // -1: left-aligned at leftX
    int32_t leftX;
    int32_t lineTop;
  } cases[] = {
      {"caption button", kCaption, 0, 350 + 20, -1, 50},
      {"picture caption", kPictureCaption, 1, 250 + 20, -1, 50 + 16 / 4},
      {"picture caption pressed", kPictureCaption, 2, 250 + 20 + 1, -1, 50 + 16 / 4 + 1},
      {"toggle", kToggle, 0, -1, 50 + kTogglePictureWidth + 5, 50 + kToggleHeight / 2 - textHeight / 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    PanelControl& button = control(test.element);
    manager_.setControlState(button, test.state);
    composeScreen();
    const PixelRect overlay{kPanelX + button.x, kPanelY + button.y, button.element->width, button.element->height};
    // Larger than the overlay, so misplaced ink beside it is found too. For the picture caption
    // the area runs to x 370 and into the caption button at 350, which must therefore be hidden
    // again by then.
    const PixelRect ink = captionInk({overlay.x, overlay.y, 120, 30});
    ASSERT_FALSE(rectIsEmpty(ink));
    EXPECT_EQ(ink.y, test.lineTop + atOrigin.y);
    EXPECT_EQ(ink.h, atOrigin.h);
    if (test.centreX < 0) {
      EXPECT_EQ(ink.x, test.leftX + atOrigin.x);
    } else {
      // One pixel of tolerance absorbs the rounding when the text and button widths are halved.
      EXPECT_NEAR(ink.x + ink.w / 2.0, test.centreX, 1.0);
    }
    manager_.setControlState(button, kControlHidden);
  }
}

TEST_F(ButtonControlsTest, CaptionIsDrawnOnlyInThePartRepainted) {
  PanelControl& button = control(kCaption);
  manager_.setControlState(button, kControlNormal);
  composeScreen();
  const PixelRect whole = captionInk({350, 50, 40, 12});
  // Some ink must remain to the right of the cut, or a drawer that ignored the repainted part
  // would pass as well.
  ASSERT_GT(whole.w, 2);
  // Through the first glyph.
  const int32_t cut = whole.x + 2;

  {
    // Ground wipes out the old caption first, so ink found afterwards was drawn in this partial
    // repaint.
    const DisplayLock lock(&graphics_);
    paintRect(kBackBufferPicture, {350, 50, 40, 12}, kGroundRgb);
    // The part is given relative to the overlay, whose left edge is at screen x 350.
    graphics_.qvgsInvalidateOverlayPart(button.overlay, 0, 0, cut - 350, 12);
    presentFrame();
  }
  const PixelRect part = captionInk({350, 50, 40, 12});
  EXPECT_EQ(part.x, whole.x);
  EXPECT_EQ(part.x + part.w, cut);
  // Later drawing is not clipped.
  EXPECT_LE(graphics_.getDrawingState().clipRect.w, 0);
}

TEST_F(ButtonControlsTest, DrawersDrawNothingOutsideTheStatesShown) {
  const struct {
    int32_t element;
    ControlDrawer draw;
  } drawers[] = {
      {kToggle, uiDrawToggleButton},
      {kPictureCaption, uiDrawPictureCaptionButton},
      {kCaption, uiDrawCaptionButton},
  };
  for (const auto& drawer : drawers) {
    // The values just below and just above the four shown states, 0 to 3.
    for (const int32_t state : {-1, 4}) {
      SCOPED_TRACE(testing::Message() << "element " << drawer.element << " state " << state);
      PanelControl& button = control(drawer.element);
      // Set directly on the control, since the drawers are called here without the manager or a
      // frame.
      button.state = state;
      fillPicture(kTextWorkPicture, pixel(kGroundRgb));
      const auto before = graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels;
      drawer.draw(kTextWorkPicture, 0, 0, 0, 0, 100, 40, button, graphics_);
      EXPECT_EQ(graphics_.qvgsGetPictureSurface(kTextWorkPicture)->pixels, before);
    }
  }
}

}  // namespace
}  // namespace vostrel
