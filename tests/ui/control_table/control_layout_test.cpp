/*
 * Checks how a screen's control table gets its places for the 1280x1024 layout and how the current
 * layout is chosen. A test builds a table, prepares it with layoutControls or initControlLayout,
 * sets the global displayLayout and calls selectControlLayout, which writes the chosen place into
 * the records. Preparing must come before selecting. As displayLayout outlives a test, both
 * fixtures set it back to 1024x768. The last test covers number field limits and control states.
 */
#include "ui/control_table/control_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/system/display_layout.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel {
namespace {

ControlRecord control(int16_t kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  ControlRecord made;
  made.kind = kind;
  made.id = id;
  made.x = x;
  made.y = y;
  made.w = w;
  made.h = h;
  return made;
}

// The four fields a layout may change, comparable as a whole so that one EXPECT_EQ covers a
// record's place.
struct Placed {
  int16_t x;
  int16_t y;
  int16_t w;
  int16_t h;
  bool operator==(const Placed&) const = default;
};

Placed placed(const ControlRecord& made) { return {made.x, made.y, made.w, made.h}; }

// A table as a screen writes it: exit and minimise first, the end record last.
std::vector<ControlRecord> table(std::vector<ControlRecord> controls) {
  // These two take indexes 0 and 1, so a caller's own controls start at index 2.
  std::vector<ControlRecord> made = {control(kControlPictureButton, 4, 981, 3, 16, 14),
                                     control(kControlPictureButton, 3, 1001, 3, 16, 14)};
  made.insert(made.end(), controls.begin(), controls.end());
  // The layout functions get a bare pointer and no count; this record is what tells them where to
  // stop.
  made.push_back(ControlRecord{});
  return made;
}

class ControlLayoutTest : public ::testing::Test {
protected:
  void TearDown() override { displayLayout = kDisplayLayout1024x768; }

  static void inLayout(std::vector<ControlRecord>& controls, int32_t layout) {
    // Setting the global moves nothing by itself; the call after it brings the records into line.
    displayLayout = layout;
    selectControlLayout(controls.data());
  }
};

TEST_F(ControlLayoutTest, ScalingSpreadsTheScreenOverTheLargerLayoutOnce) {
  std::vector<ControlRecord> screen = table({
      control(kControlStaticText, 10, 400, 300, 50, 20),
      control(kControlCaptionedButton, 11, 800, 600, 120, 44),
      control(kControlMapView, 12, 1, 1, 817, 623),
      control(kControlFileList, 13, 100, 100, 486, 367),
      control(kControlPictureButton, 206, 590, 400, 20, 20),
      control(kControlPictureButton, 207, 590, 400, 20, 20),
  });
  layoutControls(screen.data(), kLayoutScaled);
  // The second call must change nothing: scaled twice, an x of 400 would end at 625 instead of
  // 500.
  layoutControls(screen.data(), kLayoutScaled);
  inLayout(screen, kDisplayLayout1280x1024);
  // Plain records scale and keep their size: 400 x 1.25 = 500, 300 x 4 / 3 = 400. The captioned
  // button ends at the right edge instead, 1160 + 120 = 1280. The map view keeps its corner and
  // grows by 256 both ways. The file list and button 206 move by 200 both ways, while 207, which
  // differs from 206 just in its id, scales: 590 x 1.25 = 737.5, cut to 737.
  const std::vector<Placed> expected = {
      {1226, 4, 16, 14}, {1251, 4, 16, 14},  // 981 x 1.25 and 3 x 4 / 3, truncated
      {500, 400, 50, 20},  {1160, 800, 120, 44}, {1, 1, 1073, 879},
      {300, 300, 486, 367}, {790, 600, 20, 20},  {737, 533, 20, 20},
  };
  for (size_t index = 0; index < expected.size(); ++index) EXPECT_EQ(placed(screen[index]), expected[index]) << index;

  // Selecting overwrote the places in the records, so the smaller layout's must have been kept
  // elsewhere in the table to come back.
  inLayout(screen, kDisplayLayout1024x768);
  EXPECT_EQ(placed(screen[2]), (Placed{400, 300, 50, 20}));
  EXPECT_EQ(placed(screen[4]), (Placed{1, 1, 817, 623}));
}

// Centring reads the display's size from the graphics system.
class CentredLayoutTest : public test::GraphicsTest, public ::testing::WithParamInterface<int32_t> {
protected:
  void TearDown() override { displayLayout = kDisplayLayout1024x768; }
};

TEST_P(CentredLayoutTest, CentringMovesByHalfWhatTheDisplayAdds) {
  const bool large = GetParam() == test::kLayout1280x1024Mode;
  displayLayout = large ? kDisplayLayout1280x1024 : kDisplayLayout1024x768;
  ASSERT_TRUE(start({}, {}, 6'000'000, GetParam()));
  std::vector<ControlRecord> screen = table({control(kControlStaticText, 10, 400, 300, 50, 20)});
  layoutControls(screen.data(), kLayoutCentred);
  // Centring twice must not add up: a second shift would put x at 656.
  layoutControls(screen.data(), kLayoutCentred);
  selectControlLayout(screen.data());
  // The larger display adds 256 both ways, and half of that is 128: 400 + 128 = 528, 300 + 128 =
  // 428. On the smaller display nothing is added.
  EXPECT_EQ(placed(screen[2]), large ? (Placed{528, 428, 50, 20}) : (Placed{400, 300, 50, 20}));
}

INSTANTIATE_TEST_SUITE_P(Displays, CentredLayoutTest,
                         ::testing::Values(test::kLayout1024x768Mode, test::kLayout1280x1024Mode));

TEST_F(ControlLayoutTest, OverridesPlaceTheLargerLayoutWhereTheyName) {
  std::vector<ControlRecord> screen = table({
      control(kControlPictureButton, 20, 900, 100, 30, 30),
      control(kControlPictureButton, 21, 900, 200, 30, 30),
  });
  // A 0 leaves that coordinate as it was: control 20 moves to x 1150 and keeps y 100, control 21
  // keeps x 900 and moves to y 260. The last entry ends the list.
  const ControlLayoutOverride overrides[] = {{20, 1150, 0}, {21, 0, 260}, {kControlTableEnd, 0, 0}};
  initControlLayout(screen.data(), overrides);
  inLayout(screen, kDisplayLayout1280x1024);
  EXPECT_EQ(placed(screen[2]), (Placed{1150, 100, 30, 30}));
  EXPECT_EQ(placed(screen[3]), (Placed{900, 260, 30, 30}));
  // A control without an override keeps its smaller-layout place; it is not scaled to 1226.
  EXPECT_EQ(placed(screen[0]), (Placed{981, 3, 16, 14}));
}

TEST_F(ControlLayoutTest, NumberFieldsAndTableStates) {
  uint8_t records = 0;
  uint8_t other = 0;
  std::vector<ControlRecord> screen = table({
      control(kControlTextEntry, 30, 10, 10, 80, 20),
      control(kControlNumberEntry, 31, 10, 40, 40, 20),
      control(kControlNumberEntry, 32, 10, 70, 40, 20),
      control(kControlCaptionedButton, 33, 10, 100, 120, 44),
  });
  screen[3].value = &records;
  screen[4].value = &records;
  screen[3].maximum = 255;
  screen[4].maximum = 255;

  // The field is found by the address of its value. Two records share this one, and just the first
  // is changed; a maximum of 0 is stored as -1.
  EXPECT_EQ(setNumberFieldMax(screen.data(), &records, 0), 1);
  EXPECT_EQ(screen[3].maximum, -1);
  EXPECT_EQ(screen[4].maximum, 255);
  // `other` equals `records` in value but no record points to it, so nothing is found and 0 comes
  // back.
  EXPECT_EQ(setNumberFieldMax(screen.data(), &other, 5), 0);

  setTableControlState(screen.data(), 33, kControlStateHidden);
  setTableControlState(screen.data(), 30, kControlStateDisabled);
  EXPECT_EQ(screen[5].requestedState, kControlStateHidden);
  // Hiding also sets the flag for the start, while disabling, checked below, leaves that flag
  // clear.
  EXPECT_NE(screen[5].flags & kControlHiddenAtStart, 0);
  EXPECT_EQ(screen[2].requestedState, kControlStateDisabled);
  EXPECT_EQ(screen[2].flags & kControlHiddenAtStart, 0);
}

}  // namespace
}  // namespace vostrel
