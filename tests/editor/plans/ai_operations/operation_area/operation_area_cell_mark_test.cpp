/*
 * Checks when the operation area's cell mark darkens a hex and what it answers. Each test sets an
 * area source, which decides whether the operation is restricted, then draws the mark over a grey
 * patch of the work picture and compares one pixel. The mark reads the shared operation area
 * state, which the fixture resets on both sides of a test.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_cell_mark.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/editor_page_fixture.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel::test {
namespace {

constexpr int32_t kCellMarkTestX = 100;
constexpr int32_t kCellMarkTestY = 100;
// Inside the hex drawn at (100, 100).
constexpr int32_t kCellMarkProbeX = kCellMarkTestX + 19;
constexpr int32_t kCellMarkProbeY = kCellMarkTestY + 16;

class OperationAreaCellMarkTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetOperationAreaState();
    savedMap_ = gameDatabase().hexMap;
    const ScenarioRect rect = playRect(activeScenario());
    // Two hexes in from the play area's corner, so the hex lies on the map and within the
    // scenario.
    column_ = static_cast<int16_t>(rect.firstColumn + 2);
    row_ = static_cast<int16_t>(rect.firstRow + 2);
  }
  void TearDown() override {
    gameDatabase().hexMap = savedMap_;
    resetOperationAreaState();
    EditorPageTest::TearDown();
  }

  // Whether the mark of the hex changed a grey probe, and the mark's answer.
  static std::pair<bool, bool> markOverGrey(int16_t column, int16_t row) {
    // Fills a patch of 40 by 34, draws the mark on it and reads the pixel at offset (19, 16),
    // which the patch covers. A difference from the packed grey means the mark painted there.
    GraphicsSystem* graphics = readyGraphicsSystem();
    const DisplayLock lock(graphics);
    const uint16_t grey = packColour(graphics->qvgsIsRgb555(), 128, 128, 128);
    graphics->qvgsFillRect(kScreenWorkPicture, grey, kCellMarkTestX, kCellMarkTestY, 40, 34, 0);
    const bool answer = drawOperationAreaCellMark(column, row, kCellMarkTestX, kCellMarkTestY, kScreenWorkPicture);
    int32_t pitch = 0;
    const uint16_t* pixels = graphics->qvgsLockPicture(kScreenWorkPicture, &pitch);
    // The pitch is in bytes and a pixel takes two, hence the halving.
    const uint16_t pixel = pixels[kCellMarkProbeY * (pitch / 2) + kCellMarkProbeX];
    graphics->qvgsUnlockPicture(kScreenWorkPicture);
    return {pixel != grey, answer};
  }

  HexMap savedMap_;
  int16_t column_ = 0;
  int16_t row_ = 0;
};

TEST_F(OperationAreaCellMarkTest, OnlyHexesOutsideARestrictedOperationAreDarkened) {
  // A variant with no active area of the formation leaves every hex outside.
  setOperationAreaSource(nullptr, 0, 3, 0);
  startOperationAreaEditing();
  EXPECT_EQ(markOverGrey(column_, row_), std::make_pair(true, true));
  EXPECT_TRUE(drawOperationAreaCellMark(column_, row_, 0, 0, 0)) << "picture 0 only asks";
  EXPECT_FALSE(drawOperationAreaCellMark(250, 250, 0, 0, 0)) << "off the map";

  // Neither a missing formation with variant 3 nor formation 0 with variant 0 restricts the
  // operation, so both leave the grey alone and answer false.
  setOperationAreaSource(nullptr, kOperationAreaNoFormation, 3, 0);
  EXPECT_EQ(markOverGrey(column_, row_), std::make_pair(false, false));
  setOperationAreaSource(nullptr, 0, 0, 0);
  startOperationAreaEditing();
  EXPECT_EQ(markOverGrey(column_, row_), std::make_pair(false, false));
}

}  // namespace
}  // namespace vostrel::test
