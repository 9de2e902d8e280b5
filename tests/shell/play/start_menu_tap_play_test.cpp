// Taps on the start menu's folder list, by the pointer through the program's
// window on a fresh copy of the kit's game folder: a touchpad tap or a quick
// finger makes the press and the release at once, so the program takes both
// in one go, often together with the pointer's arrival. Each tap must open
// its row's folder, and by the very next tick, as a slow click does.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/millisecond_clock.h"
#include "platform/messages/event_injection.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/play_support/stage_play.h"
#include "shell/start_up/start_up.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel::start_menu_tap_play_test {
namespace {

using test::failWith;
using test::ScreenPoint;
using test::Stage;
using test::Turn;

// Longer than the 100 ms within which the list takes a second press for a bounce.
constexpr uint32_t kTapGap = 150;

struct Tap {
  const char* how;
  const char* row;
  bool arriving;   // the pointer comes onto the row with the tap
  uint8_t clicks;  // 2: the second tap of a double tap
  const char* folderAfter;
};

// Row 0 shows "Brenndorf" in "Scenarios" and ".." inside it, at one place.
constexpr Tap kTaps[] = {
    {"the pointer lands on a row and taps", "Brenndorf", true, 1, "Brenndorf"},
    {"a tap where the pointer rests", "..", false, 1, "Scenarios"},
    {"the second tap of a double tap", "Brenndorf", false, 2, "Brenndorf"},
    {"the pointer moves to the next row and taps", "Bridgehead", true, 1, "Bridgehead"},
};

struct TapPlay {
  ScreenPoint pointer{};
  int32_t tapTick = 0;
};

TapPlay& play() {
  static TapPlay record;
  return record;
}

std::string currentFolderName() { return std::filesystem::current_path().filename().string(); }

Turn tap(const Tap& tap) {
  if (!test::isStartMenuShown()) return test::waitFor("the start menu");
  if (!test::settled()) return Turn::wait;
  if (platform::currentMilliseconds() - fileListState().lastPressTime < kTapGap) return Turn::wait;
  const std::optional<ScreenPoint> row = test::fileListRowPoint(tap.row);
  if (!row) return failWith(std::string("the start menu does not list ") + tap.row);
  TapPlay& record = play();
  if (!tap.arriving && (row->x != record.pointer.x || row->y != record.pointer.y)) {
    return failWith(std::string(tap.row) + " is not where the pointer rests");
  }
  if (tap.arriving) test::pointTo(*row);
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::left, true, tap.clicks, row->x, row->y));
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::left, false, tap.clicks, row->x, row->y));
  record.pointer = *row;
  record.tapTick = test::playProgress().ticks;
  return Turn::next;
}

// The events of a tap are all taken before the next tick.
Turn entered(const Tap& tap) {
  if (currentFolderName() == tap.folderAfter) return Turn::next;
  const int32_t ticks = test::playProgress().ticks - play().tapTick;
  return failWith(std::string(tap.how) + ": " + tap.row + " not opened " + std::to_string(ticks) +
                  " tick(s) after the tap; the folder is " + currentFolderName());
}

std::vector<Stage> thePlay() {
  std::vector<Stage> stages = {
      test::clickControlWhen("Start New Game clicked", "the title", test::isTitleShown, test::kStartNewGame)};
  for (const Tap& each : kTaps) {
    stages.push_back({each.how, [&each] { return tap(each); }});
    stages.push_back({each.folderAfter, [&each] { return entered(each); }});
  }
  return stages;
}

void playFromTheTitle() { test::startStagePlay(thePlay()); }

class StartMenuTapPlayTest : public test::TitlePlayTest {
protected:
  void SetUp() override {
    TitlePlayTest::SetUp();
    play() = TapPlay{};
  }
};

TEST_F(StartMenuTapPlayTest, EachTapOnAFolderRowOpensItByTheNextTick) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  test::expectPlayReached("Bridgehead");
}

}  // namespace
}  // namespace vostrel::start_menu_tap_play_test
