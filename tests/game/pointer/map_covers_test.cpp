// A click belongs to what is under it: whatever stands over the map window
// (a panel of the interface, a control of the screen, the briefing boxes, the
// die-roll box) takes the pointer there, and the hex beneath sees nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/pointer/map_covers.h"
#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "game/view/briefing_boxes.h"
#include "game/view/die_roll_popup_state.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Where something stands on the screen, edges excluded on the right and below.
struct Box {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  bool holds(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Hex {
  int column = 0;
  int row = 0;
};

class MapCoversTest : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    // The armour selected at (12, 13): much of the map around is a move target.
    click(12, 13);
    ASSERT_EQ(selectedUnitCount(), 1);
  }
  void TearDown() override {
    closeScreen();
    if (manager_.has_value()) {
      setInterfaceManager(nullptr);
      manager_.reset();
    }
    mapViewState().briefingShown = 0;
    dieRollPopupState() = DieRollPopupState{};
    PointerTest::TearDown();
  }

  // A hex the selection may move to whose centre lies in the box.
  static std::optional<Hex> moveTargetIn(const Box& box) {
    for (int column = 1; column < 26; ++column) {
      for (int row = 1; row < 19; ++row) {
        const InputEvent centre = eventAt(kEventMove, column, row);
        if (box.holds(centre.x, centre.y) && kindAt(column, row) == kPointerMove && !(column == 12 && row == 13)) {
          return Hex{column, row};
        }
      }
    }
    return std::nullopt;
  }

  // A 40 x 40 box round the hex's centre.
  static Box boxRound(Hex hex) {
    const InputEvent centre = eventAt(kEventMove, hex.column, hex.row);
    return {centre.x - 20, centre.y - 20, 40, 40};
  }

public:
  // The kit's interface definition on the view's graphics, with the panel
  // under every screen open as the shell opens it.
  InterfaceManager& interfaceOnTheView() {
    manager_.emplace();
    const std::string definition = (DemoView::gameFolder() / "TEVI_Editor.qvi").string();
    EXPECT_TRUE(manager_->uiInit(definition.c_str(), &graphics(), nullptr));
    setInterfaceManager(&*manager_);
    EXPECT_TRUE(manager_->uiOpenPanel(kScreenBasePanel, 0, 0, 100, nullptr));
    return *manager_;
  }

  std::optional<InterfaceManager> manager_;
  ControlRecord table_[3];
};

struct Cover {
  const char* name;
  // Puts the cover up over the hex and answers where it stands.
  std::function<Box(MapCoversTest&)> put;
  std::function<void(MapCoversTest&)> lift;
};

TEST_F(MapCoversTest, WhatStandsOverTheMapTakesThePressesAndReleasesThere) {
  const Hex underCover{15, 14};
  const std::vector<Cover> covers{
      {"the briefing boxes",
       [](MapCoversTest&) {
         setBriefingShown(1);
         drawBriefingBoxes();
         const BriefingBoxLayout& boxes = mapViewState().briefing;
         return Box{boxes.left, boxes.top, 486, boxes.totalHeight};
       },
       [](MapCoversTest&) { setBriefingShown(0); }},
      {"the information panel over the screen",
       [underCover](MapCoversTest& test) {
         InterfaceManager& manager = test.interfaceOnTheView();
         const Box box = boxRound(underCover);
         EXPECT_TRUE(manager.uiOpenPanel(1, box.x, box.y, 200, nullptr));
         return Box{box.x, box.y, 400, 300};
       },
       [](MapCoversTest& test) { EXPECT_TRUE(test.manager_->uiClosePanel(1)); }},
      {"a control of the screen lying over the map",
       [underCover](MapCoversTest& test) {
         const Box box = boxRound(underCover);
         ControlRecord* table = test.table_;
         table[0] = ControlRecord{.kind = kControlMapView, .id = 212, .x = 1, .y = 1, .w = 817, .h = 623};
         table[1] = ControlRecord{.kind = kControlCommandArea,
                                  .id = 300,
                                  .x = static_cast<int16_t>(box.x),
                                  .y = static_cast<int16_t>(box.y),
                                  .w = static_cast<int16_t>(box.w),
                                  .h = static_cast<int16_t>(box.h)};
         table[2] = ControlRecord{};
         openScreen(table, 0, nullptr, nullptr, nullptr, 1);
         for (int index = 0; index < 2; ++index) table[index].drawnState = kControlStateNormal;
         return box;
       },
       [](MapCoversTest&) { closeScreen(); }},
      {"the die-roll box",
       [underCover](MapCoversTest&) {
         const Box box = boxRound(underCover);
         DieRollPopupState& popup = dieRollPopupState();
         popup.shown = 1;
         popup.countdown = 100;
         popup.x = box.x;
         popup.y = box.y;
         return Box{box.x, box.y, 105, 40};
       },
       [](MapCoversTest&) { dieRollPopupState() = DieRollPopupState{}; }},
  };
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.name);
    const Box box = cover.put(*this);
    const std::optional<Hex> hex = moveTargetIn(box);
    ASSERT_TRUE(hex.has_value()) << "no move target under the cover";
    const InputEvent centre = eventAt(kEventMove, hex->column, hex->row);
    EXPECT_TRUE(isMapCoveredAt(centre.x, centre.y));
    const int16_t targetColumn = selectedStack().targetCol;
    const int16_t targetRow = selectedStack().targetRow;

    showShape(kPointerMove);
    send(kEventMove, hex->column, hex->row);
    EXPECT_EQ(shownShape(), kPointerNothing);
    click(hex->column, hex->row);
    InputEvent press = eventAt(kEventLeftDown, hex->column, hex->row);
    mapPointerEvent(press, kEventLeftDown, 1, 1);
    EXPECT_EQ(selectedStack().targetCol, targetColumn);
    EXPECT_EQ(selectedStack().targetRow, targetRow);
    EXPECT_EQ(isMoveAnimationRunning(), 0);
    EXPECT_EQ(selectedUnitCount(), 1);

    // Without the cover the same press is the hex's again.
    cover.lift(*this);
    EXPECT_FALSE(isMapCoveredAt(centre.x, centre.y));
    mapPointerEvent(press, kEventLeftDown, 1, 1);
    EXPECT_EQ(selectedStack().targetCol, hex->column);
    EXPECT_EQ(selectedStack().targetRow, hex->row);
    resetMoveState();
    click(12, 13);
  }
}

TEST_F(MapCoversTest, HiddenControlsTheBaseAndAnErasedDieRollBoxCoverNothing) {
  const InputEvent centre = eventAt(kEventMove, 15, 14);
  const Box box = boxRound({15, 14});
  interfaceOnTheView();  // the base panel shows the screen itself, over every point

  table_[0] = ControlRecord{.kind = kControlPictureButton,
                            .id = 300,
                            .x = static_cast<int16_t>(box.x),
                            .y = static_cast<int16_t>(box.y),
                            .w = 27,
                            .h = 27};
  table_[1] = ControlRecord{};
  openScreen(table_, 0, nullptr, nullptr, nullptr, 1);
  table_[0].drawnState = kControlStateHidden;

  DieRollPopupState& popup = dieRollPopupState();
  popup.shown = 1;
  popup.countdown = 100;  // erased from the map, still counting down
  popup.x = 0;
  popup.y = 0;

  EXPECT_FALSE(isMapCoveredAt(centre.x, centre.y));
  send(kEventLeftDown, 15, 14, 0, 1);
  EXPECT_EQ(selectedStack().targetCol, 15);
  EXPECT_EQ(selectedStack().targetRow, 14);
}

}  // namespace
}  // namespace vostrel::test
