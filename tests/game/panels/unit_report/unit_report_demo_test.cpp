#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "data/game_database.h"
#include "game/panels/unit_report/unit_report.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/recorded_texts.h"

using namespace vostrel;

namespace {

constexpr int32_t kPopupWork = 22;
constexpr int32_t kBackdrop = 12;

// The demo battle on the kit's pictures, with the pop-up's work picture and
// the report's backdrop loaded.
class UnitReportDemo : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    ASSERT_TRUE(view_.graphics().qvgsEnsurePicture(kPopupWork));
    ASSERT_TRUE(view_.graphics().qvgsEnsurePicture(kBackdrop));
  }

  test::DemoView view_;
};

// The report of the first unit of each type the demo battle has, drawn as the
// information pop-up draws it, on the kit's own pictures; then the same units
// inactive and surprised, so that the alert box is drawn too.
TEST_F(UnitReportDemo, TheReportOfAUnitOfEachTypeDrawsOnTheKitsPictures) {
  GraphicsSystem& graphics = view_.graphics();
  std::array<int16_t, kUnitTypeCombat + 1> firstOfType{};
  firstOfType.fill(-1);
  auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const uint8_t type = units[index].unitType;
    if (type <= kUnitTypeCombat && firstOfType[type] < 0) firstOfType[type] = static_cast<int16_t>(index);
  }
  int types = 0;
  for (int type = kUnitTypeSupply; type <= kUnitTypeCombat; ++type) {
    const int16_t unit = firstOfType[static_cast<size_t>(type)];
    if (unit < 0) continue;
    ++types;
    for (const auto& [alert, pinned] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
      units[static_cast<size_t>(unit)].alertStatus = static_cast<uint8_t>(alert);
      units[static_cast<size_t>(unit)].pinned = static_cast<uint8_t>(pinned);
      const DisplayLock lock(&graphics);
      EXPECT_EQ(drawUnitReport(unit, kPopupWork, 0, 0, kBackdrop), 1) << "type " << type;
    }
  }
  EXPECT_GE(types, 4);
}

struct Box {
  int32_t x, y, w, h;
};

bool overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Box boxOf(const DrawnText& text) { return {text.x, text.y, text.width, text.height}; }

// The lines of an inactive or a surprised unit's alert.
bool isAlertLine(const std::string& text) {
  for (const char* part : {"surprised", "activ", "hex", "released", "Alert Warning", "or on turn"}) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

int16_t firstCombatUnit() {
  const auto& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (units[index].unitType == kUnitTypeCombat) return static_cast<int16_t>(index);
  }
  return -1;
}

// An inactive or surprised unit's lines stand clear of its step rows, whose
// attack halves stand at x 57 (160 wide) and defence halves at x 237 (146
// wide), 28 high every 32 from y 94; and inside the page (619 x 298).
TEST_F(UnitReportDemo, TheAlertLinesStandClearOfTheStepRows) {
  GraphicsSystem& graphics = view_.graphics();
  const int16_t unit = firstCombatUnit();
  ASSERT_GE(unit, 0);
  UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  std::vector<Box> rows;
  for (int32_t row = 0; row < 4; ++row) {
    rows.push_back({57, 94 + 32 * row, 160, 28});
    rows.push_back({237, 94 + 32 * row, 146, 28});
  }
  for (const auto& [alert, pinned] : {std::pair{1, 0}, std::pair{0, 1}}) {
    SCOPED_TRACE(pinned != 0 ? "surprised" : "inactive");
    record.alertStatus = static_cast<uint8_t>(alert);
    record.pinned = static_cast<uint8_t>(pinned);
    const test::RecordedTexts drawn;
    {
      const DisplayLock lock(&graphics);
      ASSERT_EQ(drawUnitReport(unit, kPopupWork, 0, 0, kBackdrop), 1);
    }
    int lines = 0;
    for (const DrawnText& text : drawn.texts) {
      if (!isAlertLine(text.text)) continue;
      ++lines;
      SCOPED_TRACE(text.text);
      for (const Box& row : rows) EXPECT_FALSE(overlap(boxOf(text), row)) << row.x << ", " << row.y;
      EXPECT_GE(text.x, 0);
      EXPECT_LE(text.y + text.height, 298);
    }
    EXPECT_GE(lines, 2);
  }
}

// The operation points and movement allowance cells carry their labels in
// the kit's picture (picture 48, at (162, 747) and (218, 747), 46 x 28); the
// report's figures in them leave the labels to be read.
TEST_F(UnitReportDemo, ThePointFiguresLeaveTheirCellsLabelsClear) {
  GraphicsSystem& graphics = view_.graphics();
  ASSERT_TRUE(graphics.qvgsEnsurePicture(48));
  const int16_t unit = firstCombatUnit();
  ASSERT_GE(unit, 0);
  UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
  record.alertStatus = 0;
  record.pinned = 0;
  record.unitOps = 88;
  const test::RecordedTexts drawn;
  {
    const DisplayLock lock(&graphics);
    ASSERT_EQ(drawUnitReport(unit, kPopupWork, 0, 0, kBackdrop), 1);
  }
  struct Cell {
    const char* what;
    int32_t sheetX, sheetY;  // in picture 48
    int32_t x, y;            // on the page
  };
  for (const Cell& cell : {Cell{"operation points", 162, 747, 404, 158}, Cell{"movement", 218, 747, 455, 158}}) {
    SCOPED_TRACE(cell.what);
    // The label: inside the frame, the pixels of other than the face's colour.
    std::map<uint16_t, int> colours;
    const DisplayLock lock(&graphics);
    for (int32_t y = 3; y < 25; ++y) {
      for (int32_t x = 3; x < 43; ++x) ++colours[test::surfacePixel(graphics, 48, cell.sheetX + x, cell.sheetY + y)];
    }
    const auto mostPixels = [](const auto& a, const auto& b) { return a.second < b.second; };
    const uint16_t face = std::max_element(colours.begin(), colours.end(), mostPixels)->first;
    std::vector<Box> label;
    for (int32_t y = 3; y < 25; ++y) {
      for (int32_t x = 3; x < 43; ++x) {
        if (test::surfacePixel(graphics, 48, cell.sheetX + x, cell.sheetY + y) != face) {
          label.push_back({cell.x + x, cell.y + y, 1, 1});
        }
      }
    }
    ASSERT_FALSE(label.empty());
    int figures = 0;
    for (const DrawnText& text : drawn.texts) {
      if (!overlap(boxOf(text), {cell.x, cell.y, 46, 28})) continue;
      ++figures;
      for (const Box& ink : label) {
        EXPECT_FALSE(overlap(boxOf(text), ink)) << text.text << " at " << ink.x << ", " << ink.y;
      }
    }
    EXPECT_EQ(figures, 1);
  }
}

}  // namespace
