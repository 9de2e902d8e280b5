/*
 * Turns the final margin, the victory limits and a surrender into an outcome, and the outcome into
 * three lines of text. judgeEndOfGame comes first and settles leader, level and winner; the text
 * helpers rely on what it guarantees, namely a level that fits its table unless there is a
 * surrender, and a leader whenever the margin is not 0.
 */
#include "screens/game_flow/end_of_game_outcome.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "data/records/record_constants.h"

namespace vostrel {

namespace {

constexpr int16_t kOnlyAxisComputer = 2;
constexpr int16_t kOnlyAlliedComputer = 3;

constexpr std::array<const char*, 3> kEndOfGameSideNames = {"", "Axis ", "Allied "};
constexpr std::array<const char*, 4> kEndOfGameLevelNames = {"A Draw ", "Marginal ", "Decisive ", "Overwhelming "};

// The side is the index, 1 Axis and 2 Allied; any other value gives an empty name instead of
// reading past the table.
const char* endOfGameSideName(int16_t side) {
  return side == kSideAxis || side == kSideAllied ? kEndOfGameSideNames[static_cast<size_t>(side)] : "";
}

int16_t endOfGameOtherSide(int16_t side) { return side == kSideAxis ? kSideAllied : kSideAxis; }

// A margin equal to a limit stays in the lower level. With limits 10, 20 and 30, a margin of 10 is
// a draw, 20 marginal, 30 decisive and 31 overwhelming. The highest limit is tested before the
// middle one, since 31 exceeds both.
int16_t endOfGameLevel(int32_t margin, const VictoryLimits& limits) {
  if (margin <= limits.draw) return kEndOfGameDraw;
  if (margin > limits.decisive) return kEndOfGameOverwhelming;
  if (margin > limits.marginal) return kEndOfGameDecisive;
  return kEndOfGameMarginal;
}

std::string endOfGameResultLine(const EndOfGameOutcome& outcome) {
  char line[96];
  // Surrender has to be handled first: its level is 4, and kEndOfGameLevelNames ends at 3.
  if (outcome.surrender != 0) {
    std::snprintf(line, sizeof line, "Result: %s %s", endOfGameSideName(outcome.surrender), "Victory");
  } else {
    const bool draw = outcome.level == kEndOfGameDraw;
    std::snprintf(line, sizeof line, "Result: %s %s %s", draw ? "" : endOfGameSideName(outcome.leader),
                  kEndOfGameLevelNames[static_cast<size_t>(outcome.level)], draw ? "" : "Victory");
  }
  return line;
}

std::string endOfGamePointsLine(const EndOfGameOutcome& outcome) {
  char line[128];
  if (outcome.surrender != 0) {
    // The outcome holds the side credited with the win, so the one that surrendered is the other.
    std::snprintf(line, sizeof line, "The %s Player has Surrendered",
                  endOfGameSideName(endOfGameOtherSide(outcome.surrender)));
  } else if (outcome.margin == 0) {
    std::snprintf(line, sizeof line, "The game has ended in a tie");
  } else {
    std::snprintf(line, sizeof line, "The %s Player has %d point%s more than the %s Player",
                  endOfGameSideName(outcome.leader), outcome.margin, outcome.margin == 1 ? "" : "s",
                  endOfGameSideName(endOfGameOtherSide(outcome.leader)));
  }
  return line;
}

std::string endOfGameGreeting(const EndOfGameOutcome& outcome) {
  // The draw is tested before aiWon because both can hold: a computer side leading by 5 with a
  // draw limit of 10 is the winner by points, yet the game is a draw.
  if (outcome.level == kEndOfGameDraw) return "Congratulations to both Players";
  if (outcome.aiWon) return "Commiserations: the AI won";
  char line[64];
  std::snprintf(line, sizeof line, "Congratulations to the %s player", endOfGameSideName(outcome.winner));
  return line;
}

}  // namespace

EndOfGameOutcome judgeEndOfGame(int32_t difference, const VictoryLimits& limits, int16_t surrender,
                                int16_t computerSides) {
  EndOfGameOutcome outcome;
  // The sign gives the leader and the size the margin: -25 is an Axis lead of 25. At 0 the leader
  // stays kEndOfGameNoLeader.
  outcome.margin = std::abs(difference);
  if (difference < 0) outcome.leader = kSideAxis;
  if (difference > 0) outcome.leader = kSideAllied;
  // Anything but the two sides becomes 0, so the later tests need only compare with 0.
  outcome.surrender = surrender == kSideAxis || surrender == kSideAllied ? surrender : 0;
  outcome.level = outcome.surrender != 0 ? kEndOfGameSurrender : endOfGameLevel(outcome.margin, limits);
  // A side that surrendered has lost whatever the points say.
  outcome.winner = outcome.surrender != 0 ? outcome.surrender : outcome.leader;
  outcome.aiWon = (outcome.winner == kSideAxis && computerSides == kOnlyAxisComputer) ||
                  (outcome.winner == kSideAllied && computerSides == kOnlyAlliedComputer);
  return outcome;
}

EndOfGameLines endOfGameLines(const EndOfGameOutcome& outcome) {
  return {endOfGameResultLine(outcome), endOfGamePointsLine(outcome), endOfGameGreeting(outcome)};
}

}  // namespace vostrel
