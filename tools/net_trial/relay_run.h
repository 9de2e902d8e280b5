#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vostrel::net_trial {

// What the relay mode is asked to do: listen at `listen` for joiners of the
// game hosted at `host`, both "host[:port]", and lose `losePercent` of the
// datagrams between them besides each player's first numbered packet.
struct RelayCommandLine {
  std::string listen;
  std::string host;
  double losePercent = 0.0;
};

// The arguments after "relay": LISTEN HOST, then "--lose PERCENT" (0 to
// 100). Empty when they do not follow that form or an address cannot be
// read.
std::optional<RelayCommandLine> parseRelayCommandLine(const std::vector<std::string>& arguments);

// Relays until no more than one of the players it stands for is still in
// the game, or time runs out, then prints what it forwarded and lost. The
// status: 0, or 1 when the address cannot be listened at.
int runRelay(const RelayCommandLine& line);

}  // namespace vostrel::net_trial
