#include "ui/screen/screen_controls/control_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/colour_packing.h"
#include "gfx/presentation/dirty_areas/dirty_rects.h"
#include "gfx/system/ready_graphics.h"
#include "kit/picture_files.h"
#include "rules/map/display_switches.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "support/games/test_screen.h"
#include "ui/control_table/control_layout.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test::control_drawing_test {
namespace {

constexpr int32_t kBackground = 11;
constexpr int32_t kWork = 12;
constexpr int32_t kFrames = 14;
constexpr int32_t kButtons = 33;

constexpr uint32_t kBackgroundRgb = 0x305070;
// What the work picture held before a control was drawn.
constexpr uint32_t kEarlierRgb = 0x703050;

// The button picture: one 30 x 20 button at cell (10, 5) with its four looks
// a pixel apart on black, and a marker cell at x 468 that is colour key but
// for a small square.
constexpr int16_t kCellX = 10;
constexpr int16_t kCellY = 5;
constexpr int16_t kButtonW = 30;
constexpr int16_t kButtonH = 20;
constexpr std::array<uint32_t, 4> kLookRgb = {0x2050D0, 0xF0C000, 0x00C000, 0x909090};
constexpr uint32_t kMarkerRgb = 0xE0A040;
constexpr int32_t kMarkerDx = 10;
constexpr int32_t kMarkerDy = 8;
constexpr int32_t kMarkerSide = 4;

// The frames picture, laid out as the program's: columns at x 1, 228, 540 and
// 852, rows 44 high at y 1 + 45 k, colour key between them. Every row of every
// column has a colour of its own; the overlay row is colour key but for a
// rim along its top.
constexpr std::array<int32_t, 4> kFrameColumnX = {1, 228, 540, 852};
constexpr std::array<int32_t, 4> kFrameColumnW = {226, 311, 311, 166};
constexpr int32_t kOverlayRimRows = 3;

uint32_t frameRgb(int32_t column, int32_t row) {
  return static_cast<uint32_t>(40 + 50 * column) << 16 | static_cast<uint32_t>(20 + 30 * row) << 8 | 200u;
}

kit::BmpImage solidPicture(int32_t width, int32_t height, uint32_t rgb) {
  kit::BmpImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), rgb);
  return image;
}

void paint(kit::BmpImage& image, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb) {
  for (int32_t row = y; row < y + h; ++row) {
    for (int32_t column = x; column < x + w; ++column) {
      image.pixels[static_cast<size_t>(row * image.width + column)] = rgb;
    }
  }
}

kit::BmpImage framePicture() {
  kit::BmpImage image = solidPicture(1018, 270, kMagentaRgb);
  for (int32_t column = 0; column < 4; ++column) {
    for (int32_t row = 0; row < 6; ++row) {
      const int32_t y = 1 + 45 * row;
      const int32_t h = row == 4 ? kOverlayRimRows : 44;
      paint(image, kFrameColumnX[column], y, kFrameColumnW[column], h, frameRgb(column, row));
    }
  }
  return image;
}

kit::BmpImage buttonPicture() {
  kit::BmpImage image = solidPicture(520, 100, kMagentaRgb);
  for (int32_t look = 0; look < 4; ++look) {
    const int32_t y = kCellY + look * (kButtonH + 1);
    paint(image, kCellX, y - 1, kButtonW, 1, kBlackRgb);
    paint(image, kCellX, y, kButtonW, kButtonH, kLookRgb[look]);
    paint(image, 468 + kMarkerDx, y + kMarkerDy, kMarkerSide, kMarkerSide, kMarkerRgb);
  }
  return image;
}

// The screen pictures, the frames (14), the bitmap fonts (15) and a button
// picture (33), with a screen made current by hand so that single controls
// can be drawn.
class ControlDrawingTest : public GraphicsTest {
protected:
  void SetUp() override {
    std::vector<PictureDefinition> pictures;
    for (int32_t picture = 1; picture <= kButtons; ++picture) pictures.push_back(blankPicture(16, 16));
    pictures[kBackground - 1] = blankPicture(1024, 768);
    pictures[kWork - 1] = blankPicture(1024, 768);
    pictures[kFrames - 1] = kit::pictureEntry(kPictureArchive, "Frames.bmp", 2, false, true);
    pictures[kFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    pictures[kButtons - 1] = kit::pictureEntry(kPictureArchive, "Buttons.bmp", 2, false, true);
    ASSERT_TRUE(start(pictures,
                      {{"Frames.bmp", kit::encodeBmp(framePicture())},
                       {"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())},
                       {"Buttons.bmp", kit::encodeBmp(buttonPicture())}},
                      20'000'000));
    for (const int32_t picture : {kBackground, kWork, kFrames, kFontPicture, kButtons}) {
      ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
    }
    ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(kFontPicture));
    initUiColours();
    clearDisplaySwitches();
    textEntryState() = TextEntryState{};
    fill(kBackground, kBackgroundRgb);
    fill(kWork, kEarlierRgb);
    screenState() = ScreenState{};
    screenState().active = 1;
    screenState().buttonPicture = kButtons;
  }

  void TearDown() override {
    screenState() = ScreenState{};
    textEntryState() = TextEntryState{};
    clearDisplaySwitches();
  }

  void fill(int32_t picture, uint32_t rgb) {
    const DisplayLock lock(&graphics_);
    graphics_.qvgsFillRect(picture, pixel(rgb), -1, -1, -1, -1, 0);
  }

  // Draws the control in the state with the flags over the earlier picture.
  void drawAfresh(ControlRecord& control, int16_t state, uint16_t flags) {
    fill(kWork, kEarlierRgb);
    control.requestedState = state;
    control.flags = flags;
    drawControl(control, true);
  }

  uint16_t workPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&graphics_);
    return pixelAt(kWork, x, y);
  }

  // What a copy of `rgb` blended at `level` over `underRgb` gives, made on a
  // corner of the work picture that the tests leave alone.
  uint16_t blended(uint32_t rgb, uint32_t underRgb, int32_t level) {
    const DisplayLock lock(&graphics_);
    graphics_.qvgsFillRect(kWork, pixel(underRgb), 1000, 700, 4, 4, 0);
    graphics_.qvgsFillRect(kBackground, pixel(rgb), 1000, 700, 4, 4, 0);
    graphics_.qvgsBlendBlit(kBackground, 1000, 700, 4, 4, kWork, 1000, 700, 1, level);
    return pixelAt(kWork, 1001, 701);
  }

  // The pixel that shows a text's face colour: the first glyph's column 0,
  // row 2 (see the font fixture) of a text written at (x, y).
  uint16_t textFaceAt(int32_t x, int32_t y) { return workPixel(x, y + 2); }

  int16_t textWidth(const char* text) const {
    int16_t width = 0;
    int16_t height = 0;
    graphics_.qvgsMeasureBitmapText(text, 0, &width, &height);
    return width;
  }

  static ControlRecord pictureButton(int16_t x, int16_t y) {
    return {.kind = kControlPictureButton, .id = 50, .x = x, .y = y, .w = kButtonW, .h = kButtonH,
            .cellX = kCellX, .cellY = kCellY};
  }

  static ControlRecord captionedButton(char* caption) {
    return {.kind = kControlCaptionedButton, .id = 51, .x = 300, .y = 200, .w = 226, .h = 44, .cellX = 1,
            .cellY = 1, .caption = caption};
  }

  static ControlRecord optionButton() {
    return {.kind = kControlOptionButton, .id = 328, .x = 300, .y = 400, .w = 311, .h = 44, .cellX = 228,
            .cellY = 1};
  }
};

struct LookCase {
  const char* name;
  int16_t state;
  uint16_t flags;
  size_t look;      // which of the stacked looks (or frame rows) is shown
  uint32_t textRgb;  // the text colour of the look; normal is the entry fields'
};

const LookCase kLookCases[] = {
    {"normal", kControlStateNormal, 0, 0, 0x808080},
    {"hover", kControlStateNormal, kControlHover, 1, 0x00C000},
    {"armed", kControlStateNormal, kControlHover | kControlArmed, 2, 0x00FF00},
    {"selected", kControlStateSelected, 0, 2, 0x00FF00},
    {"disabled", kControlStateDisabled, kControlHover | kControlArmed, 3, 0x808080},
};

TEST_F(ControlDrawingTest, PictureButtonTakesEachLookFromItsRowOfTheStack) {
  for (const LookCase& look : kLookCases) {
    SCOPED_TRACE(look.name);
    ControlRecord button = pictureButton(100, 100);
    drawAfresh(button, look.state, look.flags);
    // Both corners: a look taken one row off would show the black line between looks.
    EXPECT_EQ(workPixel(100, 100), pixel(kLookRgb[look.look]));
    EXPECT_EQ(workPixel(100 + 29, 100 + 19), pixel(kLookRgb[look.look]));
    EXPECT_EQ(workPixel(100 + 30, 100 + 20), pixel(kEarlierRgb));
    EXPECT_EQ(button.drawnState, look.state);
  }
}

TEST_F(ControlDrawingTest, PictureButtonVariants) {
  const struct {
    const char* name;
    int16_t state;
    uint16_t flags;
    uint32_t corner;  // the button's top-left pixel
    uint32_t marker;  // where the marker cell has its square
  } cases[] = {
      {"marked: the marker cell over the look", 0, kControlMarked, kLookRgb[0], kMarkerRgb},
      {"marked and hovered: the marker of the hover row", 0, kControlMarked | kControlHover, kLookRgb[1], kMarkerRgb},
      {"hidden: erased", kControlStateHidden, 0, kMagentaRgb, kMagentaRgb},
      {"hidden keeping its area", kControlStateHidden, kControlKeepArea, kEarlierRgb, kEarlierRgb},
  };
  for (const auto& variant : cases) {
    SCOPED_TRACE(variant.name);
    ControlRecord button = pictureButton(100, 100);
    drawAfresh(button, variant.state, variant.flags);
    EXPECT_EQ(workPixel(100, 100), pixel(variant.corner));
    EXPECT_EQ(workPixel(100 + kMarkerDx + 1, 100 + kMarkerDy + 1), pixel(variant.marker));
  }
}

TEST_F(ControlDrawingTest, DimmedPictureButtonIsBlendedAtLevelSix) {
  ControlRecord button = pictureButton(100, 100);
  button.flags = kControlDimmed | kControlMarked;
  drawControl(button, true);
  const uint16_t expected = blended(kLookRgb[0], kEarlierRgb, 6);
  EXPECT_NE(expected, pixel(kLookRgb[0]));
  EXPECT_EQ(workPixel(100, 100), expected);
  // A dimmed button shows no marker.
  EXPECT_EQ(workPixel(100 + kMarkerDx + 1, 100 + kMarkerDy + 1), expected);
}

TEST_F(ControlDrawingTest, ControlWithoutSizeIsNeverDrawn) {
  ControlRecord table[] = {pictureButton(100, 100), {.kind = kControlTableEnd}};
  table[0].w = 0;
  table[0].requestedState = kControlStateDisabled;
  screenState().table = table;
  drawScreenControls(1);
  drawControl(table[0], true);
  EXPECT_EQ(table[0].w, 0);
  EXPECT_EQ(table[0].drawnState, kControlStateNormal);
  EXPECT_EQ(workPixel(100, 100), pixel(kEarlierRgb));
}

TEST_F(ControlDrawingTest, MeasuringSizesFieldsInCapitalMs) {
  char caption[] = "Static";
  PopupMenuItem items[] = {{.type = kPopupText, .id = 1, .text = "Ab"},
                           {.type = kPopupText, .id = 2, .text = "Abcdef"},
                           {}};
  const struct {
    const char* name;
    ControlRecord control;
    std::string widthOf;  // the text whose width the control takes; empty for none
  } cases[] = {
      {"number entry up to 255", {.kind = kControlNumberEntry, .maximum = 255}, "MMM"},
      {"number entry up to 5", {.kind = kControlNumberEntry, .maximum = 5}, "MMM"},
      {"number entry up to 1000", {.kind = kControlNumberEntry, .maximum = 1000}, "MMMM"},
      {"number entry up to 32000", {.kind = kControlNumberEntry, .maximum = 32000}, "MMMMM"},
      {"text entry", {.kind = kControlTextEntry, .maxLength = 20}, std::string(20, 'M')},
      {"list field", {.kind = kControlPopupList, .items = items}, "MMMMMM"},
      {"list field without items", {.kind = kControlFixedPopupList}, ""},
      {"picture button", {.kind = kControlPictureButton, .maxLength = 20}, ""},
  };
  int16_t mHeight = 0;
  graphics_.qvgsMeasureBitmapText("M", 0, nullptr, &mHeight);
  for (const auto& measured : cases) {
    SCOPED_TRACE(measured.name);
    ControlRecord control = measured.control;
    control.w = 77;
    control.h = 5;
    measureControl(control);
    EXPECT_EQ(control.w, measured.widthOf.empty() ? 0 : textWidth(measured.widthOf.c_str()));
    if (!measured.widthOf.empty()) {
      EXPECT_EQ(control.h, mHeight);
    }
  }

  ControlRecord text{.kind = kControlStaticText, .caption = caption};
  measureControl(text);
  EXPECT_EQ(text.w, textWidth("Static") + 28);
  EXPECT_EQ(text.h, 30);

  screenState().active = 0;
  ControlRecord closed{.kind = kControlNumberEntry, .w = 77, .maximum = 255};
  measureControl(closed);
  EXPECT_EQ(closed.w, 77);
}

TEST_F(ControlDrawingTest, EntryFieldsAreBoxedInTheirKindsColours) {
  uint8_t value = 1;
  PopupMenuItem items[] = {{.type = kPopupText, .id = 1, .text = "Ab"}, {}};
  char text[] = "Ab";
  const struct {
    const char* name;
    int16_t kind;
    uint32_t frameRgb;
  } cases[] = {
      {"text entry", kControlTextEntry, 0xFF4040},
      {"number entry", kControlNumberEntry, 0x4040FF},
      {"list field", kControlPopupList, 0x00FFFF},
      {"fixed list field", kControlFixedPopupList, 0x00FFFF},
  };
  for (const auto& field : cases) {
    SCOPED_TRACE(field.name);
    fill(kWork, kEarlierRgb);
    ControlRecord control{.kind = field.kind, .x = 100, .y = 100, .w = 80, .h = 16, .caption = text,
                          .value = &value, .items = items};
    drawControl(control, true);
    EXPECT_EQ(workPixel(100, 100), pixel(field.frameRgb));
    EXPECT_EQ(workPixel(100 + 80 + 7, 100 + 16 + 7), pixel(field.frameRgb));
    // The black outline lies one pixel right of and below the box.
    EXPECT_EQ(workPixel(100 + 80 + 8, 100 + 16 + 8), pixel(kBlackRgb));
    EXPECT_EQ(workPixel(100 + 50, 100 + 10), pixel(kEarlierRgb));
  }
}

TEST_F(ControlDrawingTest, EntryFieldTextColourFollowsItsLook) {
  char text[] = "Ab";
  for (const LookCase& look : kLookCases) {
    SCOPED_TRACE(look.name);
    ControlRecord control{.kind = kControlTextEntry, .x = 100, .y = 100, .w = 80, .h = 16, .caption = text};
    drawAfresh(control, look.state, look.flags);
    EXPECT_EQ(textFaceAt(104, 104), pixel(look.textRgb));
  }
}

// The box is 8 pixels wider than the field, and its text area as wide as the
// field from 4 in. A number stands right-aligned 2 pixels short of the text
// area's right, clear of the box's side that its black edge and shadow
// touched when flush with it ("100" filled its box to a pixel there), and
// nearer only as far as a value as wide as the field needs.
TEST_F(ControlDrawingTest, NumberEntryIsRightAlignedClearOfItsBoxsRightSide) {
  uint8_t value = 42;
  const int16_t valueWidth = textWidth("42");
  const struct {
    int16_t w;
    int32_t right;  // from the field's x
  } cases[] = {{80, 80 + 4 - 2},
               {static_cast<int16_t>(valueWidth + 2), valueWidth + 2 + 4 - 2},
               {static_cast<int16_t>(valueWidth + 1), valueWidth + 1 + 4 - 1},
               {valueWidth, valueWidth + 4}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.w);
    ControlRecord control{.kind = kControlNumberEntry, .x = 100, .y = 100, .w = given.w, .h = 16, .value = &value,
                          .maximum = 99};
    fill(kWork, kEarlierRgb);
    drawControl(control, true);
    EXPECT_EQ(textFaceAt(100 + given.right - valueWidth, 104), pixel(0x808080));
    EXPECT_EQ(textFaceAt(100 + given.right - valueWidth - 1, 104), pixel(kEarlierRgb));
  }
}

// A caption stands 36 pixels into its frame; one that would then stand
// nearer the rim (the frame's last column) than the marker (ending 25 in)
// stands midway between them, its edge reaching a pixel past its width, down
// to 4 pixels clear of each, before it takes the smaller caption font, as the
// 166-wide buttons always do.
TEST_F(ControlDrawingTest, ACaptionTooWideForItsFrameTakesTheSmallerFont) {
  char caption[] = "Setup";
  const int16_t fits = static_cast<int16_t>(26 + 4 + textWidth("Setup") + 1 + 4 + 1);
  const struct {
    int16_t w;
    int32_t font;
    int32_t dx;
  } cases[] = {{static_cast<int16_t>(fits + 20), 0, 36},
               {static_cast<int16_t>(fits + 8), 0, 34},
               {static_cast<int16_t>(fits + 3), 0, 31},
               {fits, 0, 30},
               {static_cast<int16_t>(fits - 1), 4, 36},
               {166, 4, 36}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.w);
    const ControlRecord control{.kind = kControlCaptionedButton, .w = given.w, .h = 44, .caption = caption};
    EXPECT_EQ(captionedButtonFont(graphics_, control), given.font);
    EXPECT_EQ(captionedButtonCaptionDx(graphics_, control), given.dx);
  }
}

// The game-start screen's longest captions on its 226-wide buttons read in
// the large font and stand as clear of the marker (its last pixel 25 in) as
// of the rim (pixel 225), at least 4 each side, the caption's edge a pixel
// past its width, where "Start HotSeat Game" touched the rim and "Setup Hot
// Seat Game" shrank to the small font.
TEST_F(ControlDrawingTest, LongRightColumnCaptionsReadLargeAndStandClearOfMarkerAndRimAlike) {
  for (const char* text : {"Start HotSeat Game", "Setup Hot Seat Game", "Start Bidding Game", "Start Secure Game"}) {
    SCOPED_TRACE(text);
    std::string caption = text;
    const ControlRecord control{.kind = kControlCaptionedButton, .w = 226, .h = 44, .caption = caption.data()};
    EXPECT_EQ(captionedButtonFont(graphics_, control), 0);
    const int32_t dx = captionedButtonCaptionDx(graphics_, control);
    const int32_t besideTheMarker = dx - 26;
    const int32_t besideTheRim = 225 - (dx + textWidth(text) + 1);
    EXPECT_GE(std::min(besideTheMarker, besideTheRim), 4);
    if (dx < 36) {
      EXPECT_LE(std::abs(besideTheMarker - besideTheRim), 1);
    }
  }
}

// A field too narrow for its widest value in the large font shows every
// value in the smaller caption font, so that the wipe of its redraw, as wide
// as the field from 4 pixels in, takes the whole of the value before. A
// field measured for three "M"s holds "100" in the large font.
TEST_F(ControlDrawingTest, NumberEntryTooNarrowForItsWidestValueTakesTheSmallerFont) {
  uint8_t value = 7;
  const int16_t threeDigits = textWidth("000");
  const struct {
    int16_t w;
    int16_t maximum;
    int32_t font;
  } cases[] = {
      {threeDigits, 255, 0},
      {static_cast<int16_t>(threeDigits - 1), 255, 4},
      {static_cast<int16_t>(threeDigits - 1), 99, 0},
      {textWidth("MMM"), 100, 0},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(std::to_string(given.w) + " for " + std::to_string(given.maximum));
    const ControlRecord control{.kind = kControlNumberEntry, .x = 100, .y = 100, .w = given.w, .h = 16,
                                .value = &value, .maximum = given.maximum};
    EXPECT_EQ(numberEntryFont(graphics_, control), given.font);
  }
}

// A list field whose chosen item would run out of its box shows it in the
// smaller caption font; a short item, or a box wide enough, keeps the large one.
TEST_F(ControlDrawingTest, ListFieldTooNarrowForItsChosenItemTakesTheSmallerFont) {
  PopupMenuItem items[] = {
      {.type = kPopupText, .id = 1, .text = "Not defined"}, {.type = kPopupText, .id = 2, .text = "Ab"}, {}};
  const int16_t itemWidth = textWidth("Not defined");
  const auto narrow = static_cast<int16_t>(itemWidth - 1);
  for (const int16_t kind : {kControlPopupList, kControlFixedPopupList}) {
    SCOPED_TRACE(kind);
    uint8_t value = 1;
    ControlRecord control{.kind = kind, .x = 100, .y = 100, .w = narrow, .h = 16, .value = &value, .items = items};
    EXPECT_EQ(listEntryFont(graphics_, control), 4);
    value = 2;
    EXPECT_EQ(listEntryFont(graphics_, control), 0);
    value = 1;
    control.w = itemWidth;
    EXPECT_EQ(listEntryFont(graphics_, control), 0);
  }
}

TEST_F(ControlDrawingTest, EntryFieldEraseBitClearsTheTextAreaFirst) {
  char text[] = "Ab";
  for (const bool erase : {false, true}) {
    SCOPED_TRACE(erase ? "erase" : "no erase");
    ControlRecord control{.kind = kControlTextEntry, .x = 100, .y = 100, .w = 80, .h = 16, .caption = text};
    drawAfresh(control, kControlStateNormal, static_cast<uint16_t>(kControlRedraw | (erase ? kControlErase : 0)));
    // The erased area reaches (x + 4 + w - 1, y + 4 + h + 1), past the text.
    EXPECT_EQ(workPixel(100 + 4 + 79, 100 + 4 + 17), pixel(erase ? kMagentaRgb : kEarlierRgb));
    EXPECT_EQ(workPixel(100 + 4 + 80, 100 + 4 + 17), pixel(kEarlierRgb));
    EXPECT_EQ(control.flags, 0);
  }
}

TEST_F(ControlDrawingTest, FieldBeingEditedIsLeftToTheTextEntry) {
  char text[] = "Ab";
  ControlRecord control{.kind = kControlTextEntry, .x = 100, .y = 100, .w = 80, .h = 16, .caption = text};
  textEntryState().editing = 1;
  textEntryState().control = &control;
  drawControl(control, true);
  EXPECT_EQ(workPixel(100, 100), pixel(kEarlierRgb));
  EXPECT_EQ(textFaceAt(104, 104), pixel(kEarlierRgb));
}

TEST_F(ControlDrawingTest, TextsIgnoreTheirState) {
  char caption[] = "Ab";
  const struct {
    const char* name;
    int16_t kind;
    uint32_t textRgb;
    uint32_t besideRgb;  // right of the text, inside the control
  } cases[] = {
      {"static text", kControlStaticText, 0x808080, kEarlierRgb},
      {"status text", kControlStatusText, 0xC0C000, kMagentaRgb},
  };
  for (const auto& text : cases) {
    for (const int16_t state : {kControlStateNormal, kControlStateHidden}) {
      SCOPED_TRACE(std::string(text.name) + (state == kControlStateHidden ? ", hidden" : ""));
      ControlRecord control{.kind = text.kind, .x = 100, .y = 100, .w = 60, .h = 20, .caption = caption};
      drawAfresh(control, state, 0);
      EXPECT_EQ(textFaceAt(104, 104), pixel(text.textRgb));
      EXPECT_EQ(workPixel(104 + 60 + 1, 104 + 19), pixel(text.besideRgb));
    }
  }
}

TEST_F(ControlDrawingTest, CaptionedButtonLooksComeFromTheirFrameRows) {
  char caption[] = "Go";
  for (const LookCase& look : kLookCases) {
    if (look.look == 0) continue;  // the normal look is composed, below
    SCOPED_TRACE(look.name);
    ControlRecord button = captionedButton(caption);
    drawAfresh(button, look.state, look.flags);
    const auto row = static_cast<int32_t>(look.look);
    EXPECT_EQ(workPixel(300, 200), pixel(frameRgb(0, row)));
    EXPECT_EQ(workPixel(300 + 225, 200 + 43), pixel(frameRgb(0, row)));
    // The caption goes to (cellX + 36, 16) of the frames, row 0 starting at y 1.
    EXPECT_EQ(textFaceAt(300 + 36, 200 + 15), pixel(look.textRgb));
  }
}

TEST_F(ControlDrawingTest, NormalCaptionedButtonBlendsItsFrameOverTheBackground) {
  char caption[] = "Go";
  ControlRecord button = captionedButton(caption);
  drawControl(button, true);
  // Under the overlay's rim, then where the overlay lets the blended frame show.
  EXPECT_EQ(workPixel(300 + 5, 200), pixel(frameRgb(0, 4)));
  EXPECT_EQ(workPixel(300 + 5, 200 + 30), blended(frameRgb(0, 5), kBackgroundRgb, 10));
  EXPECT_EQ(textFaceAt(300 + 36, 200 + 15), pixel(0xC0C000));
}

TEST_F(ControlDrawingTest, CaptionedButtons166WideUseFontFour) {
  char caption[] = "Go";
  // Font 0's glyphs are 15 rows high, font 4's 11: row 12 of the first
  // glyph's first column shows which one drew.
  const struct {
    int16_t width;
    uint32_t row12Rgb;
  } cases[] = {{166, frameRgb(0, 1)}, {226, 0x00C000}, {165, 0x00C000}};
  for (const auto& button : cases) {
    SCOPED_TRACE(button.width);
    ControlRecord control = captionedButton(caption);
    control.w = button.width;
    drawAfresh(control, kControlStateNormal, kControlHover);
    EXPECT_EQ(workPixel(300 + 36, 200 + 15 + 12), pixel(button.row12Rgb));
  }
}

TEST_F(ControlDrawingTest, CaptionedButtonHiddenBeforeOpeningLeavesTheBackground) {
  char caption[] = "Go";
  ControlRecord table[] = {captionedButton(caption), {.kind = kControlTableEnd}};
  setTableControlState(table, 51, kControlStateHidden);
  screenState().table = table;
  drawScreenControls(1);
  EXPECT_EQ(workPixel(300 + 5, 200 + 30), pixel(kEarlierRgb));
  EXPECT_EQ(table[0].drawnState, kControlStateHidden);

  table[0].requestedState = kControlStateNormal;
  drawControl(table[0], false);
  EXPECT_NE(workPixel(300 + 5, 200 + 30), pixel(kEarlierRgb));

  table[0].requestedState = kControlStateHidden;
  drawControl(table[0], false);
  EXPECT_EQ(workPixel(300 + 5, 200 + 30), pixel(kMagentaRgb));
  EXPECT_EQ(workPixel(300 + 225, 200 + 43), pixel(kMagentaRgb));
}

TEST_F(ControlDrawingTest, OptionButtonTakesItsLampColumnFromItsValue) {
  const struct {
    const char* name;
    int16_t hexGrid;  // the button's value
    uint16_t flags;
    uint32_t inside;
  } cases[] = {
      {"off, hover", 0, kControlHover, frameRgb(1, 1)},
      {"on, hover", 1, kControlHover, frameRgb(2, 1)},
      {"on, armed", 1, kControlArmed, frameRgb(2, 2)},
      {"on, normal: the overlay of column 228", 1, 0, frameRgb(1, 4)},
  };
  for (const auto& option : cases) {
    SCOPED_TRACE(option.name);
    setDisplayOption(SWITCH_HEX_GRID, option.hexGrid);
    ControlRecord button = optionButton();
    drawAfresh(button, kControlStateNormal, option.flags);
    EXPECT_EQ(workPixel(300 + 5, 400), pixel(option.inside));
    EXPECT_EQ(workPixel(300 + 310, 400 + 2), pixel(option.inside));
  }
}

TEST_F(ControlDrawingTest, NormalOptionButtonBlendsTheFrameOfItsLampColumn) {
  setDisplayOption(SWITCH_HEX_GRID, 1);
  ControlRecord button = optionButton();
  drawControl(button, true);
  EXPECT_EQ(workPixel(300 + 5, 400 + 30), blended(frameRgb(2, 5), kBackgroundRgb, 10));
  EXPECT_EQ(textFaceAt(300 + 36, 400 + 15), pixel(0xC0C000));
}

TEST_F(ControlDrawingTest, ScreenDrawingResetsHoverAndGivesTheMapViewTheMapWindow) {
  uint8_t value = 7;
  ControlRecord table[] = {
      {.kind = kControlNumberEntry, .id = 60, .x = 100, .y = 100, .value = &value, .maximum = 255,
       .flags = kControlHover | kControlArmed | kControlRedraw},
      {.kind = kControlMapView, .id = 61, .x = 500, .y = 500, .w = 10, .h = 10, .requestedState = 1},
      pictureButton(300, 300),
      {.kind = kControlTableEnd},
  };
  table[2].requestedState = kControlStateHidden;
  table[2].drawnState = kControlStateHidden;
  table[2].flags = kControlRedraw;
  screenState().table = table;
  drawScreenControls(1);
  EXPECT_EQ(table[0].w, textWidth("MMM"));
  EXPECT_EQ(table[0].flags, 0);
  EXPECT_EQ(workPixel(100, 100), pixel(0x4040FF));
  EXPECT_EQ(table[1].x, 1);
  EXPECT_EQ(table[1].y, 1);
  EXPECT_EQ(table[1].w, 817);
  EXPECT_EQ(table[1].h, 623);
  EXPECT_EQ(table[1].drawnState, 1);
  // Hidden in both states: passed over.
  EXPECT_EQ(table[2].flags, kControlRedraw);
  EXPECT_EQ(workPixel(300, 300), pixel(kEarlierRgb));

  table[0].flags = kControlHover;
  drawScreenControls(0);
  EXPECT_EQ(table[0].flags, kControlHover);
}

TEST_F(ControlDrawingTest, RedrawingTheScreenDrawsEveryShownControl) {
  ControlRecord table[] = {pictureButton(100, 100), pictureButton(300, 300), {.kind = kControlTableEnd}};
  table[0].requestedState = kControlStateDisabled;
  table[1].drawnState = kControlStateHidden;
  table[1].requestedState = kControlStateHidden;
  screenState().table = table;
  redrawScreenControls(true);
  EXPECT_EQ(workPixel(100, 100), pixel(kLookRgb[3]));
  EXPECT_EQ(table[0].drawnState, kControlStateDisabled);
  EXPECT_EQ(workPixel(300, 300), pixel(kEarlierRgb));
}


struct Repaint {
  std::vector<PixelRect> rects;
  bool whole = false;
};

TEST_F(ControlDrawingTest, SingleControlsRepaintTheirOwnRectangle) {
  const auto repaintAfter = [&](auto draw) {
    graphics_.qvgsFlip(false, false, true);
    draw();
    const DisplayLock lock(&graphics_);
    const DirtyList& dirty = graphics_.getPresentationState().dirty;
    return Repaint{{dirty.dirtyRects.begin(), dirty.dirtyRects.begin() + dirty.dirtyCount}, dirty.fullRepaint != 0};
  };
  const struct {
    const char* name;
    int16_t kind;
    int16_t id;
    bool noInvalidate;
    std::vector<PixelRect> rects;
  } cases[] = {
      {"control", 5002, 50, false, {{100, 100, 30, 20}}},
      {"page control: 9 more each way", 5002, -99, false, {{100, 100, 39, 29}}},
      {"control on every page", 5002, -100, false, {{100, 100, 39, 29}}},
      {"control after the page ids", 5002, -93, false, {{100, 100, 30, 20}}},
      {"repaint left to the caller", 5002, 50, true, {}},
      // The box and its shadow reach 9 pixels past the rectangle.
      {"number entry", 5001, 50, false, {{100, 100, 39, 29}}},
      {"list field", 5007, 50, false, {{100, 100, 39, 29}}},
  };
  for (const auto& drawn : cases) {
    SCOPED_TRACE(drawn.name);
    ControlRecord button = pictureButton(100, 100);
    button.kind = drawn.kind;
    button.id = drawn.id;
    const Repaint repaint = repaintAfter([&] { drawControl(button, drawn.noInvalidate); });
    EXPECT_FALSE(repaint.whole);
    ASSERT_EQ(repaint.rects.size(), drawn.rects.size());
    for (size_t k = 0; k < drawn.rects.size(); ++k) {
      EXPECT_EQ(repaint.rects[k].x, drawn.rects[k].x);
      EXPECT_EQ(repaint.rects[k].y, drawn.rects[k].y);
      EXPECT_EQ(repaint.rects[k].w, drawn.rects[k].w);
      EXPECT_EQ(repaint.rects[k].h, drawn.rects[k].h);
    }
  }

  ControlRecord table[] = {pictureButton(100, 100), {.kind = kControlTableEnd}};
  screenState().table = table;
  // Opening a screen repaints it whole by itself.
  const Repaint opening = repaintAfter([] { drawScreenControls(1); });
  EXPECT_FALSE(opening.whole);
  EXPECT_TRUE(opening.rects.empty());
  EXPECT_TRUE(repaintAfter([] { drawScreenControls(0); }).whole);
  EXPECT_TRUE(repaintAfter([] { redrawScreenControls(true); }).whole);
}

// The test screen that other tests drive the framework with: its looks must
// tell apart on the screen.
class TestScreenDrawingTest : public ControlDrawingTest {
protected:
  void SetUp() override {
    ControlDrawingTest::SetUp();
    screenState() = ScreenState{};
    folders().programFolder = folder_.path().string();
    resetTestScreen();
    openTestScreen(0);
  }

  void TearDown() override {
    closeScreen();
    resetTestScreen();
    ControlDrawingTest::TearDown();
  }
};

TEST_F(TestScreenDrawingTest, OpensWithEachButtonLookInItsOwnColour) {
  ASSERT_TRUE(isCurrentScreen(testScreenTable()));
  EXPECT_EQ(testScreenLog().drawCount, 1);
  EXPECT_EQ(workPixel(40, 160), pixel(kTestButtonLookRgb[0]));
  EXPECT_EQ(workPixel(1001, 3), pixel(kTestButtonLookRgb[0]));
  EXPECT_EQ(workPixel(40, 40), pixel(0xFF4040));
  for (const int16_t id : {kExitControlId, kMinimiseControlId, kTestFirstButtonId, kTestSecondButtonId}) {
    SCOPED_TRACE(id);
    ControlRecord& button = *findScreenControl(id);
    for (const LookCase& look : kLookCases) {
      SCOPED_TRACE(look.name);
      button.requestedState = look.state;
      button.flags = look.flags;
      drawControl(button, true);
      EXPECT_EQ(workPixel(button.x, button.y), pixel(kTestButtonLookRgb[look.look]));
      EXPECT_EQ(workPixel(button.x + button.w - 1, button.y + button.h - 1), pixel(kTestButtonLookRgb[look.look]));
    }
  }
}

TEST_F(TestScreenDrawingTest, CallbacksAnswerAndRecord) {
  ScreenState& screen = screenState();
  EXPECT_EQ(screen.event(kTestFirstButtonId, 4), 1);
  EXPECT_EQ(screen.event(kExitControlId, 0), 0);
  EXPECT_EQ(screen.event(kMinimiseControlId, 0), 0);
  ASSERT_EQ(testScreenLog().commands.size(), 3u);
  EXPECT_EQ(testScreenLog().commands[0].id, kTestFirstButtonId);
  EXPECT_EQ(testScreenLog().commands[0].modifier, 4);
  EXPECT_EQ(testScreenLog().commands[2].id, kMinimiseControlId);

  testScreenLog().wantedStates[kTestSecondButtonId] = kControlStateDisabled;
  EXPECT_EQ(screen.state(kTestSecondButtonId), kControlStateDisabled);
  EXPECT_EQ(screen.state(kTestFirstButtonId), -1);
}

}  // namespace
}  // namespace vostrel::test::control_drawing_test
