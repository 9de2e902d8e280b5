#include "net_trial/member_command_line.h"

#include "net_trial/trial_command_line.h"
#include "platform/net/udp_socket.h"
#include "session/peer/peer_service.h"

namespace vostrel::net_trial {

std::optional<MemberCommandLine> parseMemberCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || arguments[0] != "member") return std::nullopt;
  MemberCommandLine line;
  line.address = arguments[1];
  if (!platform::parseUdpAddress(line.address, kDefaultPeerPort)) return std::nullopt;
  std::optional<int32_t> orders;
  std::optional<std::string> name;
  std::optional<int32_t> pauseAfter;
  std::optional<int32_t> pauseSeconds;
  // Each pause option names its kind; the two of a pause must agree.
  const auto pauseKind = [&](MemberPause kind) {
    if (line.pause != MemberPause::none && line.pause != kind) return false;
    line.pause = kind;
    return true;
  };
  for (size_t index = 2; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (index + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++index];
    const bool silent = argument == "--silent-after" || argument == "--silent-for";
    const bool holds = argument == "--hold-after" || argument == "--hold-for";
    const bool after = argument == "--silent-after" || argument == "--hold-after";
    if (argument == "--orders" && !orders) {
      orders = parseTrialNumber(value, kMostTrialOrders);
      if (!orders) return std::nullopt;
    } else if (argument == "--name" && !name) {
      // A player's name is kept to 31 characters.
      if (value.empty() || value.size() >= kPeerNameBytes) return std::nullopt;
      name = value;
    } else if ((silent || holds) && after && !pauseAfter) {
      pauseAfter = parseTrialNumber(value, kMostTrialOrders);
      if (!pauseAfter || !pauseKind(silent ? MemberPause::silent : MemberPause::holds)) return std::nullopt;
    } else if ((silent || holds) && !after && !pauseSeconds) {
      pauseSeconds = parseTrialNumber(value, kMostPauseSeconds);
      if (!pauseSeconds || !pauseKind(silent ? MemberPause::silent : MemberPause::holds)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (pauseAfter.has_value() != pauseSeconds.has_value()) return std::nullopt;
  line.orders = orders.value_or(kDefaultTrialOrders);
  line.name = name.value_or(line.name);
  line.pauseAfter = pauseAfter.value_or(0);
  line.pauseSeconds = pauseSeconds.value_or(0);
  return line;
}

}  // namespace vostrel::net_trial
