/*
 * Draws the reinforcements screen's button picture and the cursor picture, and checks them against
 * the cell constants the screen's own headers supply. The first test gathers the cells in a table,
 * then checks bounds, colours and key pixels for each look, and gives the small pointer marks a
 * looser check. The second picks the action pointer by its index in the cursor definitions and
 * probes a few pixels in each frame. Both tell drawn from undrawn by comparing with one key
 * colour.
 */
#include <gtest/gtest.h>

#include <set>

#include "kit/art/buttons/buttons_areas_art.h"
#include "kit/art/cursors/cursor_art.h"
#include "screens/reinforcements/pointer/reinforcement_pointer_frames.h"
#include "screens/reinforcements/reinforcement_cells.h"

namespace vostrel {
namespace areas_buttons_picture_test {

// Full red and blue without green, so the value reads the same if red and blue change places.
constexpr uint32_t kAreasTestKey = 0xFF00FF;

struct AreasCell {
  const char* name;
  ReinforcementCell cell;
  // How many versions of the cell are stacked downwards, starting at the cell itself, with one
  // pixel row between them.
  int looks;
  bool keyedWindow;  // a frame whose middle shows what lies under it
};

// Pixels lie row by row: in a picture 100 wide, (3, 2) is pixel 203. Nothing is range-checked, and
// an x past the right edge would read from the next row, so callers keep the point inside.
uint32_t areasPixel(const kit::BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// Every cell the reinforcements screen copies lies inside the picture and
// is drawn with more than one colour; plates have no key pixel, frames keep
// their middle as key.
TEST(AreasButtonsPicture, EveryCellOfTheReinforcementsScreenIsDrawn) {
  std::vector<AreasCell> cells = {
      {"exit", kReinforcementExitCell, 4, false},
      {"minimise", kReinforcementMinimiseCell, 4, false},
      {"captioned button", kReinforcementCaptionCell, 4, false},
      {"shift back", kReinforcementShiftBackCell, 4, false},
      {"shift forward", kReinforcementShiftForwardCell, 4, false},
      {"formation off", kReinforcementFormationOffCell, 4, false},
      {"formation on", kReinforcementFormationOnCell, 4, false},
      {"map frame", kReinforcementMapFrameCell, 1, true},
      {"close-up", kReinforcementCloseUpCell, 1, false},
      {"close-up frame", kReinforcementCloseUpFrameCell, 1, true},
      {"formation panel", kReinforcementFormationPanelCell, 1, false},
  };
  // The boxes stand side by side from x = 1, one pitch apart, so each state is a cell of its own
  // with a single look.
  for (int state = 0; state < kReinforcementBoxStates; ++state) {
    cells.push_back({"box", {1 + kReinforcementBoxCellPitch * state, kReinforcementBoxCellsY, 135, 136}, 1, false});
  }
  for (int entry = 0; entry < 3; ++entry) {
    // The markers form a grid with the entry choosing the column and the state the row. They are
    // listed one by one because their vertical pitch is a constant of its own, not the height plus
    // one used for stacked looks.
    for (int state = 0; state < 3; ++state) {
      cells.push_back({"marker",
                       {kReinforcementMarkersX + kReinforcementMarkerPitchX * entry,
                        kReinforcementMarkersY + kReinforcementMarkerPitchY * state, 40, 34},
                       1, false});
    }
    // Only the corner comes from the constant; the size of 15 by 14 is written out, as for the
    // icons below.
    const ReinforcementCell& small = kReinforcementSmallMarkerCell;
    cells.push_back({"small marker", {small.x + kReinforcementSmallMarkerPitch * entry, small.y, 15, 14}, 1, false});
    const ReinforcementCell& icon = kReinforcementEntryIconCell;
    cells.push_back({"entry icon", {icon.x + kReinforcementEntryIconPitch * entry, icon.y, 26, 16}, 1, false});
  }
  for (int slot = 0; slot < 4; ++slot) {
    const ReinforcementCell& icon = kReinforcementSlotIconCell;
    cells.push_back({"slot icon", {icon.x + kReinforcementSlotIconPitch * slot, icon.y, 25, 24}, 1, false});
  }
  const kit::BmpImage picture = kit::art::drawButtonsAreasPicture();
  ASSERT_EQ(picture.width, kReinforcementButtonsWidth);
  ASSERT_EQ(picture.height, kReinforcementButtonsHeight);
  for (const AreasCell& entry : cells) {
    SCOPED_TRACE(entry.name);
    const ReinforcementCell& cell = entry.cell;
    for (int look = 0; look < entry.looks; ++look) {
      // For a cell 27 high at y = 1, the four looks begin at rows 1, 29, 57 and 85.
      const int top = cell.y + look * (cell.height + 1);
      // Both bounds are asserted before any pixel is read, since a failed assertion leaves the
      // test and areasPixel does not check.
      ASSERT_LE(cell.x + cell.width, picture.width);
      ASSERT_LE(top + cell.height, picture.height);
      std::set<uint32_t> colours;
      for (int y = top; y < top + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) colours.insert(areasPixel(picture, x, y));
      }
      // At least three colours are needed. In a frame the key is one of them, which still leaves
      // two that are drawn.
      EXPECT_GT(colours.size(), 2U) << "look " << look;
      // This works both ways: a single key pixel fails a plate, and a frame without any fails too.
      EXPECT_EQ(colours.count(kAreasTestKey) != 0, entry.keyedWindow) << "look " << look;
      if (entry.keyedWindow) {
        EXPECT_EQ(areasPixel(picture, cell.x + cell.width / 2, top + cell.height / 2), kAreasTestKey);
      }
    }
  }
  // The small pointer marks and dots are drawn, not left blank.
  for (const ReinforcementCell& mark : {kReinforcementSelectionFrameCell, kReinforcementNotPossibleCell,
                                        kReinforcementBlockedCell, kReinforcementDotCell, kReinforcementBarCell,
                                        kReinforcementCrossCell}) {
    std::set<uint32_t> colours;
    for (int y = mark.y; y < mark.y + mark.height; ++y) {
      for (int x = mark.x; x < mark.x + mark.width; ++x) colours.insert(areasPixel(picture, x, y));
    }
    // A blank mark holds the key colour alone, so a second colour shows that something was drawn;
    // the key may remain around it.
    EXPECT_GT(colours.size(), 1U) << mark.x << ", " << mark.y;
  }
}

// The action pointer's four frames lie in the pointer picture, each with
// its arrow drawn and the room for the unit's counter left on the key.
TEST(AreasButtonsPicture, TheActionPointerHasFourFramesWithRoomForTheCounter) {
  const kit::BmpImage picture = kit::art::drawCursorPicture();
  const std::vector<CursorDefinition> cursors = kit::art::cursorDefinitions(1, 25);
  // Index 36 needs at least 37 entries, so the size is asserted before the access.
  ASSERT_GE(cursors.size(), 37U);
  const CursorDefinition& cursor = cursors[36];
  EXPECT_EQ(cursor.picture, 1);
  // The loop below indexes the frames by this count, so a wrong count ends the test here.
  ASSERT_EQ(cursor.frameCount, 4);
  EXPECT_EQ(cursor.frameWidth, 44);
  EXPECT_EQ(cursor.frameHeight, 36);
  for (int frame = 0; frame < cursor.frameCount; ++frame) {
    SCOPED_TRACE(frame);
    const PictureFrame& place = cursor.frames[static_cast<size_t>(frame)];
    ASSERT_LE(place.x + cursor.frameWidth, picture.width);
    ASSERT_LE(place.y + cursor.frameHeight, picture.height);
    // The frame's corner and a point 2 right and 6 down stand for the arrow.
    EXPECT_NE(areasPixel(picture, place.x, place.y), kAreasTestKey);
    EXPECT_NE(areasPixel(picture, place.x + 2, place.y + 6), kAreasTestKey);
    // One pixel, 13 right and 13 down from the counter's corner, stands for the whole room kept
    // free.
    EXPECT_EQ(areasPixel(picture, place.x + kReinforcementPointerCounterX + 13,
                         place.y + kReinforcementPointerCounterY + 13),
              kAreasTestKey);
  }
}

}  // namespace areas_buttons_picture_test
}  // namespace vostrel
