// A whole hot-seat game of the cut scenario "Bridgehead" played through the
// program's window: each side moves and ends its turns from the end-turn
// button, answering the end-of-turn prompt when it asks; the Kaledian drop
// zone is placed by hand on its turn and its airborne units land; the Axis
// takes the Kaledian Post, and at its next turn the capture panel names
// Kaledia's surrender, which done carries out; after the last turn the end of
// the game shows its results.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/pointer_moves.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/screen/main_screen.h"
#include "game/view/map_viewport.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/route_arrows.h"
#include "rules/map/selection/selected_stack.h"
#include "shell/prompts/prompt.h"
#include "shell/start_up/start_up.h"

namespace vostrel::hot_seat_game_play_test {
namespace {

using test::cellOf;
using test::clickAt;
using test::fault;
using test::HandOff;
using test::Hex;
using test::hexCentre;
using test::kRestingPlace;
using test::pointTo;
using test::reach;
using test::ScreenPoint;
using test::settled;
using test::stillWaiting;
using test::TurnEnding;
using test::waitForTheMainScreen;
using test::wellInsideTheWindow;

// The 1024 x 768 layout's done button of the drop-zone and capture panels.
constexpr ScreenPoint kPhasePanelDone{769, 589};

// The Ostrelian mountain battalion that takes the Kaledian Post, whose
// capture makes Kaledia surrender; it goes once the Kaledian brigade has
// dropped, so that the drop has units to land.
constexpr int16_t kMountainBattalion = 15;
constexpr const char* kKaledianPost = "Kaledian Post";
constexpr int16_t kCaptureTurn = 5;
constexpr int16_t kKaledia = 3;
constexpr int16_t kDropTurn = 4;

enum class Step {
  awaitTurn,
  awaitMove,
  awaitPromptOrHandOff,
  awaitHandOff,
  awaitZonePlaced,
  awaitZonePanelClosed,
  awaitCapturePanelClosed,
  settle,
};

struct GameRecord {
  Step step = Step::awaitTurn;
  int16_t side = 0;
  int16_t turn = 0;
  test::PointerMove move;
  Hex dropHex;
  int turnsEnded = 0;
  int promptsAnswered = 0;
  std::vector<int16_t> sidesMoved;
  int16_t zonePlacedTurn = -1;
  int kalediansBeforeTheDrop = 0;
  int unitsLanded = 0;
  bool captureShown = false;
  bool kaledianPostTaken = false;
  bool kalediaSurrendered = false;
  bool westmarkStanding = false;
  bool endOfGameShown = false;
  int16_t lastTurnPlayed = 0;
};

GameRecord& game() {
  static GameRecord record;
  return record;
}

bool moveOn(Step next, const char* milestone) {
  game().step = next;
  return reach(milestone);
}

UnitRecord& unitAt(int16_t index) { return gameDatabase().units[static_cast<size_t>(index)]; }

int kalediansOnTheMap() {
  int onMap = 0;
  for (const UnitRecord& unit : gameDatabase().units) onMap += unit.country == kKaledia && unit.onMap != 0 ? 1 : 0;
  return onMap;
}

std::optional<Hex> objectiveHex(const std::string& name) {
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.name == name) return Hex{objective.column, objective.row};
  }
  return std::nullopt;
}

bool endTheTurn() {
  test::pressEndTurn();
  return moveOn(Step::awaitPromptOrHandOff, "end turn pressed");
}

// The side's own move of the turn: one unit one hex on each side's first
// turn, the mountain battalion onto the Kaledian Post on its turn.
bool startTheTurnsMove() {
  GameRecord& record = game();
  if (record.side == kSideAxis && record.turn == kCaptureTurn) {
    if (unitAt(kMountainBattalion).onMap == 0) return fault("the mountain battalion is not on the map");
    const std::optional<Hex> post = objectiveHex(kKaledianPost);
    if (!post) return fault("the scenario has no Kaledian Post");
    test::beginMoveTo(record.move, kMountainBattalion, *post);
    return moveOn(Step::awaitMove, "mountain battalion clicked");
  }
  if (record.turn != 1) return endTheTurn();
  record.move = test::PointerMove{};
  if (!test::beginOneHexMove(record.move, kMountainBattalion)) {
    return fault("no unit of the side to move stands alone in the window");
  }
  return moveOn(Step::awaitMove, "unit clicked");
}

// The drop-zone panel, open before the turn's main screen: a valid hex in
// the window takes the zone.
bool placeTheDropZone() {
  GameRecord& record = game();
  if (!settled()) return true;
  for (int16_t column = 0; column < activeScenario().mapColumns; ++column) {
    for (int16_t row = 0; row < activeScenario().mapRows; ++row) {
      const HexCell* cell = cellOf({column, row});
      if (cell == nullptr || hexField(*cell, kValidTargetMark) == 0 || !wellInsideTheWindow({column, row}, 1)) {
        continue;
      }
      record.dropHex = {column, row};
      record.kalediansBeforeTheDrop = kalediansOnTheMap();
      clickAt(hexCentre(record.dropHex));
      return moveOn(Step::awaitZonePlaced, "drop hex pressed");
    }
  }
  return fault("no valid drop hex in the window");
}

// The capture panel, open before the turn's main screen: done carries the
// surrender out.
bool confirmTheCapture() {
  if (!settled()) return true;
  game().captureShown = true;
  pointTo(kRestingPlace);
  clickAt(kPhasePanelDone);
  return moveOn(Step::awaitCapturePanelClosed, "capture done pressed");
}

bool awaitTurn() {
  GameRecord& record = game();
  if (isDropZonePanelOpen() != 0) return placeTheDropZone();
  if (isCapturePanelOpen() != 0) return confirmTheCapture();
  if (const std::optional<bool> waiting = waitForTheMainScreen()) {
    return *waiting || fault("the turn of side " + std::to_string(gameState().sideToMove) + " never opened");
  }
  if (isPromptOpen()) return fault("a prompt is open at the start of a turn");
  record.side = gameState().sideToMove;
  record.turn = gameState().turn;
  record.lastTurnPlayed = record.turn;
  return startTheTurnsMove();
}

bool awaitMove() {
  GameRecord& record = game();
  switch (test::followPointerMove(record.move)) {
    case test::MoveProgress::waiting: return true;
    case test::MoveProgress::stuck: return false;
    case test::MoveProgress::done: break;
  }
  if (!settled()) return true;
  record.sidesMoved.push_back(record.side);
  if (record.move.mover == kMountainBattalion) record.kaledianPostTaken = true;
  return endTheTurn();
}

bool awaitPromptOrHandOff() {
  switch (test::followTheEndTurn(game().side)) {
    case TurnEnding::waiting: return true;
    case TurnEnding::promptAnswered:
      ++game().promptsAnswered;
      return moveOn(Step::awaitHandOff, "end of turn confirmed");
    case TurnEnding::passed: return moveOn(Step::awaitHandOff, "turn ended");
    case TurnEnding::stuck: return false;
  }
  return false;
}

bool awaitHandOff() {
  GameRecord& record = game();
  switch (test::followTheHandOff(record.side, record.turn)) {
    case HandOff::waiting: return true;
    case HandOff::endOfGame: record.endOfGameShown = true; return moveOn(Step::settle, "end of game shown");
    case HandOff::nextTurn: ++record.turnsEnded; return moveOn(Step::awaitTurn, "turn handed over");
    case HandOff::stuck: return false;
  }
  return false;
}

const SupplySourceRecord* kaledianDropZone() {
  for (const SupplySourceRecord& source : gameDatabase().supplySources) {
    if (source.kind == kSupplyKindDropZone) return &source;
  }
  return nullptr;
}

bool awaitZonePlaced() {
  GameRecord& record = game();
  const SupplySourceRecord* zone = kaledianDropZone();
  if (zone == nullptr || zone->activated == 0 || zone->dropColumn != record.dropHex.column ||
      zone->dropRow != record.dropHex.row) {
    return stillWaiting() || fault("the press did not place the drop zone");
  }
  record.zonePlacedTurn = gameState().turn;
  pointTo(kRestingPlace);
  clickAt(kPhasePanelDone);
  return moveOn(Step::awaitZonePanelClosed, "drop zone done pressed");
}

bool awaitZonePanelClosed() {
  GameRecord& record = game();
  if (isDropZonePanelOpen() != 0) return stillWaiting() || fault("done did not close the drop-zone panel");
  record.unitsLanded = kalediansOnTheMap() - record.kalediansBeforeTheDrop;
  return moveOn(Step::awaitTurn, "drop zone panel closed");
}

bool awaitCapturePanelClosed() {
  GameRecord& record = game();
  if (isCapturePanelOpen() != 0) return stillWaiting() || fault("done did not close the capture panel");
  const CountryRecord* kaledia = countryRecord(kKaledia);
  const CountryRecord* westmark = countryRecord(kKaledia - 1);
  record.kalediaSurrendered = kaledia != nullptr && kaledia->countrySurrendered != 0;
  record.westmarkStanding = westmark != nullptr && westmark->countrySurrendered == 0;
  return moveOn(Step::awaitTurn, "capture panel closed");
}

bool playTheGame() {
  switch (game().step) {
    case Step::awaitTurn: return awaitTurn();
    case Step::awaitMove: return awaitMove();
    case Step::awaitPromptOrHandOff: return awaitPromptOrHandOff();
    case Step::awaitHandOff: return awaitHandOff();
    case Step::awaitZonePlaced: return awaitZonePlaced();
    case Step::awaitZonePanelClosed: return awaitZonePanelClosed();
    case Step::awaitCapturePanelClosed: return awaitCapturePanelClosed();
    case Step::settle: return !settled();
  }
  return false;
}

void startTheGame() {
  game() = GameRecord{};
  test::startDemoPlay(playTheGame, 0, play_demo::DemoScenario::bridgehead);
}

class HotSeatGamePlayTest : public test::DemoPlayTest {};

TEST_F(HotSeatGamePlayTest, BridgeheadIsPlayedToItsEndByThePointer) {
  EXPECT_EQ(winMain("", "", startTheGame), 0);
  test::expectPlayReached("end of game shown");
  const GameRecord& played = game();
  EXPECT_TRUE(played.endOfGameShown);
  // Both sides of every turn of the scenario.
  EXPECT_EQ(played.turnsEnded, 2 * kit::kDemoCutTurnCount - 1);
  EXPECT_EQ(played.lastTurnPlayed, kit::kDemoCutTurnCount);
  EXPECT_EQ(played.sidesMoved, (std::vector<int16_t>{kSideAxis, kSideAllied, kSideAxis}));
  EXPECT_EQ(played.zonePlacedTurn, kDropTurn);
  EXPECT_GT(played.unitsLanded, 0);
  EXPECT_TRUE(played.kaledianPostTaken);
  EXPECT_TRUE(played.captureShown);
  EXPECT_TRUE(played.kalediaSurrendered);
  EXPECT_TRUE(played.westmarkStanding);
}

}  // namespace
}  // namespace vostrel::hot_seat_game_play_test
