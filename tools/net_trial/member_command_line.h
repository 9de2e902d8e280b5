#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::net_trial {

inline constexpr int32_t kMostPauseSeconds = 60;

// How the member spends a pause: unheard, or keeping its place alive while
// it takes in nothing.
enum class MemberPause { none, silent, holds };

// What a plain third member of the trial game is asked to do: join the game
// at the address once its two players sit, send that many orders under the
// name, and, once `pauseAfter` of them are sent, pause for `pauseSeconds`.
struct MemberCommandLine {
  std::string address;
  int32_t orders = 0;
  std::string name = "Member";
  MemberPause pause = MemberPause::none;
  int32_t pauseAfter = 0;
  int32_t pauseSeconds = 0;
};

// The arguments after the program's name: "member", ADDRESS, then
// "--orders N", "--name NAME" and either "--silent-after N --silent-for
// SECONDS" or "--hold-after N --hold-for SECONDS" (both of a pair or
// neither) in any order. Empty when they do not follow that form.
std::optional<MemberCommandLine> parseMemberCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::net_trial
