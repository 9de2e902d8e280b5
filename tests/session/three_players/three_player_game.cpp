/*
 * Runs a host and two joiners in one thread by switching the process-wide session, reliable layer,
 * transport and message handler from one program to the next. Activating a program comes before
 * any session call made for it, because those calls act on whichever program is selected. Each
 * step moves the shared clock, then lets the programs send and poll in index order; the handler
 * files arriving orders under their sender, and these records decide when a run may stop. Hosting
 * comes first, then joining, then enough steps for the tables to agree.
 */
#include "session/three_players/three_player_game.h"

#include <cstring>

#include "platform/net/udp_socket.h"
#include "session/network_message.h"
#include "session/road/system_bodies.h"

namespace vostrel::three_player_tests {

namespace {

const NetworkGuid kThreePlayerGame{0x33, 0x50, 0x1A};
constexpr int16_t kOrderCode = 201;
constexpr uint32_t kStepMs = 10;

// Kept outside the game object because the clock function takes no arguments; each new game sets
// it back to 1000.
uint32_t threePlayerNow = 0;
uint32_t threePlayerClock() { return threePlayerNow; }

// The handler is given only the message, so this tells it whose records to write to; activate
// keeps it in line with the selected session.
ThreePlayerProgram* handledBy = nullptr;

int16_t recordOrder(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header || handledBy == nullptr) return 0;
  if (header->type == kRefusedType || header->type == kDismissedType || header->type == kLeaveType)
    handledBy->endings.push_back(header->type);
  // An order's body is two 32-bit values, the sender's id and the order number, laid out as step
  // sends them; anything shorter is ignored.
  if (header->type != kOrderCode || message.size() < kNetworkHeaderBytes + 8) return 0;
  int32_t sender = 0;
  int32_t order = 0;
  std::memcpy(&sender, message.data() + kNetworkHeaderBytes, 4);
  std::memcpy(&order, message.data() + kNetworkHeaderBytes + 4, 4);
  handledBy->received[sender].push_back(order);
  return 0;
}

}  // namespace

PeerSendResult DeafeningTransport::send(PeerId from, PeerId to, std::span<const uint8_t> packet) {
  return service_.send(from, to, packet);
}

std::optional<ReceivedPeerPacket> DeafeningTransport::receive(PeerId local) {
  // A packet from a muted player is consumed and the next one tried, because returning nothing
  // would look like an empty queue and hide packets behind it. System packets pass whoever they
  // concern.
  for (;;) {
    std::optional<ReceivedPeerPacket> packet = service_.receive(local);
    if (!packet || packet->isSystem || !deafTo.contains(packet->from)) return packet;
  }
}

ThreePlayerGame::ThreePlayerGame() {
  threePlayerNow = 1'000;
  setNetworkClock(threePlayerClock);
  const char* names[] = {"Host", "Boris", "Clara"};
  for (size_t index = 0; index < programs_.size(); ++index) {
    ThreePlayerProgram& each = programs_[index];
    each.name = names[index];
    // Port 0 lets the system choose a free port, which findAndJoin later reads back from the
    // host's localAddress.
    each.service = std::make_unique<PeerService>(PeerServiceSettings{{platform::kLoopbackIpv4, 0}});
    each.transport = std::make_unique<DeafeningTransport>(*each.service);
    // A service may answer while another program's layer is selected: it
    // names its own program's next number.
    each.service->setSequenceSource([layer = each.layer.get()] { return layer->sequenceCounter + 1; });
  }
  // A joiner's waits are answered by the host's service.
  PeerService* host = programs_[0].service.get();
  // Everything shares one thread, so a joiner blocked in a wait would get no answer unless the
  // wait itself pumped the host.
  for (size_t index = 1; index < programs_.size(); ++index)
    programs_[index].service->setWaitStep([host] { host->pump(); });
}

ThreePlayerGame::~ThreePlayerGame() {
  // The globals point into programs_, so they are cleared here, before the members are destroyed.
  handledBy = nullptr;
  selectReliableLayer(nullptr);
  installPeerTransport(nullptr);
  setNetworkClock(nullptr);
  constructNetworkSession({});
}

uint32_t ThreePlayerGame::now() const { return threePlayerNow; }

void ThreePlayerGame::activate(size_t program) {
  // The session is a single global object, so it is copied out for the old program and in for the
  // new one, while layer and transport are only pointed to. Activating the current program again
  // changes nothing, as its session is saved before it is read back.
  if (active_) programs_[*active_].session = networkSession();
  ThreePlayerProgram& next = programs_[program];
  networkSession() = next.session;
  selectReliableLayer(next.layer.get());
  installPeerTransport(next.transport.get());
  handledBy = &next;
  active_ = program;
}

// As a program hosting through its connection seats itself.
void ThreePlayerGame::seatHost() {
  activate(0);
  ThreePlayerProgram& host = programs_[0];
  // Must follow activate, which would otherwise overwrite the fresh session with the program's
  // stored copy.
  constructNetworkSession(kThreePlayerGame);
  NetworkSession& session = networkSession();
  session.offline = false;
  session.connectionReady = true;
  setLocalPlayerName(host.name);
  // Failure is not returned; openForTwo relies on the join and the seat check that follow.
  if (!host.service->hostSession("Trio", 3, kThreePlayerGame, 0)) return;
  host.id = host.service->createPlayer(host.name).value_or(0);
  session.localSlot = 0;
  session.players[0] = {.playerId = host.id, .name = session.localPlayerName};
  session.host = true;
  session.hostPlayerId = session.localPlayerId = host.id;
  session.hostSlot = 0;
  std::array<uint8_t, kNetworkHeaderBytes + kAddPlayerBodyBytes> message{};
  writeNetworkMessageHeader({.type = kAddPlayerType, .senderSlot = 0},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  const auto body =
      encodeAddPlayerBody({.playerId = host.id, .name = session.localPlayerName, .slot = 0, .newCount = 1});
  std::copy(body.begin(), body.end(), message.begin() + kNetworkHeaderBytes);
  // The host takes its seat by handling its own add-player message, with slot 0 and a new count of
  // 1, instead of receiving one from the network.
  dispatchNetworkMessage(message, recordOrder);
  session.sessionOpen = true;
}

// As a program joining through its connection takes its place.
bool ThreePlayerGame::joinAs(size_t program) {
  activate(program);
  ThreePlayerProgram& joiner = programs_[program];
  constructNetworkSession(kThreePlayerGame);
  NetworkSession& session = networkSession();
  session.offline = false;
  session.connectionReady = true;
  setLocalPlayerName(joiner.name);
  if (findAndJoin(program) != PeerJoinResult::joined) return false;
  const std::optional<PeerId> id = joiner.service->createPlayer(joiner.name);
  if (!id) return false;
  joiner.id = *id;
  session.localPlayerId = *id;
  session.host = false;
  session.hostSlot = 0;
  session.hostPlayerId = joiner.service->hostPlayer();
  // A joiner starts out knowing only the host, in slot 0. Its own slot is not set here, so callers
  // run steps and then check that it has been given one.
  session.players[0] = NetworkPlayerEntry{.playerId = session.hostPlayerId};
  session.playerCount = 1;
  return true;
}

PeerJoinResult ThreePlayerGame::findAndJoin(size_t program) {
  PeerService& service = *programs_[program].service;
  const std::string hostAddress = platform::udpAddressText(programs_[0].service->localAddress().value());
  std::optional<NetworkGuid> game;
  // The host is pumped after each look, so its answer can be picked up by a later look; after 50
  // looks without one the game counts as not found.
  for (int look = 0; look < 50 && !game; ++look) {
    service.enumerateSessions(hostAddress, kThreePlayerGame,
                              [&](const PeerSessionFound& found) { game = found.instanceGuid; });
    programs_[0].service->pump();
  }
  return game ? service.joinSession(*game) : PeerJoinResult::noSuchSession;
}

bool ThreePlayerGame::open() { return openForTwo() && seatClara(); }

bool ThreePlayerGame::openForTwo() {
  seatHost();
  if (!joinAs(1)) return false;
  // 300 steps are 3 seconds on the test's clock.
  for (int settle = 0; settle < 300; ++settle) step();
  return everySeated(2, 2);
}

bool ThreePlayerGame::seatClara() {
  if (!joinAs(2)) return false;
  for (int settle = 0; settle < 300; ++settle) step();
  return everySeated(3, 3);
}

// Whether each of the first `programs` programs seats itself among
// `players`.
bool ThreePlayerGame::everySeated(size_t programs, int32_t players) {
  for (size_t index = 0; index < programs; ++index) {
    // Leaves the last program checked active, so callers needing another must activate it
    // themselves.
    activate(index);
    if (getNetworkPlayerCount() != players || getLocalPlayerSlot() < 0) return false;
  }
  return true;
}

void ThreePlayerGame::step() {
  threePlayerNow += kStepMs;
  for (size_t index = 0; index < programs_.size(); ++index) {
    ThreePlayerProgram& each = programs_[index];
    if (each.bearing == Bearing::silent) continue;
    // The service is pumped but the session is not polled, so what arrives stays untaken; silent
    // programs skip even the pump.
    if (each.bearing == Bearing::holds) {
      each.service->pump();
      continue;
    }
    activate(index);
    // At most one order goes out per step, so 500 orders need at least 5 seconds of clock. The
    // number advances only when the send succeeds; a refused order is tried again next step,
    // leaving no gap.
    if (each.ordersSent < each.ordersToSend && getLocalPlayerSlot() >= 0) {
      const std::array<int32_t, 2> body{each.id, each.ordersSent};
      // Each order a packet of its own, so that a held share fills quickly.
      if (sendNetworkMessage(kAllPlayers, kOrderCode, body.data(), sizeof body, recordOrder, true, false, false))
        ++each.ordersSent;
    }
    pollNetworkSession(recordOrder);
  }
}

void ThreePlayerGame::runUntilOrdersArrive(uint32_t limitMs) {
  // The loop compares times by signed difference, so an end that wraps past the 32-bit limit still
  // works for limits below 2^31 ms.
  const uint32_t end = threePlayerNow + limitMs;
  const auto allArrived = [&] {
    for (const ThreePlayerProgram& to : programs_) {
      if (to.bearing != Bearing::plays) continue;
      for (const ThreePlayerProgram& from : programs_) {
        if (&from == &to || from.bearing != Bearing::plays) continue;
        const auto got = to.received.find(from.id);
        const size_t count = got == to.received.end() ? 0 : got->second.size();
        // Totals count from the start of the game, not of this call. A playing program that missed
        // 300 of a sender's 500 orders stops at 200, so the run then lasts until its limit.
        if (from.ordersSent < from.ordersToSend || count < static_cast<size_t>(from.ordersToSend)) return false;
      }
    }
    return true;
  };
  while (!allArrived() && static_cast<int32_t>(threePlayerNow - end) < 0) step();
}

std::vector<int32_t> ThreePlayerGame::ordersUpTo(int32_t count) {
  std::vector<int32_t> orders;
  for (int32_t order = 0; order < count; ++order) orders.push_back(order);
  return orders;
}

std::vector<PeerId> ThreePlayerGame::tableOf(size_t program) {
  // Reading a table also switches the active program. Ids are listed in slot order, so comparing
  // two tables checks seating as well as membership.
  activate(program);
  std::vector<PeerId> table;
  for (int32_t slot = 0; slot < getNetworkPlayerCount(); ++slot) table.push_back(getPlayerIdAtSlot(slot));
  return table;
}

}  // namespace vostrel::three_player_tests
