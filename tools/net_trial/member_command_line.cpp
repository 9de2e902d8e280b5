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
  std::optional<int32_t> silentAfter;
  std::optional<int32_t> silentSeconds;
  for (size_t index = 2; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (index + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++index];
    if (argument == "--orders" && !orders) {
      orders = parseTrialNumber(value, kMostTrialOrders);
      if (!orders) return std::nullopt;
    } else if (argument == "--name" && !name) {
      // A player's name is kept to 31 characters.
      if (value.empty() || value.size() >= kPeerNameBytes) return std::nullopt;
      name = value;
    } else if (argument == "--silent-after" && !silentAfter) {
      silentAfter = parseTrialNumber(value, kMostTrialOrders);
      if (!silentAfter) return std::nullopt;
    } else if (argument == "--silent-for" && !silentSeconds) {
      silentSeconds = parseTrialNumber(value, kMostSilentSeconds);
      if (!silentSeconds) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (silentAfter.has_value() != silentSeconds.has_value()) return std::nullopt;
  line.orders = orders.value_or(kDefaultTrialOrders);
  line.name = name.value_or(line.name);
  line.silentAfter = silentAfter.value_or(0);
  line.silentSeconds = silentSeconds.value_or(0);
  return line;
}

}  // namespace vostrel::net_trial
