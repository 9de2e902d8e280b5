// A game started at the title, saved under a name and brought back, by the
// pointer through the program's window on a fresh copy of the kit's game
// folder: "Start New Game", "Brenndorf", "Play Battle" and "Start Game"
// against the computer; one unit moved one hex; the save and load dialog
// from the map's button, "mygame1" typed and "Save It"; the turn ended and
// the computer's turn left for the title with its end button. Then "Load
// Last Game", and after leaving for the title again "Load a Game" with the
// save picked and "Load It": each time the Axis is to move once more, and
// the moved unit stands, and is drawn, where it was moved. Runs on SDL's
// dummy driver and, registered a second time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/game_database.h"
#include "platform/files/name_order.h"
#include "rules/map/display_switches.h"
#include "screens/game_flow/save_dialog_controls.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_moves.h"
#include "shell/play_support/stage_play.h"
#include "shell/start_up/start_up.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel::saved_game_play_test {
namespace {

using test::failWith;
using test::isDialogShown;
using test::isMapShown;
using test::ScreenPoint;
using test::Stage;
using test::Turn;
using test::waitFor;

constexpr const char* kSaveName = "mygame1";
constexpr const char* kSaveFile = "mygame1.sav";

// What the person sees on the map after a load.
struct SeenAfterLoad {
  int16_t sideToMove = 0;
  int16_t turn = 0;
  test::Hex moverHex;
  int counterPixels = -1;
};

struct SavedGamePlay {
  test::PointerMove move;
  std::vector<test::CounterPixel> look;
  std::vector<SeenAfterLoad> seen;
};

SavedGamePlay& play() {
  static SavedGamePlay record;
  return record;
}

// The list shows a name with its first letter raised.
std::optional<ScreenPoint> listRowPoint(const char* name) {
  for (const FileListEntry& row : fileListState().rows) {
    if (row.shown != 0 && platform::equalIgnoringCase(row.name, name)) return test::fileListRowPoint(row.name);
  }
  return std::nullopt;
}

Turn startTheMove() {
  if (!isMapShown()) return waitFor("the map");
  if (!test::settled()) return Turn::wait;
  play().move = test::PointerMove{};
  if (!test::beginOneHexMove(play().move)) return failWith("no unit of the side to move stands alone in the window");
  return Turn::next;
}

// The unit stands on its target; its counter's look is kept for the loads.
Turn followTheMove() {
  SavedGamePlay& record = play();
  switch (test::followPointerMove(record.move)) {
    case test::MoveProgress::waiting: return Turn::wait;
    case test::MoveProgress::stuck: return Turn::stop;
    case test::MoveProgress::done: break;
  }
  if (!test::settled()) return Turn::wait;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return failWith("no graphics");
  record.look = test::counterLook(*graphics, gameDatabase().units[static_cast<size_t>(record.move.mover)]);
  return record.look.empty() ? failWith("the mover's counter has no pixels to look for") : Turn::next;
}

// The pointer rests off the map, where it covers nothing looked at.
Turn restThePointer() {
  if (!isMapShown()) return waitFor("the map of the loaded game");
  test::stageGestures().push({test::Gesture::Kind::move, test::kRestingPlace});
  return Turn::next;
}

Turn lookAtTheLoadedGame() {
  if (!test::settled()) return Turn::wait;
  SavedGamePlay& record = play();
  const UnitRecord& mover = gameDatabase().units[static_cast<size_t>(record.move.mover)];
  SeenAfterLoad seen{gameState().sideToMove, gameState().turn, {mover.column, mover.row}, -1};
  seen.counterPixels = test::lookAtPicture(test::kFrontBuffer, [&](const PictureSurface& window) {
    return test::shownPixels(window, record.look, test::standingCounter(record.move.target));
  });
  record.seen.push_back(seen);
  return Turn::next;
}

std::vector<Stage> afterTheLoad(const char* milestone) {
  return {{"pointer rested", restThePointer}, {milestone, lookAtTheLoadedGame}};
}

std::vector<Stage> thePlay() {
  std::vector<Stage> stages = test::newGameFromTheTitle({"Brenndorf"});
  const auto add = [&stages](std::vector<Stage> more) { stages.insert(stages.end(), more.begin(), more.end()); };
  add({{"unit clicked", startTheMove}, {"unit moved", followTheMove}});
  add(test::saveUnder(kSaveName));
  add(test::toTheTitle());
  add({test::clickControlWhen("Load Last Game clicked", "the title", test::isTitleShown, test::kLoadLastGame)});
  add(afterTheLoad("loaded from the title"));
  add(test::toTheTitle());
  add({test::clickControlWhen("Load a Game clicked", "the title", test::isTitleShown, test::kLoadAGame),
       test::clickWhen("save picked", "the load dialog", isDialogShown, [] { return listRowPoint(kSaveFile); }),
       test::clickControlWhen("Load It clicked", "the load dialog", isDialogShown, kSaveDialogLoadButton)});
  add(afterTheLoad("loaded from the dialog"));
  return stages;
}

void playFromTheTitle() {
  test::startStagePlay(thePlay());
  // The moved counter in its own colours, as the look expects it.
  setDisplayOption(SWITCH_DARKEN_MOVED, 0);
}

class SavedGamePlayTest : public test::TitlePlayTest {
protected:
  void SetUp() override {
    TitlePlayTest::SetUp();
    play() = SavedGamePlay{};
  }
};

TEST_F(SavedGamePlayTest, AGameStartedAtTheTitleComesBackFromItsSaveBothWays) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  test::expectPlayReached("loaded from the dialog");
  const SavedGamePlay& played = play();
  ASSERT_EQ(played.seen.size(), 2u);
  for (const SeenAfterLoad& seen : played.seen) {
    EXPECT_EQ(seen.sideToMove, kSideAxis);
    EXPECT_EQ(seen.turn, 1);
    EXPECT_EQ(seen.moverHex, played.move.target);
    EXPECT_EQ(seen.counterPixels, static_cast<int>(played.look.size()));
  }
}

}  // namespace
}  // namespace vostrel::saved_game_play_test
