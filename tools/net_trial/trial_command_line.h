#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostrel::net_trial {

inline constexpr int32_t kDefaultTrialOrders = 100;
// Each order carries its number in 16 bits.
inline constexpr int32_t kMostTrialOrders = 60'000;

// What vostrel-net-trial is asked to do: host or join the game at the
// address, send that many orders (both programs are given the same number)
// under the player's name, and, with `stay`, keep the session open once the
// orders are done until the other player leaves. `hostile` plays strangers
// sending the host at the address what they like, and nothing else.
struct TrialCommandLine {
  bool host = false;
  bool hostile = false;
  std::string address;
  int32_t orders = kDefaultTrialOrders;
  std::string name;
  bool stay = false;
};

// A whole decimal number from 0 to `most`; none for anything else.
std::optional<int32_t> parseTrialNumber(const std::string& text, int32_t most);

// The arguments after the program's name: "host", "join" or "hostile",
// ADDRESS ("host[:port]"), then "--orders N", "--name NAME" and "--stay" in
// any order (none with "hostile"). Empty when they do not follow that form
// or the address cannot be read.
std::optional<TrialCommandLine> parseTrialCommandLine(const std::vector<std::string>& arguments);

}  // namespace vostrel::net_trial
