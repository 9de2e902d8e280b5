// The running program answers what the rules ask of its screens and panels
// itself: with the program's own services installed, each call draws, clears
// or answers as the program does, never as the headless stand-ins.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "data/game_database.h"
#include "game/battle/battle_setup_state.h"
#include "game/panels/placement/placement_panel_view.h"
#include "gfx/system/ready_graphics.h"
#include "loading/load_progress_bar.h"
#include "rules/battles/battle_setup.h"
#include "rules/game_panel_services.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/records/bombard_record.h"
#include "rules/screen_services.h"
#include "rules/turns/side_turn/side_turn_start.h"
#include "shell/shell_screen_services.h"
#include "support/games/demo_view_fixture.h"
#include "support/games/test_screen.h"
#include "support/graphics/picture_pixels.h"
#include "support/graphics/shown_pixels.h"
#include "ui/control_table/control_record.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {
namespace {

// Pictures are addressed by number; each row of the big test paints one of these before its call
// and reads it back afterwards.
constexpr int32_t kBackBuffer = 0;
constexpr int32_t kScreenWork = 12;
constexpr int32_t kCounterWork = 17;
constexpr int32_t kBattleParts = 30;
constexpr int32_t kComposeWork = 46;
// Has to differ from the colour key once converted to the display's pixels, or a cleared point
// could not be told from an untouched one.
constexpr uint32_t kPaintRgb = 0x4080C0;

// The demo battle on the main screen's pictures, with the program's own
// screen services beside the game views the view installs.
class ProgramSeamsTest : public ::testing::Test {
protected:
  // The view must have come up before the shell's services go in. A failed ASSERT ends SetUp, and
  // gtest then skips the test body but still runs TearDown.
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    installShellScreenServices();
    forgetState();
  }
  // The text entry is ended while its screen is still open. All of this runs before view_ is
  // destroyed, since members go only after TearDown.
  void TearDown() override {
    cancelTextEntry();
    closeScreen();
    installScreenServices(nullptr);
    forgetState();
  }
  // These states are global and outlive both a test and a row of the table, so an option row of 7
  // or an active replay would otherwise leak into the next one. Pictures are not restored here:
  // paint left by one row is still there for the next, so a row paints the areas it compares.
  static void forgetState() {
    resetBattleState();
    replayState() = ReplayState{};
    placementPanelView() = PlacementPanelView{};
    battleSetupState() = BattleSetupState{};
    test::resetTestScreen();
  }

public:
  // For the table's rows, which reach the fixture from outside it.
  GraphicsSystem& graphics() { return view_.graphics(); }
  // Ensures the picture first so that there is a surface to paint on. A failing ASSERT leaves only
  // this method; the caller carries on.
  void paint(int32_t picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    const DisplayLock lock(&graphics());
    graphics().qvgsEnsurePicture(picture);
    ASSERT_TRUE(test::paintRgb(graphics(), picture, x, y, width, height, kPaintRgb));
  }
  // Gives the raw 16-bit display pixel, so compare it with painted() or key() and not with an RGB
  // constant.
  uint16_t pixel(int32_t picture, int32_t x, int32_t y) { return test::surfacePixel(graphics(), picture, x, y); }
  uint16_t painted() { return test::displayPixel(graphics(), kPaintRgb); }
  static uint16_t key() { return uiColours().colourKey.packed; }

  // Whether every listed point of the picture holds the colour key, and every
  // point just outside still holds the paint.
  void expectCleared(int32_t picture, const std::vector<std::pair<int32_t, int32_t>>& inside,
                     const std::vector<std::pair<int32_t, int32_t>>& outside) {
    // EXPECT instead of ASSERT, so one run reports all the wrong points with their coordinates.
    // Nothing between the listed points is looked at, which is why the rows choose corners and the
    // pixels next to them.
    for (const auto& [x, y] : inside) EXPECT_EQ(pixel(picture, x, y), key()) << x << ", " << y;
    for (const auto& [x, y] : outside) EXPECT_EQ(pixel(picture, x, y), painted()) << x << ", " << y;
  }

protected:
  test::DemoView view_;
};

// A unit standing on the demo map, hit by a fire of the other side.
BombardRecord fireAtFirstUnitOnMap() {
  BombardRecord record;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    // Column 0 must be passed over because the test takes a nonzero target column as the sign that
    // a unit was found. When no unit qualifies, the record goes back without a target.
    if (unit.onMap == 0 || unit.column == 0 || unit.row == 0 || unit.counterSymbol == 0) continue;
    record.targetCol = unit.column;
    record.targetRow = unit.row;
    // A die of 5 against a needed 4 is a hit, and the drawing check depends on both numbers: it
    // expects the die's picture from row 4 * 19 + 330 = 406 of the battle parts, the fifth in
    // steps of 19. The target is the unit's index in the units table.
    record.targets[0] = {
        .col = unit.column, .row = unit.row, .toHit = 4, .die1 = 5, .target = static_cast<int16_t>(index)};
    break;
  }
  return record;
}

// One row of the table. The call takes no fixture because the services are reached through the
// global gamePanels() and screenServices(); arrange and check get it to paint and read pixels. For
// a service that just returns a value the call is empty and the check asks for it.
struct SeamCall {
  const char* name;
  std::function<void(ProgramSeamsTest&)> arrange;
  std::function<void()> call;
  std::function<void(ProgramSeamsTest&)> check;
};

// Paints over the area a service should touch, calls the service through its interface, then looks
// for the drawing or the colour key in place of the paint. A service that did nothing would leave
// the paint standing and fail.
TEST_F(ProgramSeamsTest, EveryCallIsTheProgramsOwn) {
  // The first row's call captures this by reference, so it must stay alive until the loop below
  // has run.
  const BombardRecord fire = fireAtFirstUnitOnMap();
  // Stops here if the demo battle offered no target, before any row can draw an empty fire.
  ASSERT_NE(fire.targets[0].col, 0);
  const std::vector<SeamCall> calls{
      {"drawFireDisplay", [](ProgramSeamsTest& t) { t.paint(kScreenWork, 1000, 740, 20, 20); },
       [&] { gamePanels().drawFireDisplay(fire); },
       [](ProgramSeamsTest& t) {
         // The close-up's frame in the combat table box: its top edge light.
         EXPECT_EQ(t.pixel(kScreenWork, 864 + 57, 594), test::displayPixel(t.graphics(), 0xFFFFFF));
         // The die of 5 beside the unit with its steps, in the colour of a die that reached the 4.
         test::expectPixelsShown(t.graphics(), {kBattleParts, 372, 4 * 19 + 330, 16, 18}, kScreenWork, 1 + 6 + 106 + 2,
                                 626 + 8);
         // The rest of the right column shows the backdrop again.
         EXPECT_EQ(t.pixel(kScreenWork, 1010, 750), t.pixel(11, 1010, 750));
       }},
      {"drawReplayStatusBox",
       [](ProgramSeamsTest& t) {
         // Set before the call because the box draws from the replay state; forgetState() clears
         // it again after the row.
         replayState().replayActive = 1;
         replayState().statusText = "Replay size ( 4 )";
         t.paint(kScreenWork, 823, 228, 201, 20);
         t.paint(kScreenWork, 823, 348, 201, 130);
       },
       [] { gamePanels().drawReplayStatusBox(); },
       [](ProgramSeamsTest& t) {
         // Opposite corners of the two painted boxes: 823 + 201 - 1 = 1023 across, and 228 + 20 -
         // 1 = 247 and 348 + 130 - 1 = 477 down.
         t.expectCleared(kScreenWork, {{823, 228}, {1023, 247}, {823, 348}, {1023, 477}}, {});
         bool written = false;
         // Scans 100 pixels along the middle of the upper box. One that is not the colour key is
         // enough to show text, so the check does not depend on the shape of the letters.
         for (int32_t x = 873; x < 973; ++x) written = written || t.pixel(kScreenWork, x, 238) != key();
         EXPECT_TRUE(written) << "the status line";
       }},
      {"clearStripAboveBattlePanel", [](ProgramSeamsTest& t) { t.paint(kScreenWork, 815, 480, 209, 62); },
       [] { gamePanels().clearStripAboveBattlePanel(); },
       [](ProgramSeamsTest& t) {
         // The paint reaches from 815, 480 to 1023, 541, wider than the strip, so the points one
         // pixel to the left, below and above can prove that the clearing stops at 819, 536 and
         // 487.
         t.expectCleared(kScreenWork, {{819, 487}, {1022, 536}}, {{818, 487}, {819, 537}, {819, 486}});
       }},
      {"clearBattlePanelBox", [](ProgramSeamsTest& t) { t.paint(kScreenWork, 0, 620, 600, 148); },
       [] { gamePanels().clearBattlePanelBox(); },
       [](ProgramSeamsTest& t) {
         // The cleared box spans 0 to 592 across and 626 to 765 down, inside paint that runs to
         // 599 and from 620 to 767. The outside points lie one pixel to the right, above and
         // below.
         t.expectCleared(kScreenWork, {{0, 626}, {592, 765}}, {{593, 626}, {0, 625}, {0, 766}});
       }},
      {"fillContactMarkBox", [](ProgramSeamsTest& t) { t.paint(kCounterWork, 460, 95, 30, 30); },
       [] { gamePanels().fillContactMarkBox(); },
       [](ProgramSeamsTest& t) {
         // A box of 26 by 26 pixels, 462 to 487 and 97 to 122, tested one pixel beyond on all four
         // sides.
         t.expectCleared(kCounterWork, {{462, 97}, {487, 122}}, {{461, 97}, {488, 122}, {462, 96}, {462, 123}});
       }},
      {"markBattleResolved", [](ProgramSeamsTest&) { battleSetupState().resolvedShown = 0; },
       [] { gamePanels().markBattleResolved(); },
       [](ProgramSeamsTest&) { EXPECT_EQ(battleSetupState().resolvedShown, 1); }},
      {"gamePanelMode", [](ProgramSeamsTest&) { placementPanelView().optionRow = 7; }, [] {},
       [](ProgramSeamsTest&) { EXPECT_EQ(gamePanels().gamePanelMode(), 7); }},
      {"gamePanelChoice", [](ProgramSeamsTest&) { placementPanelView().optionSlot = 2; }, [] {},
       [](ProgramSeamsTest&) { EXPECT_EQ(gamePanels().gamePanelChoice(), 2); }},
      {"closeScreen",
       [](ProgramSeamsTest& t) {
         test::openTestScreen(0);
         // The screen has to be open already, as the control found on it is dereferenced
         // unchecked. Starting an entry here lets the check see that closing the screen ends it
         // too.
         beginTextEntry(*findScreenControl(test::kTestTextEntryId));
         t.paint(kScreenWork, 0, 0, 1024, 768);
       },
       [] { screenServices().closeScreen(); },
       [](ProgramSeamsTest& t) {
         EXPECT_EQ(screenState().active, 0);
         EXPECT_FALSE(isTextEntryActive());
         t.expectCleared(kScreenWork, {{0, 0}, {1023, 767}}, {});
       }},
      {"fillWorkPictureWithBackground",
       [](ProgramSeamsTest& t) {
         t.paint(kComposeWork, 0, 0, 300, 300);
         // A second painted picture, to show that the fill keeps to the number it is given.
         t.paint(kScreenWork, 0, 0, 10, 10);
       },
       [] { screenServices().fillWorkPictureWithBackground(kComposeWork); },
       [](ProgramSeamsTest& t) {
         t.expectCleared(kComposeWork, {{0, 0}, {299, 299}}, {});
         EXPECT_EQ(t.pixel(kScreenWork, 0, 0), t.painted()) << "only the picture asked for";
       }},
      {"drawLoadProgressBar", [](ProgramSeamsTest& t) { t.paint(kBackBuffer, 0, 0, 1024, 768); },
       [] { screenServices().drawLoadProgressBar(0); },
       [](ProgramSeamsTest& t) {
         // At 0 % the empty bar (the picture's lower half) stands centred, two thirds down.
         int32_t width = 0;
         int32_t height = 0;
         // A failure here leaves just this lambda; the loop goes on to the next row.
         ASSERT_TRUE(t.graphics().qvgsGetPictureDims(kProgressBarPicture, width, height));
         const int32_t x = (1024 - width) / 2;
         // Multiplies before dividing, so the rounding matches the expected place: a height of
         // 120, for example, gives 2 * 648 / 3 = 432.
         const int32_t y = 2 * (768 - height) / 3;
         // The lower half starts at picture row 60, so row 30 of the bar on screen is compared
         // with row 90 of the picture.
         EXPECT_EQ(t.pixel(kBackBuffer, x + 373, y + 30), t.pixel(kProgressBarPicture, 373, 60 + 30));
         EXPECT_EQ(t.pixel(kBackBuffer, x - 1, y + 30), t.painted());
         // Comes after the comparisons, since a full bar would no longer match the empty half.
         screenServices().drawLoadProgressBar(100);
       }},
      {"clearScreenPicture", [](ProgramSeamsTest& t) { t.paint(kScreenWork, 0, 0, 1024, 768); },
       [] { screenServices().clearScreenPicture(); },
       [](ProgramSeamsTest& t) {
         t.expectCleared(kScreenWork, {{0, 0}, {512, 384}, {1023, 767}}, {});
       }},
      {"clearControlMarks",
       [](ProgramSeamsTest&) {
         test::openTestScreen(0);
         setControlMarked(test::kTestFirstButtonId, 0);
         // Makes sure the mark was really set; otherwise the check for a cleared flag would pass
         // without the call doing anything.
         ASSERT_NE(findScreenControl(test::kTestFirstButtonId)->flags & kControlMarked, 0);
       },
       [] { screenServices().clearControlMarks(); },
       [](ProgramSeamsTest&) { EXPECT_EQ(findScreenControl(test::kTestFirstButtonId)->flags & kControlMarked, 0); }},
  };
  // The trace puts the row's name on any failure. State is reset and the screen closed after a
  // row, because some rows open a screen and leave it open.
  for (const SeamCall& seam : calls) {
    SCOPED_TRACE(seam.name);
    seam.arrange(*this);
    seam.call();
    seam.check(*this);
    forgetState();
    closeScreen();
  }
}

// The start of a side's turn shows its progress: once it is through, the
// whole bar stands full and its picture is given back.
TEST_F(ProgramSeamsTest, TheSideTurnStartDrawsTheProgressBar) {
  paint(kBackBuffer, 0, 0, 1024, 768);
  ASSERT_TRUE(graphics().qvgsEnsurePicture(kProgressBarPicture));
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(graphics().qvgsGetPictureDims(kProgressBarPicture, width, height));
  std::vector<uint16_t> fullBar;
  // Row 30 lies in the picture's upper half, the full bar. It is copied now because the picture is
  // unloaded before the turn starts.
  for (int32_t x = 0; x < 746; ++x) fullBar.push_back(pixel(kProgressBarPicture, x, 30));
  // Unloaded so that startSideTurn() has to bring the picture in itself, and the missing surface
  // at the end is not owed to this test's own loading.
  ASSERT_TRUE(graphics().qvgsUnloadPicture(kProgressBarPicture));

  startSideTurn();

  const int32_t left = (1024 - width) / 2;
  const int32_t top = 2 * (768 - height) / 3;
  // ASSERT stops at the first wrong column instead of reporting up to 746 of them.
  for (int32_t x = 0; x < 746; ++x)
    ASSERT_EQ(pixel(kBackBuffer, left + x, top + 30), fullBar[static_cast<size_t>(x)]) << x;
  // The first column to the right of the bar keeps its paint, so the bar ends exactly after 746
  // pixels.
  EXPECT_EQ(pixel(kBackBuffer, left + 746, top + 30), painted());
  EXPECT_EQ(graphics().qvgsGetPictureSurface(kProgressBarPicture), nullptr);
}

}  // namespace
}  // namespace vostrel
