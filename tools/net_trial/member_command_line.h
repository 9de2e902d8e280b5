#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::net_trial {

inline constexpr int32_t kMostSilentSeconds = 60;

// What a plain third member of the trial game is asked to do: join the game
// at the address once its two players sit, send that many orders under the
// name, and, once `silentAfter` of them are sent, go silent for
// `silentSeconds` (0: never).
struct MemberCommandLine {
  std::string address;
  int32_t orders = 0;
  std::string name = "Member";
  int32_t silentAfter = 0;
  int32_t silentSeconds = 0;
};

// The arguments after the program's name: "member", ADDRESS, then
// "--orders N", "--name NAME" and "--silent-after N --silent-for SECONDS"
// (both or neither) in any order. Empty when they do not follow that form.
std::optional<MemberCommandLine> parseMemberCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::net_trial
