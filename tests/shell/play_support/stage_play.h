#pragma once

// A play through the program's window from its title, as a list of stages
// run one a tick: each waits on the screen it needs, queues the gestures a
// person makes there, and hands over to the next once they are made. The
// stages shared by the plays that start new games, save and load them are
// here.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "demo_play_steps.h"
#include "pointer_gestures.h"

namespace vostrel::test {

// The title's buttons, the start menu's play button and the game start's.
inline constexpr int16_t kStartNewGame = 157;
inline constexpr int16_t kLoadLastGame = 160;
inline constexpr int16_t kLoadAGame = 161;
inline constexpr int16_t kPlayBattle = 180;
inline constexpr int16_t kStartGame = 175;

// A stage of the play runs once a tick until it is done with: it waits on
// what it needs, goes on once it made its gestures, or stops at a fault.
enum class Turn { wait, next, stop };

struct Stage {
  const char* milestone;
  std::function<Turn()> run;
};

// The gestures the stages queue, made one at a time.
GestureQueue& stageGestures();

Turn failWith(const std::string& what);
// A screen asked for opens with the next input event, which the pointer
// gives it; the stage's time up, `what` never came.
Turn waitFor(const std::string& what);

bool isMapShown();
bool isTitleShown();
bool isStartMenuShown();
bool isBattleOffered();
bool isGameStartShown();
bool isTurnStartShown();
bool isDialogShown();

std::optional<ScreenPoint> controlPoint(int16_t id);

// Once `ready` holds and the window has settled, a click at `where`.
Stage clickWhen(const char* milestone, const char* waitingFor, std::function<bool()> ready,
                std::function<std::optional<ScreenPoint>()> where);
Stage clickControlWhen(const char* milestone, const char* waitingFor, std::function<bool()> ready, int16_t id);

// From the title, Start New Game, the start menu's folders down the path
// clicked one after the other, its play button once the last is the
// current folder, Start Game with the game start's own choice of sides (the
// person the Axis, the computer the Allies) and the first turn's Start Turn.
std::vector<Stage> newGameFromTheTitle(const std::vector<std::string>& folders);
// The same from the start menu on; with no folders, the current one's
// battle is played.
std::vector<Stage> newGameFromTheStartMenu(const std::vector<std::string>& folders);
// From the map, the save and load dialog, the name typed and "Save It"; the
// map again, the save's file written in the save folder.
std::vector<Stage> saveUnder(const std::string& name);
// The person's turn ended and the computer's session left for the title
// from its panel.
std::vector<Stage> toTheTitle();

// Runs the stages one a tick from the program's start hook, until the last
// is done with or one stops.
void startStagePlay(std::vector<Stage> stages);

// The program from its title, with the screens the demo's program reaches
// there to open, and no stage left behind for the next play.
class TitlePlayTest : public DemoPlayTest {
protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace vostrel::test
