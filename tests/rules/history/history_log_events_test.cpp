/*
 * Logs one event per case and checks everything that call leaves behind: the stored record, the
 * line in the shared text buffer and the counters. Turn, side to move and the running total are
 * set beforehand, because the record copies the first two and the call adds to the third.
 */
#include "rules/history/history_log_events.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"

namespace vostrel::test {
namespace {

struct LoggedEventCase {
  uint8_t eventType;
  int unitIndex;
  const char* text;
  int16_t HistoryLog::*counter;  // nullptr: counted in `eventCount` only
};

class HistoryLogEventTest : public DerivedStateTest, public ::testing::WithParamInterface<LoggedEventCase> {};

TEST_P(HistoryLogEventTest, AnEventIsAppendedDescribedAndCounted) {
  const LoggedEventCase& c = GetParam();
  gameState().turn = 6;
  gameState().sideToMove = 2;
  HistoryLog& log = gameDatabase().history;
  // Starts above zero so that the expected 5 shows one being added; a total taken from the list,
  // which ends with a single event, would read 1.
  log.eventCount = 4;
  sharedTextBuffer() = "earlier line";

  log_history_event(c.eventType, 9, 2, c.unitIndex);

  ASSERT_EQ(log.events.size(), 1u);
  const HistoryEvent expected{6, 2, c.eventType, 9, 2, static_cast<int16_t>(c.unitIndex)};
  EXPECT_EQ(log.events[0], expected);
  EXPECT_EQ(sharedTextBuffer(), c.text);
  EXPECT_EQ(log.eventCount, 5);
  // Comparing member pointers yields 1 for the case's own counter and 0 for the others. With
  // nullptr, as for type 6, nothing matches, so all four must stay 0.
  for (int16_t HistoryLog::*counter : {&HistoryLog::unitEventCount, &HistoryLog::combatCount,
                                       &HistoryLog::strongPointKillCount, &HistoryLog::otherEventCount}) {
    EXPECT_EQ(log.*counter, counter == c.counter ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EventTypes, HistoryLogEventTest,
    ::testing::Values(LoggedEventCase{1, kit::kSmallUnitCorpsCombat, "Unit [1st Grenadiers]", &HistoryLog::unitEventCount},
                      LoggedEventCase{6, kit::kSmallUnitSupport, "Unit [Pioneer Company]", nullptr},
                      LoggedEventCase{2, 1, "SP killed at (9, 2)", &HistoryLog::strongPointKillCount},
                      LoggedEventCase{5, 0, "Combat at (9, 2)", &HistoryLog::combatCount},
                      LoggedEventCase{3, 0, "****", &HistoryLog::otherEventCount},
                      LoggedEventCase{4, 0, "****", &HistoryLog::otherEventCount}));

}  // namespace
}  // namespace vostrel::test
