/*
 * Sets up painted pictures and a real bitmap font for tests of panel labels, and gives them ways
 * to check what was drawn. Text is checked by drawing the expected string on a scratch picture and
 * comparing its inked pixels with the work picture. Other helpers tell whether an area still has
 * its background colour and which rectangles were marked for redrawing. SetUp ends by discarding
 * the rectangles of its own painting, so a test sees only those it causes.
 */
#include "panel_labels_fixture.h"

#include <vector>

#include "data/game_database.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/presentation/dirty_areas/dirty_rects.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "kit/picture_files.h"
#include "loading/saved_games/save_load_state.h"
#include "support/graphics/font_fixtures.h"

namespace vostrel::test {

namespace {

constexpr int32_t kPictureCount = 40;
// Has to differ from the text and edge colours, since a scratch pixel of this colour counts as not
// inked.
constexpr uint32_t kScratchRgb = 0x123456;
// Taller than any glyph cell of font 1.
constexpr int32_t kTextBand = 24;

}  // namespace

void PanelLabelsTest::SetUp() {
  std::vector<SizedPicture> sizes = {{kAxisSheet, 200, 200},   {kAlliedSheet, 200, 200},
                                     {kWork, 1024, 768},        {kStrips, 360, 320},
                                     {kScratch, 1024, 768},     {kFirstCountryPicture, 130, 150},
                                     {kFirstCountryPicture + 1, 130, 150}};
  std::vector<PictureDefinition> pictures = blankPictures(kPictureCount, sizes);
  // Picture numbers start at 1 and list positions at 0, hence the subtraction. The blank entry
  // gives way to a font sheet served from memory.
  pictures[kBitmapFontPicture - 1] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
  ASSERT_TRUE(start(pictures, {{"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())}}));
  // The pictures are brought in before they are painted below.
  for (int32_t picture = 1; picture <= kPictureCount; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  for (const int32_t sheet : {kAxisSheet, kAlliedSheet, kStrips, kFirstCountryPicture, kFirstCountryPicture + 1}) {
    paintWhole(sheet, kMagentaRgb);
  }
  paintWhole(kWork, kBackgroundRgb);
  // The side and country pictures count as loaded from here on, as they have just been painted by
  // hand.
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 1;
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
  for (const int country : {0, 1}) gameDatabase().countries[static_cast<size_t>(country)].countryPictureLoaded = 1;
  gameState().currentCountry = 0;
  takeInvalidations();
}

void PanelLabelsTest::TearDown() {
  // Comes before the reset of the refresh state, which holds the note that panels have the display
  // lock. Wiping that note first could leave the lock held.
  endPanelDrawing();
  panelRefreshState() = {};
  setTopBarText("");
  saveLoadState() = {};
  resetGameGlobals();
}

::testing::AssertionResult PanelLabelsTest::workShowsText(const std::string& text, int32_t x, int32_t y,
                                                          int32_t alignment, uint32_t edgeRgb) {
  paintWhole(kScratch, kScratchRgb);
  graphics_.qvgsDrawBitmapText(kBitmapFontPicture, kScratch, text.c_str(), x, y, pixel(0), pixel(edgeRgb), 1, false,
                               alignment, kNoBackground);
  int inked = 0;
  // Rows are limited to the text band, but columns run the full width, because the alignment can
  // put text on either side of x. Only inked pixels are compared, so extra drawing around the text
  // in the work picture goes unnoticed.
  for (int32_t row = y; row < y + kTextBand; ++row) {
    for (int32_t column = 0; column < 1024; ++column) {
      const uint16_t ink = pixelAt(kScratch, column, row);
      if (ink == pixel(kScratchRgb)) continue;
      ++inked;
      if (pixelAt(kWork, column, row) != ink) {
        return ::testing::AssertionFailure() << "\"" << text << "\" differs at (" << column << ", " << row << ")";
      }
    }
  }
  // A string that draws nothing, such as an empty one, would otherwise match any picture.
  if (inked == 0) return ::testing::AssertionFailure() << "\"" << text << "\" inks nothing";
  return ::testing::AssertionSuccess();
}

// The right and bottom edges are exclusive, and an area of zero width or height counts as
// untouched.
bool PanelLabelsTest::workUntouched(int32_t x, int32_t y, int32_t width, int32_t height) const {
  for (int32_t row = y; row < y + height; ++row) {
    for (int32_t column = x; column < x + width; ++column) {
      if (!workShows(column, row, kBackgroundRgb)) return false;
    }
  }
  return true;
}

std::vector<PixelRect> PanelLabelsTest::takeInvalidations() {
  std::vector<PixelRect> rects;
  {
    // The list is copied under the display lock, and only its first dirtyCount entries are in use.
    // The inner block ends the lock before the flip, after which the next call starts from a fresh
    // list.
    const DisplayLock lock(&graphics_);
    const DirtyList& dirty = graphics_.getPresentationState().dirty;
    rects.assign(dirty.dirtyRects.begin(), dirty.dirtyRects.begin() + dirty.dirtyCount);
  }
  graphics_.qvgsFlip(false, false, true);
  return rects;
}

}  // namespace vostrel::test
