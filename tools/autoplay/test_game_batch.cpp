/*
 * Sets up and clears the shared record of the computer's test games, and reads the tally from it.
 */
#include "autoplay/test_game_batch.h"

#include "rules/saved_game_services.h"
#include "rules/turns/ai_test_games.h"

namespace vostrel::autoplay {

TestGameBatch::TestGameBatch(int games) : running_(games > 0) {
  if (!running_) return;
  aiTestRecord() = AiTestRecord{};
  clearAiTestResults();
  savedGames().saveGameAs(std::string(kAiTestStartSaveName), kSaveKindPlayer, true);
  setAiTestMode();
}

TestGameBatch::~TestGameBatch() {
  // A batch of no games never touched the record and leaves it alone.
  if (running_) aiTestRecord() = AiTestRecord{};
}

// The record numbers the game under way, so number 4 means that 3 have ended.
int testGamesEnded() { return isAiTestMode() ? aiTestRecord().testGameNumber - 1 : 0; }

TestGameTally testGameTally() {
  const AiTestRecord& record = aiTestRecord();
  int16_t average = 0;
  aiTestAverage(average);
  return {.games = testGamesEnded(),
          .axisWins = record.axisWins,
          .alliedWins = record.alliedWins,
          .draws = record.draws,
          .averageMargin = average};
}

}  // namespace vostrel::autoplay
