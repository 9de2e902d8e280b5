#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

// One report for the ladder reporter program.
struct LadderReportRequest {
  std::string userName{};
  std::string passwordDigest{};
  std::array<uint8_t, 16> gameId{};
  int32_t turn = 0;
  bool sideIsAllied = false;
  std::string dataId{};
  std::string data{};
  int16_t attempts = 0;
  int16_t numericAddress = 0;
};

// The reporter's code when it cannot be started.
inline constexpr int kLadderReporterNotStarted = 100;

}  // namespace vostrel
