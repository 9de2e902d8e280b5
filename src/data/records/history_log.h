#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vostrel {

// One entry of the game's history.
struct HistoryEvent {
  int16_t turn = 0;
  int16_t side = 0;
  uint8_t eventType = 0;  // see kHistoryEvent*
  uint8_t column = 0;
  uint8_t row = 0;
  int16_t unitIndex = 0;
  bool operator==(const HistoryEvent&) const = default;
};

inline constexpr uint8_t kHistoryEventUnit = 1;
inline constexpr uint8_t kHistoryEventStrongPointDestroyed = 2;
inline constexpr uint8_t kHistoryEventOtherA = 3;  // 3 and 4 are counted together
inline constexpr uint8_t kHistoryEventOtherB = 4;
inline constexpr uint8_t kHistoryEventCombat = 5;
inline constexpr uint8_t kHistoryEventUnitUncounted = 6;

// A fixed block of fifteen counters followed by the events.
struct HistoryLog {
  int16_t unitEventCount = 0;
  int16_t combatCount = 0;
  int16_t strongPointKillCount = 0;
  int16_t otherEventCount = 0;
  int16_t eventCount = 0;  // the length of `events`
  int16_t historyWord5 = 0;
  std::array<int16_t, 9> reserved1{};
  std::vector<HistoryEvent> events;
  bool operator==(const HistoryLog&) const = default;
};

}  // namespace vostrel
