/*
 * Turns the words of the command line into a TrialCommandLine, or into nothing at the first word
 * that does not fit. The mode and address come first and settle the defaults; a single pass over
 * the remaining words then overrides them.
 */
#include "net_trial/trial_command_line.h"

#include <charconv>

#include "platform/net/udp_socket.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"

namespace vostrel::net_trial {

std::optional<int32_t> parseTrialNumber(const std::string& text, int32_t most) {
  int32_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // Text left over, as in "12x", and a number too large for 32 bits are both refused, not cut
  // short.
  if (error != std::errc{} || end != text.data() + text.size() || count < 0 || count > most) return std::nullopt;
  return count;
}

std::optional<TrialCommandLine> parseTrialCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return std::nullopt;
  TrialCommandLine line;
  if (arguments[0] == "host") {
    line.host = true;
  } else if (arguments[0] == "hostile") {
    line.hostile = true;
  } else if (arguments[0] != "join") {
    return std::nullopt;
  }
  line.address = arguments[1];
  if (!platform::parseUdpAddress(line.address, kDefaultPeerPort)) return std::nullopt;
  // The mode's default name stands unless "--name" replaces it below.
  line.name = line.host ? "Host" : "Guest";
  if (line.hostile) return arguments.size() == 2 ? std::optional(line) : std::nullopt;
  bool ordersGiven = false;
  bool nameGiven = false;
  for (size_t index = 2; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // An option that lacks its value or is given twice matches no branch and ends in the final
    // refusal. A value is taken as it stands, so "--name --stay" names the player "--stay".
    const bool valueFollows = index + 1 < arguments.size();
    if (argument == "--orders" && valueFollows && !ordersGiven) {
      const std::optional<int32_t> count = parseTrialNumber(arguments[++index], kMostTrialOrders);
      if (!count) return std::nullopt;
      line.orders = *count;
      ordersGiven = true;
    } else if (argument == "--name" && valueFollows && !nameGiven) {
      line.name = arguments[++index];
      // A player's name is kept to 31 characters.
      if (line.name.empty() || line.name.size() >= kPeerNameBytes) return std::nullopt;
      nameGiven = true;
    } else if (argument == "--stay" && !line.stay) {
      line.stay = true;
    } else {
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace vostrel::net_trial
