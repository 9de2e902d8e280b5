// vostrel-net-trial: two programs host and join a network game and exchange
// scripted orders, so that the network road can be tried between machines.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "net_trial/hostile_run.h"
#include "net_trial/member_command_line.h"
#include "net_trial/member_run.h"
#include "net_trial/relay_run.h"
#include "net_trial/trial_command_line.h"
#include "net_trial/trial_run.h"

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vostrel-net-trial host|join ADDRESS [--orders N] [--name NAME] [--stay]\n"
    "       vostrel-net-trial hostile ADDRESS\n"
    "       vostrel-net-trial member ADDRESS [--orders N] [--name NAME]\n"
    "                                [--silent-after N --silent-for SECONDS]\n"
    "                                [--hold-after N --hold-for SECONDS]\n"
    "       vostrel-net-trial relay LISTEN HOST [--lose PERCENT]\n"
    "  host   hosts a game for two players (and a seat for a hostile member)\n"
    "         listening at ADDRESS (\"host[:port]\").\n"
    "  join   finds the game hosted at ADDRESS and joins it.\n"
    "  Each program then sends N scripted orders (100 unless given; give both the\n"
    "  same N) to the other and prints one line per order sent and received,\n"
    "  \"player left NAME\" when the other player has left by the end, \"let go by\n"
    "  the host\" when the host no longer has this player, and \"dropped as\n"
    "  silent\" when that came after this program was unheard for 10 s. It ends\n"
    "  when both sides' orders are done, leaving the game.\n"
    "  --name NAME  the player's name, at most 31 characters.\n"
    "  --stay       once the orders are done, stay until the other player leaves.\n"
    "  hostile  sends the game hosted at ADDRESS strangers' datagrams (random,\n"
    "  malformed, joins never confirmed or with a cookie anyone could compute, a\n"
    "  flood) and prints, per stranger, the bytes sent and got back, then how many\n"
    "  players the host said it seated; meanwhile, once two players sit in the\n"
    "  game, it joins as a member that never acknowledges and sends the host's\n"
    "  packets back unnumbered, and prints when the host let it go; should the\n"
    "  host then leave and the other player host, it sends that one joins with a\n"
    "  computable cookie and prints the bytes and the players seated there.\n"
    "  member  joins the game hosted at ADDRESS once its two players sit, as a\n"
    "  third member that sends N scripted orders (100 unless given) and, asked\n"
    "  to, goes silent, or holds what it is sent while keeping its place alive,\n"
    "  for SECONDS once N of them are sent. It prints \"member\n"
    "  seated in slot S\", a line per order sent and, at its end, \"let go by the\n"
    "  host\", \"dropped as silent\" or \"the players left\". The two players\n"
    "  count only each other's orders.\n"
    "  relay  stands between the game hosted at HOST and the players that join\n"
    "         it at LISTEN, losing PERCENT (0 unless given) of the datagrams\n"
    "         between them and the first numbered packet each player sends; it\n"
    "         ends once the game is over and prints what it forwarded and lost.\n"
    "Status 1 when the game cannot be hosted or joined, an order of the other\n"
    "player does not arrive, or time runs out; with hostile, when a stranger got\n"
    "more bytes than it sent.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments[0] == "member") {
    const std::optional<vostrel::net_trial::MemberCommandLine> member =
        vostrel::net_trial::parseMemberCommandLine(arguments);
    if (!member) {
      std::fputs(kUsage, stderr);
      return kUsageError;
    }
    return vostrel::net_trial::runMember(*member);
  }
  if (!arguments.empty() && arguments[0] == "relay") {
    const std::optional<vostrel::net_trial::RelayCommandLine> relay =
        vostrel::net_trial::parseRelayCommandLine(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (!relay) {
      std::fputs(kUsage, stderr);
      return kUsageError;
    }
    return vostrel::net_trial::runRelay(*relay);
  }
  const std::optional<vostrel::net_trial::TrialCommandLine> line = vostrel::net_trial::parseTrialCommandLine(arguments);
  if (!line) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  return line->hostile ? vostrel::net_trial::runHostile(*line) : vostrel::net_trial::runTrial(*line);
}
