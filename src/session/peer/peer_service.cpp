#include "session/peer/peer_service.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/process/random_guid.h"
#include "session/peer/peer_secrets.h"
#include "session/peer/peer_wire.h"

namespace vostrel {

namespace {

constexpr size_t kFoundSessionSlots = 16;
constexpr size_t kInboxSlots = 128;
// Enough for a tick's worth of traffic; a flood waits for the next pump.
constexpr int kDatagramsPerPump = 256;
// A joining call gives the host this long to answer, by the clock rather
// than by its passes, which a loaded machine stretches, and asks again
// this often, as a request may be lost.
constexpr uint32_t kJoinAnswerWaitMs = 5'000;
constexpr uint32_t kJoinRequestResendMs = 100;
// The members a host dropped for silence that it still knows again; past
// these, the earliest dropped is forgotten.
constexpr size_t kDroppedMemberSlots = 64;

bool isBelowUnsigned(PeerId first, PeerId second) {
  return static_cast<uint32_t>(first) < static_cast<uint32_t>(second);
}

}  // namespace

// The types State holds are its own: defined in the file's anonymous
// namespace, they would give State, which the header declares, internal parts.
struct PeerService::State {
  struct PeerMember {
    PeerId id = 0;
    PeerName name{};
    platform::UdpAddress address{};
    uint32_t lastHeard = 0;
    // The number of the member's first packet, 0 when not told; and on a
    // host, the number of its own first packet the answer that seated the
    // member named, the same in every answer to it.
    int32_t firstSequence = 0;
    int32_t answeredSequence = 0;
  };

  // A member the host dropped for silence: told so when heard from again,
  // at most once per keep-alive interval, and refused when it joins again.
  struct DroppedMember {
    PeerId id = 0;
    platform::UdpAddress address{};
    bool told = false;
    uint32_t toldAt = 0;
  };

  struct FoundSession {
    PeerSessionFound session;
    NetworkGuid applicationGuid{};
    bool closed = false;
    uint32_t lastSeen = 0;
  };

  PeerServiceSettings settings;
  platform::UdpSocket socket;
  std::function<void()> waitStep;
  std::function<int32_t()> nextLocalSequence;

  // The session hosted or joined.
  bool open = false;
  bool hosting = false;
  NetworkGuid applicationGuid{};
  NetworkGuid instanceGuid{};
  PeerName sessionName{};
  int maximumPlayers = 0;
  bool closed = false;
  // Every member's datagram carries the secret; the host hands it out only
  // in the answer that seats a player.
  PeerSecret secret = 0;
  // A host's key for the cookies it asks joiners to echo, its own random
  // one: a known key would let anyone compute the cookie of any address.
  // A host without one answers no join.
  std::optional<PeerCookieKey> cookieKey;
  platform::UdpAddress hostAddress{};
  PeerId hostId = 0;
  PeerId localId = 0;
  PeerId highestId = 0;
  std::array<PeerMember, kMaxPeerPlayers> members{};
  int memberCount = 0;
  std::array<DroppedMember, kDroppedMemberSlots> dropped{};
  size_t droppedCount = 0;
  size_t droppedNext = 0;
  uint32_t lastAliveSent = 0;

  // The enumeration asked last and what it found.
  platform::UdpAddress enumeratedAt{};
  NetworkGuid enumeratedApplication{};
  bool enumeratedByBroadcast = false;
  std::array<FoundSession, kFoundSessionSlots> found{};
  size_t foundCount = 0;

  // The request a waiting call waits on, and the cookie the host last sent
  // this program to echo.
  uint32_t nonce = 0;
  uint64_t cookie = 0;
  std::optional<PeerJoinAnswer> answer;

  std::array<ReceivedPeerPacket, kInboxSlots> inbox{};
  size_t inboxFirst = 0;
  size_t inboxCount = 0;

  PeerDatagram incoming{};
  PeerDatagram outgoing{};
};

namespace {

using State = PeerService::State;
using PeerMember = State::PeerMember;
using FoundSession = State::FoundSession;
using DroppedMember = State::DroppedMember;

void pushReceived(State& state, const ReceivedPeerPacket& packet) {
  // Full, the packet is lost as the network might have lost it.
  if (state.inboxCount == kInboxSlots) return;
  state.inbox[(state.inboxFirst + state.inboxCount) % kInboxSlots] = packet;
  ++state.inboxCount;
}

void pushSystem(State& state, PeerSystemKind kind, PeerId player, const PeerName& name) {
  ReceivedPeerPacket packet;
  packet.from = kAllPeers;
  packet.isSystem = true;
  packet.system = PeerSystemMessage{kind, player, name, state.memberCount};
  pushReceived(state, packet);
}

int memberIndex(const State& state, PeerId id) {
  for (int i = 0; i < state.memberCount; ++i)
    if (state.members[i].id == id) return i;
  return -1;
}

// The member a datagram comes from: its id and its address must both match,
// it carries the session's secret, and it is never the local player.
PeerMember* senderMember(State& state, PeerMemberStamp stamp, platform::UdpAddress from) {
  const int index = memberIndex(state, stamp.sender);
  if (index < 0 || stamp.sender == state.localId || stamp.secret != state.secret ||
      state.members[index].address != from)
    return nullptr;
  return &state.members[index];
}

PeerMemberStamp localStamp(const State& state) { return PeerMemberStamp{state.localId, state.secret}; }

uint32_t newNonce(State& state) {
  const std::optional<platform::Guid> random = platform::newRandomGuid();
  uint32_t value = 0;
  if (random) {
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>((*random)[i]) << (8 * i);
  }
  if (value == 0 || value == state.nonce) value = state.nonce + 1;
  return value == 0 ? 1 : value;
}

PeerSendResult sendDatagram(State& state, platform::UdpAddress to, size_t length) {
  switch (state.socket.send(to, std::span<const uint8_t>(state.outgoing).first(length))) {
    case platform::UdpSendResult::sent: return PeerSendResult::sent;
    case platform::UdpSendResult::busy: return PeerSendResult::busy;
    case platform::UdpSendResult::failed: break;
  }
  return PeerSendResult::failed;
}

// Sends what `outgoing` holds to every other member; busy or failed when
// any send was.
PeerSendResult sendToOthers(State& state, size_t length) {
  PeerSendResult result = PeerSendResult::sent;
  for (int i = 0; i < state.memberCount; ++i) {
    if (state.members[i].id == state.localId) continue;
    const PeerSendResult one = sendDatagram(state, state.members[i].address, length);
    if (one == PeerSendResult::failed || (one == PeerSendResult::busy && result == PeerSendResult::sent)) result = one;
  }
  return result;
}

size_t writeRoster(State& state) {
  PeerRoster roster;
  roster.sender = state.localId;
  roster.secret = state.secret;
  roster.instanceGuid = state.instanceGuid;
  roster.maximumPlayers = static_cast<uint8_t>(state.maximumPlayers);
  roster.closed = state.closed;
  roster.sessionName = state.sessionName;
  roster.count = static_cast<uint8_t>(state.memberCount);
  for (int i = 0; i < state.memberCount; ++i)
    roster.entries[i] = PeerRosterEntry{state.members[i].id, state.members[i].address, state.members[i].name,
                                        state.members[i].firstSequence};
  return writePeerRoster(roster, state.outgoing);
}

void sendRoster(State& state) { sendToOthers(state, writeRoster(state)); }

void endSession(State& state) {
  state.open = false;
  state.hosting = false;
  state.closed = false;
  state.hostId = 0;
  state.localId = 0;
  state.memberCount = 0;
  state.droppedCount = 0;
  state.droppedNext = 0;
  state.inboxCount = 0;
  state.secret = 0;
  state.cookieKey.reset();
  state.cookie = 0;
  state.answer.reset();
}

void noteId(State& state, PeerId id) {
  if (isBelowUnsigned(state.highestId, id)) state.highestId = id;
}

// A new id above every id seen, so that the newest player's is the largest;
// past the last id it wraps, skipping kAllPeers and the ids in use.
PeerId nextPlayerId(State& state) {
  uint32_t id = static_cast<uint32_t>(state.highestId) + 1;
  while (id == static_cast<uint32_t>(kAllPeers) || memberIndex(state, static_cast<PeerId>(id)) >= 0) ++id;
  noteId(state, static_cast<PeerId>(id));
  return static_cast<PeerId>(id);
}

void becomeHost(State& state) {
  state.hosting = true;
  // Drawn before the first join is answered; when the system's random
  // source cannot be read, this host seats no one.
  state.cookieKey = randomPeerCookieKey();
  state.hostId = state.localId;
  state.hostAddress = {};
  pushSystem(state, PeerSystemKind::becameHost, state.localId, state.members[memberIndex(state, state.localId)].name);
  sendRoster(state);
}

void removeMember(State& state, int index) {
  const PeerMember gone = state.members[index];
  std::copy(state.members.begin() + index + 1, state.members.begin() + state.memberCount,
            state.members.begin() + index);
  --state.memberCount;
  pushSystem(state, PeerSystemKind::destroyPlayer, gone.id, gone.name);
  if (gone.id == state.hostId) {
    PeerId smallest = state.members[0].id;
    for (int i = 1; i < state.memberCount; ++i)
      if (isBelowUnsigned(state.members[i].id, smallest)) smallest = state.members[i].id;
    state.hostId = smallest;
    state.hostAddress = state.members[memberIndex(state, smallest)].address;
    if (smallest == state.localId) becomeHost(state);
  } else if (state.hosting) {
    sendRoster(state);
  }
}

// The host lets a member go for silence: its address joins no more for the
// rest of the session.
void dropForSilence(State& state, int index) {
  state.dropped[state.droppedNext] = DroppedMember{state.members[index].id, state.members[index].address};
  state.droppedNext = (state.droppedNext + 1) % kDroppedMemberSlots;
  state.droppedCount = std::min(state.droppedCount + 1, kDroppedMemberSlots);
  removeMember(state, index);
}

DroppedMember* droppedAt(State& state, platform::UdpAddress address) {
  for (size_t i = 0; i < state.droppedCount; ++i)
    if (state.dropped[i].address == address) return &state.dropped[i];
  return nullptr;
}

// A member dropped for silence that is heard again, with its own id and the
// session's secret, learns from the list that it is out, which ends its
// session; it proved it receives at its address while it was a member.
void tellDroppedMember(State& state, PeerMemberStamp stamp, platform::UdpAddress from) {
  if (!state.hosting || stamp.secret != state.secret) return;
  DroppedMember* dropped = droppedAt(state, from);
  if (dropped == nullptr || dropped->id != stamp.sender) return;
  const uint32_t now = networkMilliseconds();
  if (dropped->told && now - dropped->toldAt < kPeerAliveIntervalMs) return;
  dropped->told = true;
  dropped->toldAt = now;
  sendDatagram(state, from, writeRoster(state));
}

void answerEnumeration(State& state, const PeerEnumerateRequest& request, platform::UdpAddress from) {
  if (!state.hosting || state.localId == kAllPeers || isDifferentGuid(request.applicationGuid, state.applicationGuid))
    return;
  const PeerEnumerateAnswer answer{state.instanceGuid, static_cast<uint8_t>(state.memberCount),
                                   static_cast<uint8_t>(state.maximumPlayers), state.closed, state.sessionName};
  sendDatagram(state, from, writePeerEnumerateAnswer(answer, state.outgoing));
}

void noteFoundSession(State& state, const PeerEnumerateAnswer& answer, platform::UdpAddress from) {
  if (!state.enumeratedByBroadcast && from != state.enumeratedAt) return;
  const auto same = [&](const FoundSession& each) {
    return isSameGuid(each.session.instanceGuid, answer.instanceGuid);
  };
  auto slot = std::find_if(state.found.begin(), state.found.begin() + state.foundCount, same);
  if (slot == state.found.begin() + state.foundCount) {
    if (state.foundCount < kFoundSessionSlots) {
      ++state.foundCount;
    } else {
      slot = std::min_element(state.found.begin(), state.found.end(),
                              [&](const auto& first, const auto& second) { return first.lastSeen < second.lastSeen; });
    }
  }
  slot->session =
      PeerSessionFound{answer.sessionName, answer.instanceGuid, answer.currentPlayers, answer.maximumPlayers, from};
  slot->applicationGuid = state.enumeratedApplication;
  slot->closed = answer.closed;
  slot->lastSeen = networkMilliseconds();
}

void answerJoin(State& state, const PeerJoinRequest& request, platform::UdpAddress from) {
  if (!state.hosting || !state.cookieKey) return;
  PeerJoinAnswer answer{request.nonce, PeerJoinAnswerKind::accepted, kAllPeers, state.localId};
  // Only a program that receives at the address it names can echo the
  // cookie: until it does, a request draws this one short answer and
  // nothing else, so a forged address seats no one.
  const uint64_t cookie = peerAddressCookie(*state.cookieKey, from);
  if (request.cookie != cookie) {
    answer.kind = PeerJoinAnswerKind::echoCookie;
    answer.cookie = cookie;
    sendDatagram(state, from, writePeerJoinAnswer(answer, state.outgoing));
    return;
  }
  const auto atAddress = [&](const PeerMember& each) { return each.address == from && each.id != state.localId; };
  const auto known = std::find_if(state.members.begin(), state.members.begin() + state.memberCount, atAddress);
  if (isDifferentGuid(request.instanceGuid, state.instanceGuid)) {
    answer.kind = PeerJoinAnswerKind::noSuchSession;
  } else if (request.createPlayer && known != state.members.begin() + state.memberCount) {
    // The answer to an earlier request was lost: the same player again, with
    // the same start: what was sent since has gone to it.
    answer.playerId = known->id;
    answer.secret = state.secret;
    answer.firstSequence = known->answeredSequence;
  } else if (state.closed || state.memberCount >= state.maximumPlayers || state.localId == kAllPeers ||
             droppedAt(state, from) != nullptr) {
    // A member dropped for silence is refused as a full game refuses.
    answer.kind = PeerJoinAnswerKind::noNewPlayers;
  } else if (request.createPlayer) {
    const PeerId id = nextPlayerId(state);
    // Whatever the host sends from now on goes to the newcomer as well.
    answer.firstSequence = state.nextLocalSequence();
    state.members[state.memberCount++] =
        PeerMember{id, request.playerName, from, networkMilliseconds(), request.firstSequence, answer.firstSequence};
    answer.playerId = id;
    answer.secret = state.secret;
    sendDatagram(state, from, writePeerJoinAnswer(answer, state.outgoing));
    pushSystem(state, PeerSystemKind::createPlayer, id, request.playerName);
    sendRoster(state);
    return;
  }
  sendDatagram(state, from, writePeerJoinAnswer(answer, state.outgoing));
}

void takeRoster(State& state, const PeerRoster& roster, platform::UdpAddress from) {
  if (state.hosting || state.localId == kAllPeers || roster.sender != state.hostId || from != state.hostAddress ||
      roster.secret != state.secret || isDifferentGuid(roster.instanceGuid, state.instanceGuid))
    return;
  const auto inRoster = [&](PeerId id) {
    return std::any_of(roster.entries.begin(), roster.entries.begin() + roster.count,
                       [&](const PeerRosterEntry& entry) { return entry.id == id; });
  };
  if (!inRoster(state.localId)) {
    // The host let this player go: the session ends, and the message names
    // the local player as it was, before the session's end forgets it.
    const PeerId gone = state.localId;
    const PeerName name = state.members[memberIndex(state, gone)].name;
    endSession(state);
    pushSystem(state, PeerSystemKind::destroyPlayer, gone, name);
    return;
  }
  if (!inRoster(roster.sender)) return;
  state.maximumPlayers = roster.maximumPlayers;
  state.closed = roster.closed;
  state.sessionName = roster.sessionName;
  for (int i = state.memberCount - 1; i >= 0; --i)
    if (!inRoster(state.members[i].id)) removeMember(state, i);
  const uint32_t now = networkMilliseconds();
  for (size_t i = 0; i < roster.count; ++i) {
    const PeerRosterEntry& entry = roster.entries[i];
    noteId(state, entry.id);
    if (memberIndex(state, entry.id) >= 0) continue;
    const platform::UdpAddress address = entry.id == roster.sender ? from : entry.address;
    // Ids only grow, so one below the local player's was there before it
    // joined: the joiner learns of it quietly, and the first number the
    // list holds for it, where it started long ago, is not where it starts
    // for this program.
    const bool newer = isBelowUnsigned(state.localId, entry.id);
    state.members[state.memberCount++] =
        PeerMember{entry.id, entry.name, address, now, newer ? entry.firstSequence : 0};
    if (newer) pushSystem(state, PeerSystemKind::createPlayer, entry.id, entry.name);
  }
}

void takeAnyDatagram(State& state, std::span<const uint8_t> datagram, platform::UdpAddress from) {
  const std::optional<PeerWireKind> kind = readPeerWireKind(datagram);
  if (!kind) return;
  switch (*kind) {
    case PeerWireKind::enumerate:
      if (const auto request = readPeerEnumerateRequest(datagram)) answerEnumeration(state, *request, from);
      return;
    case PeerWireKind::enumerateAnswer:
      if (const auto answer = readPeerEnumerateAnswer(datagram)) noteFoundSession(state, *answer, from);
      return;
    case PeerWireKind::join:
      if (const auto request = readPeerJoinRequest(datagram)) answerJoin(state, *request, from);
      return;
    case PeerWireKind::joinAnswer:
      if (const auto answer = readPeerJoinAnswer(datagram);
          answer && state.nonce != 0 && answer->nonce == state.nonce && from == state.hostAddress)
        state.answer = answer;
      return;
    default: break;
  }
  // The rest comes only from members.
  if (!state.open || state.localId == kAllPeers) return;
  if (*kind == PeerWireKind::roster) {
    const auto roster = readPeerRoster(datagram);
    PeerMember* member = roster ? senderMember(state, {roster->sender, roster->secret}, from) : nullptr;
    if (member == nullptr) return;
    member->lastHeard = networkMilliseconds();
    takeRoster(state, *roster, from);
  } else if (*kind == PeerWireKind::data) {
    const auto data = readPeerData(datagram);
    if (!data) return;
    PeerMember* member = senderMember(state, data->stamp, from);
    if (member == nullptr) {
      tellDroppedMember(state, data->stamp, from);
      return;
    }
    member->lastHeard = networkMilliseconds();
    ReceivedPeerPacket packet;
    packet.from = data->stamp.sender;
    packet.length = data->packet.size();
    std::copy(data->packet.begin(), data->packet.end(), packet.bytes.begin());
    pushReceived(state, packet);
  } else {
    const auto stamp = readPeerSignal(*kind, datagram);
    if (!stamp) return;
    PeerMember* member = senderMember(state, *stamp, from);
    if (member == nullptr) {
      tellDroppedMember(state, *stamp, from);
      return;
    }
    member->lastHeard = networkMilliseconds();
    if (*kind == PeerWireKind::leaving) removeMember(state, static_cast<int>(member - state.members.data()));
  }
}

void keepAlive(State& state) {
  if (!state.open || state.localId == kAllPeers) return;
  const uint32_t now = networkMilliseconds();
  // The host watches every peer; the others watch the host, whose list
  // tells them of the rest.
  for (int i = state.memberCount - 1; i >= 0; --i) {
    const PeerMember& member = state.members[i];
    if (member.id == state.localId || (!state.hosting && member.id != state.hostId)) continue;
    if (now - member.lastHeard < kPeerSilenceLimitMs) continue;
    if (state.hosting) {
      dropForSilence(state, i);
    } else {
      removeMember(state, i);
    }
  }
  if (now - state.lastAliveSent < kPeerAliveIntervalMs) return;
  state.lastAliveSent = now;
  if (state.hosting) {
    sendRoster(state);
  } else {
    sendToOthers(state, writePeerSignal(PeerWireKind::alive, localStamp(state), state.outgoing));
  }
}

bool ensureSocket(State& state) {
  return state.socket.isOpen() || state.socket.open(platform::UdpAddress{state.settings.bindAddress.ipv4, 0});
}

// Sends the join request to the host until it answers or time runs out,
// asking again at most once per resend interval. The first cookie the host
// asks to have echoed is echoed at once; a host that asks again, as one that
// answers each request twice would, is echoed at the pace of the requests,
// and the deadline holds whatever it sends.
std::optional<PeerJoinAnswer> awaitJoinAnswer(PeerService& service, State& state, PeerJoinRequest request) {
  state.nonce = newNonce(state);
  request.nonce = state.nonce;
  state.answer.reset();
  const uint32_t start = networkMilliseconds();
  std::optional<uint32_t> lastAsked;
  bool echoedAtOnce = false;
  for (;;) {
    const uint32_t now = networkMilliseconds();
    if (now - start >= kJoinAnswerWaitMs) break;
    if (!lastAsked || now - *lastAsked >= kJoinRequestResendMs) {
      request.cookie = state.cookie;
      sendDatagram(state, state.hostAddress, writePeerJoinRequest(request, state.outgoing));
      lastAsked = now;
    }
    service.pump();
    if (state.answer && state.answer->kind == PeerJoinAnswerKind::echoCookie) {
      state.cookie = state.answer->cookie;
      state.answer.reset();
      if (!echoedAtOnce) {
        echoedAtOnce = true;
        lastAsked.reset();
      }
    }
    if (state.answer) break;
    state.waitStep();
  }
  state.nonce = 0;
  return std::exchange(state.answer, std::nullopt);
}

}  // namespace

PeerService::PeerService(PeerServiceSettings settings) : state_(std::make_unique<State>()) {
  state_->settings = settings;
  setWaitStep(nullptr);
  setSequenceSource(nullptr);
}

PeerService::~PeerService() = default;

bool PeerService::hostSession(std::string_view name, int maximumPlayers, const NetworkGuid& applicationGuid,
                              uint16_t port) {
  State& state = *state_;
  if (state.open) leaveSession();
  const std::optional<platform::Guid> instance = platform::newRandomGuid();
  const std::optional<PeerSecret> secret = randomPeerWord();
  const std::optional<PeerCookieKey> cookieKey = randomPeerCookieKey();
  if (maximumPlayers < 1 || maximumPlayers > kMaxPeerPlayers || !instance || !secret || !cookieKey ||
      !state.socket.open(platform::UdpAddress{state.settings.bindAddress.ipv4, port}))
    return false;
  state.secret = *secret;
  state.cookieKey = *cookieKey;
  state.open = true;
  state.hosting = true;
  state.applicationGuid = applicationGuid;
  state.instanceGuid = *instance;
  state.sessionName = peerNameFrom(name);
  state.maximumPlayers = maximumPlayers;
  state.highestId = 0;
  return true;
}

bool PeerService::enumerateSessions(std::string_view address, const NetworkGuid& applicationGuid,
                                    const std::function<void(const PeerSessionFound&)>& found) {
  State& state = *state_;
  std::optional<platform::UdpAddress> target;
  if (address.empty()) {
    if (state.settings.lanBroadcast) target = platform::UdpAddress{platform::kBroadcastIpv4, kDefaultPeerPort};
  } else {
    target = platform::parseUdpAddress(address, kDefaultPeerPort);
  }
  if (!target || !ensureSocket(state)) return false;
  state.enumeratedByBroadcast = target->ipv4 == platform::kBroadcastIpv4;
  if (state.enumeratedByBroadcast && !state.socket.setBroadcast(true)) return false;
  state.enumeratedApplication = applicationGuid;
  state.enumeratedAt = *target;
  const size_t length = writePeerEnumerateRequest(PeerEnumerateRequest{applicationGuid}, state.outgoing);
  const bool sent = sendDatagram(state, *target, length) != PeerSendResult::failed;
  pump();
  const uint32_t now = networkMilliseconds();
  for (size_t i = 0; i < state.foundCount; ++i) {
    const FoundSession& each = state.found[i];
    if (isSameGuid(each.applicationGuid, applicationGuid) && now - each.lastSeen < kPeerSilenceLimitMs &&
        !each.closed && each.session.currentPlayers < each.session.maximumPlayers)
      found(each.session);
  }
  return sent;
}

PeerJoinResult PeerService::joinSession(const NetworkGuid& instanceGuid) {
  State& state = *state_;
  const auto same = [&](const FoundSession& each) { return isSameGuid(each.session.instanceGuid, instanceGuid); };
  const auto slot = std::find_if(state.found.begin(), state.found.begin() + state.foundCount, same);
  if (slot == state.found.begin() + state.foundCount) return PeerJoinResult::noSuchSession;
  const FoundSession session = *slot;
  if (state.open) leaveSession();
  if (!ensureSocket(state)) return PeerJoinResult::failed;
  state.hostAddress = session.session.hostAddress;
  const std::optional<PeerJoinAnswer> answer =
      awaitJoinAnswer(*this, state, PeerJoinRequest{.instanceGuid = instanceGuid});
  if (!answer) return PeerJoinResult::timedOut;
  if (answer->kind == PeerJoinAnswerKind::noSuchSession) return PeerJoinResult::noSuchSession;
  if (answer->kind == PeerJoinAnswerKind::noNewPlayers) return PeerJoinResult::noNewPlayers;
  state.open = true;
  state.hosting = false;
  state.applicationGuid = session.applicationGuid;
  state.instanceGuid = instanceGuid;
  state.sessionName = session.session.name;
  state.maximumPlayers = session.session.maximumPlayers;
  return PeerJoinResult::joined;
}

std::optional<PeerId> PeerService::createPlayer(std::string_view name) {
  State& state = *state_;
  if (!state.open) return std::nullopt;
  if (state.localId != kAllPeers) return state.localId;
  const PeerName shortName = peerNameFrom(name);
  const uint32_t now = networkMilliseconds();
  if (state.hosting) {
    const PeerId id = nextPlayerId(state);
    state.members[0] = PeerMember{id, shortName, {}, now};
    state.memberCount = 1;
    state.localId = state.hostId = id;
    state.lastAliveSent = now;
    return id;
  }
  const std::optional<PeerJoinAnswer> answer =
      awaitJoinAnswer(*this, state,
                      PeerJoinRequest{.instanceGuid = state.instanceGuid,
                                      .createPlayer = true,
                                      .playerName = shortName,
                                      .firstSequence = state.nextLocalSequence()});
  if (!answer || answer->kind != PeerJoinAnswerKind::accepted || answer->playerId == kAllPeers ||
      answer->hostId == kAllPeers || answer->playerId == answer->hostId || answer->secret == 0)
    return std::nullopt;
  state.secret = answer->secret;
  state.localId = answer->playerId;
  state.hostId = answer->hostId;
  state.members[0] = PeerMember{state.hostId, {}, state.hostAddress, now, answer->firstSequence};
  state.members[1] = PeerMember{state.localId, shortName, {}, now};
  state.memberCount = 2;
  state.lastAliveSent = now;
  noteId(state, state.hostId);
  noteId(state, state.localId);
  return state.localId;
}

void PeerService::leaveSession() {
  State& state = *state_;
  if (state.open && state.localId != kAllPeers)
    sendToOthers(state, writePeerSignal(PeerWireKind::leaving, localStamp(state), state.outgoing));
  endSession(state);
  state.socket.close();
}

void PeerService::giveUpPlayer(PeerId player) {
  State& state = *state_;
  const int index = memberIndex(state, player);
  // Who is in the session is the host's to say: a member that dropped a
  // player on its own would no longer agree with the host's list.
  if (!state.open || !state.hosting || index < 0 || player == state.localId) return;
  const platform::UdpAddress address = state.members[index].address;
  dropForSilence(state, index);
  // The player may still be there: from the list it learns it is out, and
  // its session ends rather than waiting on a host that no longer hears it.
  sendDatagram(state, address, writeRoster(state));
}

void PeerService::closeToNewPlayers() {
  State& state = *state_;
  if (!state.hosting) return;
  state.closed = true;
  sendRoster(state);
}

void PeerService::pump() {
  State& state = *state_;
  for (int i = 0; i < kDatagramsPerPump; ++i) {
    const std::optional<platform::UdpDatagram> datagram = state.socket.receive(state.incoming);
    if (!datagram) break;
    takeAnyDatagram(state, std::span<const uint8_t>(state.incoming).first(datagram->length), datagram->from);
    // What follows the awaited answer, such as the host's first player list,
    // waits until the answer is taken in.
    if (state.answer) return;
  }
  keepAlive(state);
}

void PeerService::takeDatagram(std::span<const uint8_t> datagram, platform::UdpAddress from) {
  // The socket throws away what its buffer cannot hold; so does this.
  if (datagram.size() > kPeerDatagramBytes) return;
  takeAnyDatagram(*state_, datagram, from);
}

void PeerService::setWaitStep(std::function<void()> step) {
  state_->waitStep = step ? std::move(step) : [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
}

void PeerService::setSequenceSource(std::function<int32_t()> nextLocalSequence) {
  state_->nextLocalSequence = nextLocalSequence ? std::move(nextLocalSequence) : [] { return 1; };
}

std::optional<int32_t> PeerService::firstSequenceOf(PeerId player) {
  const State& state = *state_;
  const int index = state.open ? memberIndex(state, player) : -1;
  if (index < 0 || state.members[index].firstSequence < 1) return std::nullopt;
  return state.members[index].firstSequence;
}

bool PeerService::isHost() const { return state_->hosting; }
bool PeerService::inSession() const { return state_->open; }
PeerId PeerService::localPlayer() const { return state_->localId; }
PeerId PeerService::hostPlayer() const { return state_->hostId; }
int PeerService::playerCount() const { return state_->memberCount; }
uint64_t PeerService::sessionSecret() const { return state_->secret; }

std::optional<platform::UdpAddress> PeerService::localAddress() const {
  if (!state_->socket.isOpen()) return std::nullopt;
  return state_->socket.localAddress();
}

PeerSendResult PeerService::send(PeerId /*from*/, PeerId to, std::span<const uint8_t> packet) {
  State& state = *state_;
  if (!state.open || state.localId == kAllPeers || packet.empty() || packet.size() > kNetworkMessageBytes)
    return PeerSendResult::failed;
  if (to == state.localId) {
    ReceivedPeerPacket own;
    own.from = state.localId;
    own.length = packet.size();
    std::copy(packet.begin(), packet.end(), own.bytes.begin());
    pushReceived(state, own);
    return PeerSendResult::sent;
  }
  const size_t length = writePeerData(localStamp(state), packet, state.outgoing);
  if (to == kAllPeers) return sendToOthers(state, length);
  const int index = memberIndex(state, to);
  if (index < 0) return PeerSendResult::failed;
  return sendDatagram(state, state.members[index].address, length);
}

std::optional<ReceivedPeerPacket> PeerService::receive(PeerId /*local*/) {
  pump();
  State& state = *state_;
  if (state.inboxCount == 0) return std::nullopt;
  const ReceivedPeerPacket packet = state.inbox[state.inboxFirst];
  state.inboxFirst = (state.inboxFirst + 1) % kInboxSlots;
  --state.inboxCount;
  return packet;
}

int32_t PeerService::sendQueueCount() const { return 0; }

void PeerService::giveWayWhileWaiting() { state_->waitStep(); }

}  // namespace vostrel
