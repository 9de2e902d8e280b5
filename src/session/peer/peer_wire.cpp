/*
 * Turns the peer service's messages into datagram bytes and back. Each write function runs a
 * cursor over the caller's buffer and returns the length to send; its read counterpart takes the
 * fields in the same order, so the two must change together, along with the length constants. A
 * reader checks kind and length before it touches a field, then refuses values out of range by
 * returning none. Only the form is judged here: secrets, cookies and nonces are handed to the
 * caller uncompared. No state outlives a call.
 */
#include "session/peer/peer_wire.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vostrel {

namespace {

// These lengths are summed by hand from the fields the writers put out, and the readers refuse any
// other length, so a field added to a message has to be added here too. With 32-byte names an
// enumerate answer is 4 + 16 + 3 + 32 = 55 bytes, within the 72 of the request it answers.
constexpr size_t kEnumerateAnswerBytes = kPeerWireHeaderBytes + 16 + 3 + kPeerNameBytes;
// Header, nonce, kind, player id, host id, secret, cookie, first number: 37 bytes in all.
constexpr size_t kJoinAnswerBytes = kPeerWireHeaderBytes + 4 + 1 + 4 + 4 + 8 + 8 + 4;
// Everything before the first entry, the count byte included: 4 + 12 + 16 + 1 + 1 + 32 + 1 = 67
// bytes.
constexpr size_t kRosterFixedBytes = kPeerWireHeaderBytes + kPeerMemberStampBytes + 16 + 1 + 1 + kPeerNameBytes + 1;
// Id, ipv4, port, name and first number: 46 bytes for each player.
constexpr size_t kRosterEntryBytes = 4 + 4 + 2 + kPeerNameBytes + 4;
constexpr size_t kSignalBytes = kPeerWireHeaderBytes + kPeerMemberStampBytes;

// Writes the service's datagrams front to back.
struct PeerWireWriter {
  // The caller's buffer, filled in place and not cleared first: bytes past the returned length
  // keep whatever they held, so only that many may be sent.
  PeerDatagram& out;
  size_t length = 0;

  // Nothing here checks for room. The callers keep within the buffer by writing fixed fields, at
  // most kNetworkPlayerSlots entries or at most kNetworkMessageBytes of packet.
  void byte(uint8_t value) { out[length++] = value; }
  void number(uint32_t value) {
    // Shifting the value, rather than copying its memory, gives the same byte order on every
    // machine.
    for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(value >> (8 * i)));
  }
  void number64(uint64_t value) {
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(value >> (8 * i)));
  }
  void stamp(PeerMemberStamp value) {
    number(static_cast<uint32_t>(value.sender));
    number64(value.secret);
  }
  // Low byte first: port 28800 is 0x7080 and goes out as 0x80, 0x70.
  void number16(uint16_t value) {
    byte(static_cast<uint8_t>(value));
    byte(static_cast<uint8_t>(value >> 8));
  }
  void bytes(std::span<const uint8_t> values) {
    std::memcpy(out.data() + length, values.data(), values.size());
    length += values.size();
  }
  // Sends the whole fixed array, zeros after the text included, so the fields behind a name stay
  // at fixed offsets.
  void name(const PeerName& value) { bytes(std::span(reinterpret_cast<const uint8_t*>(value.data()), value.size())); }
  void header(PeerWireKind kind) {
    byte('V');
    byte('P');
    byte(kPeerWireVersion);
    byte(static_cast<uint8_t>(kind));
  }
  // Pads a request to its fixed length with zeros.
  size_t padded() {
    // The buffer may hold an earlier datagram, so the rest is overwritten. The fields must not
    // pass 72 bytes: a join request takes 69 and gets 3 zeros, an enumerate request takes 20 and
    // gets 52.
    std::fill(out.begin() + static_cast<ptrdiff_t>(length), out.begin() + kPeerRequestBytes, 0);
    return kPeerRequestBytes;
  }
};

// Reads a datagram whose length was checked before.
struct PeerWireReader {
  std::span<const uint8_t> in;
  // Starts behind the header, which readPeerWireKind has already examined.
  size_t position = kPeerWireHeaderBytes;

  // Unchecked, so a reader must have compared the datagram's length with its fields before the
  // first call.
  uint8_t byte() { return in[position++]; }
  uint32_t number() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(byte()) << (8 * i);
    return value;
  }
  PeerId id() { return static_cast<PeerId>(number()); }
  // Brings back the sign the writer cast away: FF FF FF FF reads as -1, which the readers then
  // refuse as a first number.
  int32_t signedNumber() { return static_cast<int32_t>(number()); }
  uint64_t number64() {
    // The low half is read in a statement of its own because the operands of | have no fixed
    // evaluation order, and each read moves the position.
    const uint64_t low = number();
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
    return low | uint64_t{number()} << 32;
  }
  PeerMemberStamp stamp() {
    const PeerId sender = id();
    return PeerMemberStamp{sender, number64()};
  }
  uint16_t number16() {
    const uint16_t low = byte();
    return static_cast<uint16_t>(low | (byte() << 8));
  }
  NetworkGuid guid() {
    NetworkGuid value{};
    std::copy_n(in.begin() + static_cast<ptrdiff_t>(position), value.size(), value.begin());
    position += value.size();
    return value;
  }
  PeerName name() {
    const auto* first = reinterpret_cast<const char*>(in.data() + position);
    position += kPeerNameBytes;
    // Going through peerNameFrom ends the name with a NUL even when all 32 bytes received are
    // non-zero, and clears anything sent after the first NUL.
    return peerNameFrom(std::string_view(first, kPeerNameBytes));
  }
};

bool hasKind(std::span<const uint8_t> datagram, PeerWireKind kind, size_t length) {
  // A bad header gives an empty optional, which equals no kind, so it fails here as well.
  return datagram.size() == length && readPeerWireKind(datagram) == kind;
}

}  // namespace

PeerName peerNameFrom(std::string_view text) {
  PeerName name{};
  // Without a NUL, find gives npos, the largest size_t, and the other two limits decide. Forty
  // characters keep 31; "ab", a NUL and "cd" keep 2. The last byte therefore stays zero.
  const size_t length = std::min({text.find('\0'), text.size(), kPeerNameBytes - 1});
  std::copy_n(text.begin(), length, name.begin());
  return name;
}

std::optional<PeerWireKind> readPeerWireKind(std::span<const uint8_t> datagram) {
  // The size test comes first so that a shorter datagram is refused before its bytes are indexed.
  if (datagram.size() < kPeerWireHeaderBytes || datagram[0] != 'V' || datagram[1] != 'P' ||
      datagram[2] != kPeerWireVersion)
    return std::nullopt;
  const uint8_t kind = datagram[3];
  // The range test relies on the kinds being numbered without gaps from enumerate to data; a kind
  // added after data needs this upper bound moved.
  if (kind < static_cast<uint8_t>(PeerWireKind::enumerate) || kind > static_cast<uint8_t>(PeerWireKind::data))
    return std::nullopt;
  return static_cast<PeerWireKind>(kind);
}

size_t writePeerEnumerateRequest(const PeerEnumerateRequest& request, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::enumerate);
  writer.bytes(request.applicationGuid);
  return writer.padded();
}

size_t writePeerEnumerateAnswer(const PeerEnumerateAnswer& answer, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::enumerateAnswer);
  writer.bytes(answer.instanceGuid);
  writer.byte(answer.currentPlayers);
  writer.byte(answer.maximumPlayers);
  writer.byte(answer.closed ? 1 : 0);
  writer.name(answer.sessionName);
  return writer.length;
}

size_t writePeerJoinRequest(const PeerJoinRequest& request, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::join);
  writer.bytes(request.instanceGuid);
  writer.number(request.nonce);
  writer.byte(request.createPlayer ? 1 : 0);
  writer.name(request.playerName);
  writer.number64(request.cookie);
  writer.number(static_cast<uint32_t>(request.firstSequence));
  return writer.padded();
}

size_t writePeerJoinAnswer(const PeerJoinAnswer& answer, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::joinAnswer);
  writer.number(answer.nonce);
  writer.byte(static_cast<uint8_t>(answer.kind));
  writer.number(static_cast<uint32_t>(answer.playerId));
  writer.number(static_cast<uint32_t>(answer.hostId));
  writer.number64(answer.secret);
  writer.number64(answer.cookie);
  writer.number(static_cast<uint32_t>(answer.firstSequence));
  return writer.length;
}

size_t writePeerRoster(const PeerRoster& roster, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::roster);
  writer.stamp(PeerMemberStamp{roster.sender, roster.secret});
  writer.bytes(roster.instanceGuid);
  writer.byte(roster.maximumPlayers);
  writer.byte(roster.closed ? 1 : 0);
  writer.name(roster.sessionName);
  // The count is limited before it is written, so that it matches the entries that follow;
  // readPeerRoster demands a length that fits the count exactly.
  const uint8_t count = std::min<uint8_t>(roster.count, kNetworkPlayerSlots);
  writer.byte(count);
  for (size_t i = 0; i < count; ++i) {
    const PeerRosterEntry& entry = roster.entries[i];
    writer.number(static_cast<uint32_t>(entry.id));
    writer.number(entry.address.ipv4);
    writer.number16(entry.address.port);
    writer.name(entry.name);
    writer.number(static_cast<uint32_t>(entry.firstSequence));
  }
  return writer.length;
}

size_t writePeerSignal(PeerWireKind kind, PeerMemberStamp stamp, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(kind);
  writer.stamp(stamp);
  return writer.length;
}

size_t writePeerData(PeerMemberStamp stamp, std::span<const uint8_t> packet, PeerDatagram& out) {
  PeerWireWriter writer{out};
  writer.header(PeerWireKind::data);
  writer.stamp(stamp);
  // A longer packet is cut without notice, which keeps the datagram within the buffer. An empty
  // one gives a bare 16-byte stamp, which readPeerData refuses.
  writer.bytes(packet.first(std::min(packet.size(), kNetworkMessageBytes)));
  return writer.length;
}

std::optional<PeerEnumerateRequest> readPeerEnumerateRequest(std::span<const uint8_t> datagram) {
  if (!hasKind(datagram, PeerWireKind::enumerate, kPeerRequestBytes)) return std::nullopt;
  PeerWireReader reader{datagram};
  return PeerEnumerateRequest{reader.guid()};
}

std::optional<PeerEnumerateAnswer> readPeerEnumerateAnswer(std::span<const uint8_t> datagram) {
  if (!hasKind(datagram, PeerWireKind::enumerateAnswer, kEnumerateAnswerBytes)) return std::nullopt;
  PeerWireReader reader{datagram};
  PeerEnumerateAnswer answer;
  answer.instanceGuid = reader.guid();
  answer.currentPlayers = reader.byte();
  answer.maximumPlayers = reader.byte();
  answer.closed = reader.byte() != 0;
  answer.sessionName = reader.name();
  // A byte can carry up to 255, so both counts are held to the slots a session has.
  if (answer.currentPlayers > kNetworkPlayerSlots || answer.maximumPlayers > kNetworkPlayerSlots) return std::nullopt;
  return answer;
}

std::optional<PeerJoinRequest> readPeerJoinRequest(std::span<const uint8_t> datagram) {
  if (!hasKind(datagram, PeerWireKind::join, kPeerRequestBytes)) return std::nullopt;
  PeerWireReader reader{datagram};
  PeerJoinRequest request;
  request.instanceGuid = reader.guid();
  request.nonce = reader.number();
  request.createPlayer = reader.byte() != 0;
  request.playerName = reader.name();
  request.cookie = reader.number64();
  request.firstSequence = reader.signedNumber();
  // Zero passes only when no player is being created, as the request then has no stream to start.
  if (request.firstSequence < 0 || (request.createPlayer && request.firstSequence == 0)) return std::nullopt;
  return request;
}

std::optional<PeerJoinAnswer> readPeerJoinAnswer(std::span<const uint8_t> datagram) {
  if (!hasKind(datagram, PeerWireKind::joinAnswer, kJoinAnswerBytes)) return std::nullopt;
  PeerWireReader reader{datagram};
  PeerJoinAnswer answer;
  answer.nonce = reader.number();
  const uint8_t kind = reader.byte();
  // Checked as a number before the cast, so the enum only ever holds one of its named values.
  if (kind > static_cast<uint8_t>(PeerJoinAnswerKind::echoCookie)) return std::nullopt;
  answer.kind = static_cast<PeerJoinAnswerKind>(kind);
  answer.playerId = reader.id();
  answer.hostId = reader.id();
  answer.secret = reader.number64();
  answer.cookie = reader.number64();
  answer.firstSequence = reader.signedNumber();
  // Only an acceptance must name a host; the other kinds may leave the id at kAllPeers.
  if (answer.kind == PeerJoinAnswerKind::accepted && answer.hostId == kAllPeers) return std::nullopt;
  // A player seated is told where the host's stream starts for it.
  const bool seats = answer.kind == PeerJoinAnswerKind::accepted && answer.playerId != kAllPeers;
  if (answer.firstSequence < 0 || (seats && answer.firstSequence == 0)) return std::nullopt;
  return answer;
}

std::optional<PeerRoster> readPeerRoster(std::span<const uint8_t> datagram) {
  if (datagram.size() < kRosterFixedBytes || readPeerWireKind(datagram) != PeerWireKind::roster) return std::nullopt;
  PeerWireReader reader{datagram};
  PeerRoster roster;
  const PeerMemberStamp stamp = reader.stamp();
  roster.sender = stamp.sender;
  roster.secret = stamp.secret;
  roster.instanceGuid = reader.guid();
  roster.maximumPlayers = reader.byte();
  roster.closed = reader.byte() != 0;
  roster.sessionName = reader.name();
  roster.count = reader.byte();
  // The count is bounded before the loop uses it as an index, and the exact length covers every
  // read the loop makes. Three players need 67 + 3 * 46 = 205 bytes; one byte more or less is
  // refused.
  if (roster.count > kNetworkPlayerSlots || roster.maximumPlayers > kNetworkPlayerSlots ||
      datagram.size() != kRosterFixedBytes + roster.count * kRosterEntryBytes || roster.sender == kAllPeers)
    return std::nullopt;
  for (size_t i = 0; i < roster.count; ++i) {
    PeerRosterEntry& entry = roster.entries[i];
    entry.id = reader.id();
    entry.address.ipv4 = reader.number();
    entry.address.port = reader.number16();
    entry.name = reader.name();
    entry.firstSequence = reader.signedNumber();
    if (entry.firstSequence < 0) return std::nullopt;
    const auto sameId = [&](const PeerRosterEntry& other) { return other.id == entry.id; };
    // Looks only at the entries before this one, since the entry itself is already stored and
    // would match. One bad or repeated id refuses the whole list, so a caller never gets part of
    // it.
    if (entry.id == kAllPeers || std::any_of(roster.entries.begin(), roster.entries.begin() + i, sameId))
      return std::nullopt;
  }
  return roster;
}

std::optional<PeerMemberStamp> readPeerSignal(PeerWireKind kind, std::span<const uint8_t> datagram) {
  if (!hasKind(datagram, kind, kSignalBytes)) return std::nullopt;
  PeerWireReader reader{datagram};
  const PeerMemberStamp stamp = reader.stamp();
  if (stamp.sender == kAllPeers) return std::nullopt;
  return stamp;
}

std::optional<PeerData> readPeerData(std::span<const uint8_t> datagram) {
  // At least one byte must follow the 16 of header and stamp, and at most kNetworkMessageBytes.
  if (datagram.size() <= kSignalBytes || datagram.size() > kSignalBytes + kNetworkMessageBytes ||
      readPeerWireKind(datagram) != PeerWireKind::data)
    return std::nullopt;
  PeerWireReader reader{datagram};
  const PeerMemberStamp stamp = reader.stamp();
  if (stamp.sender == kAllPeers) return std::nullopt;
  // The packet is a view into the datagram, not a copy, so it is valid only while the caller's
  // receive buffer stays in place and unchanged.
  return PeerData{stamp, datagram.subspan(kSignalBytes)};
}

}  // namespace vostrel
