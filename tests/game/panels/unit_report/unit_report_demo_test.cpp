#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "data/game_database.h"
#include "game/panels/unit_report/unit_report.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "support/games/demo_view_fixture.h"

using namespace vostrel;

namespace {

constexpr int32_t kPopupWork = 22;
constexpr int32_t kBackdrop = 12;

// The report of the first unit of each type the demo battle has, drawn as the
// information pop-up draws it, on the kit's own pictures; then the same units
// inactive and surprised, so that the alert box is drawn too.
TEST(UnitReportDemo, TheReportOfAUnitOfEachTypeDrawsOnTheKitsPictures) {
  test::DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  GraphicsSystem& graphics = view.graphics();
  ASSERT_TRUE(graphics.qvgsEnsurePicture(kPopupWork));
  ASSERT_TRUE(graphics.qvgsEnsurePicture(kBackdrop));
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

}  // namespace
