/*
 * Turns a signed score margin into a sentence. The mode picks a row of the sentence table, the
 * sign picks the side named, and the size is printed without its sign. The turn comes from the
 * loaded game or from the caller.
 */
#include "rules/victory/score_text.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "data/game_database.h"
#include "rules/victory/score.h"

namespace vostrel {

namespace {

struct ScoreSentences {
  const char* tied;
  const char* axisLeads;    // takes the prefix and the margin
  const char* alliedLeads;  // likewise
};

// By mode: current standing, final result, objectives page, projected result.
constexpr std::array<ScoreSentences, 4> kSentences{{
    {"Current score is tied", "Axis currently winning by %s%d points", "Allied currently winning by %s%d points"},
    {"Draw Resulted\n", "Axis Player won by %s%d points\n", "Allied Player won by %s%d points\n"},
    {"Score is tied", "Score Axis %s%3d", "Score Allied %s%3d"},
    {"the game will end in a Draw", "the Axis Player will win by %s%d points",
     "the Allied Player will win by %s%d points"},
}};

}  // namespace

std::string formatScoreText(int32_t margin, int16_t mode) {
  return formatScoreTextOnTurn(margin, mode, gameState().turn);
}

std::string formatScoreTextOnTurn(int32_t margin, int16_t mode, int32_t turn) {
  // The mode is tested before the turn, so an unknown mode gives an empty text even on turn 1.
  if (mode < 0 || static_cast<size_t>(mode) >= kSentences.size()) return {};
  if (turn == 1) return "No current score";
  const ScoreSentences& sentences = kSentences[static_cast<size_t>(mode)];
  if (margin == 0) return sentences.tied;
  const long size = std::labs(static_cast<long>(margin));
  // Margins are clamped to this cap when scored, so -31000 in mode 0 reads "Axis currently winning
  // by over 31000 points".
  const char* prefix = size >= kScoreMarginCap ? "over " : "";
  std::array<char, 96> text{};
  // Both sentences take the prefix, then the number, so one call serves either; text beyond the
  // buffer would be cut off.
  std::snprintf(text.data(), text.size(), margin < 0 ? sentences.axisLeads : sentences.alliedLeads, prefix,
                static_cast<int>(size));
  return text.data();
}

}  // namespace vostrel
