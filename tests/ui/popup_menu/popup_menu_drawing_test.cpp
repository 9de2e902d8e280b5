#include "ui/popup_menu/popup_menu_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "popup_menu_fixture.h"
#include "ui/screen/screen_state.h"
#include "ui/services/map_screen_services.h"

namespace vostrel::test {
namespace {

struct MarkQuestion {
  int16_t one = 0;
  int16_t id = 0;
};

struct MarkRecord {
  int16_t answer = 0;
  std::vector<MarkQuestion> questions;
};

// The mark callback is handed over without any context argument, so the answer it gives and the
// questions it collects live in this one static record, which test and callback share.
MarkRecord& markRecord() {
  static MarkRecord record;
  return record;
}

int16_t answerMark(int16_t one, int16_t id) {
  markRecord().questions.push_back({one, id});
  return markRecord().answer;
}

// The members stand in the order of drawPopupItemPicture's parameters, because the recorder fills
// them by position from a braced list. Reordering them would swap values of the same type without
// a compile error.
struct PictureCall {
  int16_t type = 0;
  int16_t id = 0;
  int32_t picture = 0;
  int32_t x = 0;
  int32_t y = 0;
  int16_t nationality = 0;
  int16_t side = 0;
};

// Overrides the picture call alone and paints nothing, so the menu picture holds just what the
// menu code itself drew, the frame for instance, while the arguments stay available for checking.
class RecordingItemPictures : public HeadlessMapScreen {
public:
  void drawPopupItemPicture(int16_t type, int16_t id, int32_t picture, int32_t x, int32_t y, int16_t nationality,
                            int16_t side) override {
    calls.push_back({type, id, picture, x, y, nationality, side});
  }
  std::vector<PictureCall> calls;
};

// Items are drawn into the open menu's picture, over black.
class PopupItemDrawingTest : public PopupMenuTest {
protected:
  // The order matters: the base class creates the graphics and the interface manager that opening
  // needs, and opening draws "Alpha", which the black fill then wipes out.
  void SetUp() override {
    PopupMenuTest::SetUp();
    ASSERT_TRUE(openPopupMenu(field_));
    fillMenuPicture(rgb(0, 0, 0));
  }

  // Must be declared before field_, whose initialiser stores a pointer to this array; members are
  // initialised in order of declaration.
  PopupMenuItem items_[2] = {textItem(1, "Alpha"), listEnd()};
  ControlRecord field_ = listField(items_, 100, 100);
};

TEST_F(PopupItemDrawingTest, TextTakesTheColourOfItsRoleFlagsAndMark) {
  using Colour = PopupItemColour;
  // Without a mark, the role and the alternative flag pick the colour: hovered text is yellow, or
  // red when alternative. A nonzero mark answer overrides the role's colour, so marked text is red
  // even in the normal role. The last case gives the answer 1 to a plain text item, which must
  // ignore it and stay grey.
  const struct {
    const char* name;
    int16_t type;
    int16_t alternative;
    int16_t markAnswer;
    Colour colour;
    uint8_t red, green, blue;
  } cases[] = {
      {"normal", kPopupText, 0, 0, Colour::normal, 128, 128, 128},
      {"current", kPopupText, 0, 0, Colour::current, 0, 192, 0},
      {"hovered", kPopupText, 0, 0, Colour::hovered, 255, 255, 0},
      {"normal, alternative", kPopupText, 1, 0, Colour::normal, 128, 0, 128},
      {"current, alternative", kPopupText, 1, 0, Colour::current, 0, 128, 0},
      {"hovered, alternative", kPopupText, 1, 0, Colour::hovered, 255, 0, 0},
      {"marked", kPopupMarkableText, 0, 1, Colour::normal, 255, 0, 0},
      {"marked, alternative", kPopupMarkableText, 1, 1, Colour::hovered, 64, 64, 64},
      {"markable, not marked", kPopupMarkableText, 0, 0, Colour::current, 0, 192, 0},
      {"plain text is never marked", kPopupText, 0, 1, Colour::normal, 128, 128, 128},
  };
  setPopupMarkCallback(answerMark, 0);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Empties the questions along with setting the answer, so the count of one below belongs to
    // this draw and not to earlier cases.
    markRecord() = {test.markAnswer, {}};
    PopupMenuItem item = textItem(6, "Text", test.alternative);
    item.type = test.type;
    item.x = 20;
    item.y = 30;
    drawPopupItem(item, test.colour, true);
    EXPECT_EQ(textFaceAt(20, 30), rgb(test.red, test.green, test.blue));
    // A markable item asks exactly once per draw, passing 1 and its own id. For plain text the
    // colour alone is checked.
    if (test.type == kPopupMarkableText) {
      ASSERT_EQ(markRecord().questions.size(), 1u);
      EXPECT_EQ(markRecord().questions[0].one, 1);
      EXPECT_EQ(markRecord().questions[0].id, 6);
    }
  }
}

TEST_F(PopupItemDrawingTest, OpenMenuShowsTheFieldsValueInTheCurrentColour) {
  PopupMenuItem items[] = {textItem(4, "Alpha"), textItem(7, "Beta"), textItem(9, "Gamma"), listEnd()};
  // The fixture's menu has to go first; otherwise the open below would return true and leave the
  // old menu and its items on show.
  closePopupMenu(nullptr);
  value_ = 7;
  ControlRecord field = listField(items, 300, 200);
  ASSERT_TRUE(openPopupMenu(field));
  EXPECT_EQ(textFaceAt(items[0].x, items[0].y), rgb(128, 128, 128));
  EXPECT_EQ(textFaceAt(items[1].x, items[1].y), rgb(0, 192, 0));
  // Hovering draws the item in yellow; moving on puts it back.
  const PopupMenuState& menu = popupMenuState();
  // Item rectangles are relative to the menu and are filled in by opening it, so the menu's origin
  // is added to get a screen point; the extra pixel puts the pointer inside the item.
  updatePopupHover(menu.x + items[1].x + 1, menu.y + items[1].y + 1);
  EXPECT_EQ(textFaceAt(items[1].x, items[1].y), rgb(255, 255, 0));
  updatePopupHover(menu.x + items[2].x + 1, menu.y + items[2].y + 1);
  // Beta returns to green and not to grey, because it still holds the field's value 7.
  EXPECT_EQ(textFaceAt(items[1].x, items[1].y), rgb(0, 192, 0));
  EXPECT_EQ(textFaceAt(items[2].x, items[2].y), rgb(255, 255, 0));
}

TEST_F(PopupItemDrawingTest, MenuGroundLetsTheScreenShowThroughInsideItsFrames) {
  closePopupMenu(nullptr);
  {
    // The two screen pictures get different colours so that a pixel of the menu tells which of
    // them it came from. The scope releases the display lock before the menu opens and menuPixel
    // takes its own.
    const DisplayLock lock(&graphics_);
    graphics_.qvgsFillRect(11, rgb(255, 255, 255), -1, -1, -1, -1, 0);
    graphics_.qvgsFillRect(12, rgb(255, 0, 255), -1, -1, -1, -1, 0);
  }
  PopupMenuItem items[] = {textItem(4, "Alpha"), listEnd()};
  ControlRecord field = listField(items, 300, 200);
  ASSERT_TRUE(openPopupMenu(field));
  const PopupMenuState& menu = popupMenuState();
  EXPECT_EQ(menuPixel(0, 0), rgb(255, 255, 0));
  // The last pixel inside the menu carries the yellow outer frame, and the next one out in either
  // direction still has the magenta of picture 12. Together they pin the menu's size to the pixel.
  EXPECT_EQ(menuPixel(menu.width - 1, menu.height - 1), rgb(255, 255, 0));
  EXPECT_EQ(menuPixel(1, 1), rgb(0, 0, 0));
  EXPECT_EQ(menuPixel(menu.width, 0), rgb(255, 0, 255));
  EXPECT_EQ(menuPixel(0, menu.height), rgb(255, 0, 255));
  // White blended over black: neither.
  const uint16_t ground = menuPixel(3, 3);
  EXPECT_NE(ground, rgb(0, 0, 0));
  EXPECT_NE(ground, rgb(255, 255, 255));
  // Across a text item's row, left of its text, the screen shows darker
  // still, at less than two fifths of the ground's light, yet shows; the
  // text's letters are ringed in black.
  const uint16_t band = menuPixel(3, items[0].y + 1);
  EXPECT_NE(band, rgb(0, 0, 0));
  // Two fifths is compared in whole numbers by cross-multiplying: with a ground of 15 the band may
  // be at most 6, since 6 * 5 = 30 = 15 * 2.
  EXPECT_LE((band & 0x1F) * 5, (ground & 0x1F) * 2) << "blue, the low five bits in either pixel format: "
                                                    << (band & 0x1F) << " of " << (ground & 0x1F);
  EXPECT_EQ(textFaceAt(items[0].x - 1, items[0].y), rgb(0, 0, 0));
  EXPECT_EQ(textFaceAt(items[0].x, items[0].y), rgb(128, 128, 128));
}

// A field under the menu, its frame and value among them, does not show
// through the menu's ground: the menu is drawn as over a bare screen there.
// The map is not a field and still shows through.
TEST_F(PopupItemDrawingTest, TheMenuCoversTheFieldsBeneathItButNotTheMap) {
  closePopupMenu(nullptr);
  PopupMenuItem items[] = {textItem(4, "Alpha"), textItem(5, "Beta"), textItem(6, "Gamma"), listEnd()};
  const struct {
    const char* what;
    int16_t kind;
    bool covered;
  } cases[] = {
      {"a list field", kControlPopupList, true},
      {"a static text", kControlStaticText, true},
      {"a captioned button", kControlCaptionedButton, true},
      {"the map view", kControlMapView, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The menu opens from the first field at y 200, and the second control starts at y 228 in the
    // same column, so the open menu lies over it.
    ControlRecord table[] = {listField(items, 300, 200), listField(items, 300, 228), ControlRecord{}};
    table[1].kind = test.kind;
    table[1].w = 140;
    table[1].h = 20;
    screenState().table = table;
    screenState().active = 1;
    // The whole menu as it is drawn over the screen with the second control's
    // area painted in that colour.
    const auto menuOver = [&](uint16_t drawn) {
      {
        const DisplayLock lock(&graphics_);
        graphics_.qvgsFillRect(11, rgb(255, 255, 255), -1, -1, -1, -1, 0);
        graphics_.qvgsFillRect(12, rgb(255, 0, 255), -1, -1, -1, -1, 0);
        graphics_.qvgsFillRect(12, drawn, 300, 228, 140, 20, 0);
      }
      EXPECT_TRUE(openPopupMenu(table[0]));
      const PopupMenuState& menu = popupMenuState();
      // Proves that the menu reaches into the second control's rows. Without the overlap the
      // pictures would match whatever the control's kind, and the covered cases would pass for
      // nothing.
      EXPECT_GT(menu.y + menu.height, 228);
      std::vector<uint16_t> pixels;
      for (int32_t y = 0; y < menu.height; ++y) {
        for (int32_t x = 0; x < menu.width; ++x) pixels.push_back(menuPixel(x, y));
      }
      closePopupMenu(nullptr);
      return pixels;
    };
    // Painting the control in the screen's own magenta makes it invisible, which gives the
    // reference. Painted red, a covered field must leave the menu identical to it, while the map
    // view must change at least one pixel.
    const std::vector<uint16_t> bare = menuOver(rgb(255, 0, 255));
    EXPECT_EQ(menuOver(rgb(255, 0, 0)) == bare, test.covered);
  }
  // The table pointer refers to an array local to the loop body, so it is dropped before TearDown
  // closes the menu and other tests run.
  screenState() = ScreenState{};
}

TEST_F(PopupItemDrawingTest, PictureItemsAreFramedAndTheirPicturesDrawnAtTheirPlace) {
  using Colour = PopupItemColour;
  RecordingItemPictures pictures;
  installMapScreen(&pictures);
  setPopupNation(12);
  setPopupSide(2);
  const struct {
    const char* name;
    int16_t type;
    Colour colour;
    bool withPicture;
    uint8_t red, green, blue;  // of the frame
    // Added to the item's top, 30: a unit counter's picture is asked for at y 32, the other two at
    // y 31. All three start at x 21, one pixel inside the frame.
    int32_t pictureDy;         // -1: no picture drawn
  } cases[] = {
      {"unit counter", kPopupUnitCounter, Colour::normal, true, 128, 128, 128, 2},
      {"formation badge", kPopupFormationBadge, Colour::current, true, 0, 255, 0, 1},
      {"strong point", kPopupStrongPoint, Colour::hovered, true, 255, 255, 0, 1},
      {"hovered without its picture", kPopupUnitCounter, Colour::hovered, false, 255, 255, 0, -1},
      {"side symbols are not the map's", kPopupSideSymbol, Colour::normal, true, 128, 128, 128, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    pictures.calls.clear();
    PopupMenuItem item;
    item.type = test.type;
    item.id = 3;
    item.x = 20;
    item.y = 30;
    item.w = 60;
    item.h = 50;
    drawPopupItem(item, test.colour, test.withPicture);
    const uint16_t frame = rgb(test.red, test.green, test.blue);
    EXPECT_EQ(menuPixel(20, 30), frame);
    // The item covers 60 x 50 pixels from (20, 30), so its last pixel is (20 + 60 - 1, 30 + 50 -
    // 1) = (79, 79). Both corners must show the frame's colour.
    EXPECT_EQ(menuPixel(79, 79), frame);
    if (test.pictureDy < 0) {
      EXPECT_TRUE(pictures.calls.empty());
      continue;
    }
    ASSERT_EQ(pictures.calls.size(), 1u);
    const PictureCall& call = pictures.calls[0];
    EXPECT_EQ(call.type, test.type);
    EXPECT_EQ(call.id, 3);
    EXPECT_EQ(call.picture, 32);
    EXPECT_EQ(call.x, 21);
    EXPECT_EQ(call.y, 30 + test.pictureDy);
    EXPECT_EQ(call.nationality, 12);
    EXPECT_EQ(call.side, 2);
  }
  // The recorder is a local object, so the map screen is uninstalled before it goes out of scope.
  installMapScreen(nullptr);
}

TEST_F(PopupItemDrawingTest, SideSymbolWithoutPictureSaysNoPicture) {
  PopupMenuItem item;
  item.type = kPopupSideSymbol;
  item.id = 0;
  item.x = 20;
  item.y = 30;
  item.w = 80;
  item.h = 34;
  int16_t before = 0;
  ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("No ", 0, &before, nullptr));
  const int32_t pictureWordX = 24 + before;  // where "Picture" starts after "No "

  // This draw comes first, while the picture is still black from SetUp: the text at x 24 must
  // light up and the place of "Picture" must stay black. The second draw then has to light both,
  // in a darker yellow.
  drawPopupItem(item, PopupItemColour::hovered, false);
  EXPECT_EQ(textFaceAt(24, 40), rgb(255, 255, 0));
  EXPECT_EQ(textFaceAt(pictureWordX, 40), rgb(0, 0, 0));

  drawPopupItem(item, PopupItemColour::normal, true);
  EXPECT_EQ(textFaceAt(24, 40), rgb(192, 192, 0));
  EXPECT_EQ(textFaceAt(pictureWordX, 40), rgb(192, 192, 0));
}

TEST(SideSymbolItems, IdsCountAlongThreeRowsOfTheSheet) {
  const struct {
    // The cases are the two ends of each row of eight. They fit 206 + (id - 1) % 8 + 100 * ((id -
    // 1) / 8): id 16 gives 206 + 7 + 100 = 313.
    int16_t id;
    int32_t cell;
  } cases[] = {{1, 206}, {8, 213}, {9, 306}, {16, 313}, {17, 406}, {24, 413}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    EXPECT_EQ(sideSymbolCellOfItem(test.id), test.cell);
  }
}

TEST_F(PopupItemDrawingTest, TextRowIsFramedOnlyWithText) {
  const struct {
    const char* name;
    const char* text;
    bool drawn;
  } cases[] = {{"empty", "", false}, {"no text", nullptr, false}, {"with text", "Row", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Blackening before each case keeps pixels of an earlier draw from being taken for this one's,
    // since two cases expect nothing at all.
    fillMenuPicture(rgb(0, 0, 0));
    PopupMenuItem item = textItem(2, test.text);
    item.type = kPopupTextRow;
    // The place follows from the row number; x and y keep their defaults. The frame's far corner
    // is (7 + 344 - 1, 31 + 21 - 1) = (350, 51).
    item.row = 1;
    drawPopupItem(item, PopupItemColour::normal, true);
    // Row 1: the frame from (7, 31), 344 x 21; the text at (11, 34).
    const uint16_t expected = test.drawn ? rgb(128, 128, 128) : rgb(0, 0, 0);
    EXPECT_EQ(menuPixel(7, 31), expected);
    EXPECT_EQ(menuPixel(350, 51), expected);
    EXPECT_EQ(textFaceAt(11, 34), expected);
  }
}

}  // namespace
}  // namespace vostrel::test
