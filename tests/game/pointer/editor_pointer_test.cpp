/*
 * Checks the map pointer in the editor: the shape each map tool gets, and where presses, drags and
 * moves send the hex under the pointer. A recording page stands in for the editor screens; the
 * tests set its tool and picker mode, and it collects the locations delivered to it. The fixture
 * switches the screen mode to the editor and back around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/pointer/map_pointer.h"
#include "game/pointer/pointer_fixture.h"
#include "ui/services/editor_screen_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// An editor map page with a tool and, when asked, a location picker waiting.
class RecordingEditorPage : public NoEditorScreens {
public:
  // The page registers its own address, so it must not be copied and has to be uninstalled before
  // it goes away.
  RecordingEditorPage() { installEditorScreens(this); }
  ~RecordingEditorPage() override { installEditorScreens(nullptr); }
  RecordingEditorPage(const RecordingEditorPage&) = delete;
  RecordingEditorPage& operator=(const RecordingEditorPage&) = delete;

  bool isMapLocationPickerActive(int16_t& mode) const override {
    // The mode is written even when no picker is active; the return value alone says whether one
    // is waiting.
    mode = pickerMode;
    return pickerMode != 0;
  }
  void deliverMapLocation(int32_t x, int32_t y) override { delivered.push_back({x, y}); }
  int16_t currentMapTool() const override { return tool; }

  struct Location {
    int32_t x;
    int32_t y;
    bool operator==(const Location&) const = default;
  };
  int16_t pickerMode = 0;
  int16_t tool = 0;
  std::vector<Location> delivered;
};

class EditorPointerTest : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    setGameScreenMode(kScreenModeEditor);
  }
  void TearDown() override {
    setGameScreenMode(kScreenModeIdle);
    PointerTest::TearDown();
  }

  // Colours the hexside cell of picture 17 in one colour (8-bit channels).
  void paintHexsideCell(uint8_t red, uint8_t green, uint8_t blue) {
    const DisplayLock lock(&graphics());
    graphics().qvgsFillRectRgb(17, 340, 170, 30, 32, red, green, blue);
  }

  // Built with the fixture, so it is installed before SetUp runs and stays so until after
  // TearDown.
  RecordingEditorPage page;
};

TEST_F(EditorPointerTest, TheToolChoosesThePointer) {
  // White reads as kind 19, which is what tools 9 and 18 answer below; the other tools give their
  // kinds whatever the cell's colour.
  paintHexsideCell(255, 255, 255);
  struct Case {
    int16_t tool;
    int16_t kind;
  };
  for (const Case& test : {Case{1, 21}, Case{8, 21}, Case{12, 21}, Case{16, 21}, Case{19, 21}, Case{31, 21},
                           Case{32, 17}, Case{50, 17}, Case{0, 0}, Case{51, 0}, Case{9, 19}, Case{18, 19}}) {
    page.tool = test.tool;
    EXPECT_EQ(editorPointerKind(100, 100, nullptr, nullptr), test.kind) << "tool " << test.tool;
  }
}

TEST_F(EditorPointerTest, TheHexsideToolsReadTheNearestSideFromTheCell) {
  page.tool = 10;
  struct Case {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    int16_t kind;
  };
  for (const Case& test : {Case{0, 255, 0, 18}, Case{255, 255, 255, 19}, Case{255, 255, 0, 20},
                           Case{0, 0, 255, 22}, Case{0, 255, 255, 23}, Case{255, 0, 0, 24},
                           Case{128, 128, 128, 17}}) {
    paintHexsideCell(test.red, test.green, test.blue);
    // Starting from -1, which is no hex of the map, shows that the call fills in both values.
    int16_t column = -1;
    int16_t row = -1;
    const InputEvent point = eventAt(kEventMove, 12, 13);
    // The map window begins one pixel right of and below the screen's corner, so screen
    // coordinates lose 1 each to become window coordinates.
    EXPECT_EQ(editorPointerKind(point.x - 1, point.y - 1, &column, &row), test.kind) << test.kind;
    EXPECT_EQ(column, 12);
    EXPECT_EQ(row, 13);
  }
  // The same white cell gave 19 above; with shape 19 already showing, the answer is 0, meaning no
  // change.
  showShape(19);
  paintHexsideCell(255, 255, 255);
  EXPECT_EQ(editorPointerKind(100, 100, nullptr, nullptr), 0);  // already shown
}

TEST_F(EditorPointerTest, APressHandsTheHexToThePageAndSoDoesACtrlDragWhenAllowed) {
  send(kEventLeftDown, 12, 13, 0, 1);
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  EXPECT_EQ(column, 12);
  EXPECT_EQ(row, 13);

  // The pointer hex keeps the value from the press, because drag editing has not been switched on
  // yet.
  send(kEventMove, 14, 13, kEventFlagCtrl, 1);
  getPointerHex(column, row);
  EXPECT_EQ(column, 12);  // dragging does not paint on this page

  setMapDragEditing(1);
  send(kEventMove, 15, 14, kEventFlagCtrl, 1);
  getPointerHex(column, row);
  EXPECT_EQ(column, 15);
  EXPECT_EQ(row, 14);
  setMapDragEditing(0);
}

TEST_F(EditorPointerTest, TheTopBarFollowsTheHexUnderThePointer) {
  setHoverLocationDisplay(1);
  send(kEventMove, 12, 13);
  EXPECT_EQ(topBarTitle(), "at Loc (12, 13)");
  EXPECT_EQ(pendingRedrawRequest(6), 1);
  setHoverLocationDisplay(0);
}

TEST_F(EditorPointerTest, ThePickerDeliversTheHexOrTheMapPixel) {
  page.pickerMode = 2;
  send(kEventMove, 12, 13);
  EXPECT_EQ(topBarTitle(), "at Loc (12, 13)");
  EXPECT_EQ(shownShape(), 2);
  EXPECT_TRUE(page.delivered.empty());
  send(kEventLeftDown, 12, 13, 0, 1);

  // In mode 16 the picker gets a pixel of the whole map instead of a hex. With the origin at
  // column 2 and row 3, the window position grows by 30 * 2 = 60 across and 32 * 3 - 16 = 80 down.
  page.pickerMode = 16;
  mapViewState().originColumn = 2;
  mapViewState().originRow = 3;
  const InputEvent pixel = eventAt(kEventLeftDown, 10, 10);
  InputEvent press = pixel;
  mapPointerEvent(press, kEventLeftDown, 1, 1);
  const int32_t x = pixel.x - 1;
  const int32_t y = pixel.y - 1;
  const std::vector<RecordingEditorPage::Location> expected{{12, 13}, {x + 30 * 2, y + 32 * 3 - 16}};
  EXPECT_EQ(page.delivered, expected);

  // The screen's first column and row lie left of and above the map window.
  for (const auto& [screenX, screenY] : {std::pair{0, 200}, std::pair{200, 0}}) {
    InputEvent outside;
    outside.type = kEventLeftDown;
    outside.x = screenX;
    outside.y = screenY;
    mapPointerEvent(outside, kEventLeftDown, 1, 1);
  }
  // The list still holds just the two earlier deliveries, so neither press outside the window
  // reached the picker.
  EXPECT_EQ(page.delivered, expected);
}

}  // namespace
}  // namespace vostrel::test
