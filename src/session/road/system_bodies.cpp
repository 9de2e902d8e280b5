/*
 * Turns the bodies of the session's player messages into fixed little-endian layouts and back, and
 * sends a peer the number of this program's last packet. Where a body has both an encoder and a
 * decoder, the two use the same offsets and must change together. Decoders check only the length
 * and, for the table, the count; whether the values fit the current session is left to the code
 * that dispatches the message.
 */
#include "session/road/system_bodies.h"

#include <algorithm>

#include "session/reliable/reliable_layer.h"
#include "session/road/player_name.h"
#include "session/road/wire_bytes.h"

namespace vostrel {

namespace {

// An entry is a 4-byte id and then the name, 36 bytes in all, so slot 2 starts at 72 and the count
// follows the eighth entry at 288.
constexpr size_t kEntryBytes = 4 + kPeerNameBytes;

void writeName(const std::array<char, kPeerNameBytes>& name, std::span<uint8_t> out, size_t offset) {
  std::transform(name.begin(), name.end(), out.begin() + static_cast<std::ptrdiff_t>(offset),
                 [](char c) { return static_cast<uint8_t>(c); });
}

std::array<char, kPeerNameBytes> readName(std::span<const uint8_t> in, size_t offset) {
  std::array<char, kPeerNameBytes> raw{};
  std::transform(in.begin() + static_cast<std::ptrdiff_t>(offset),
                 in.begin() + static_cast<std::ptrdiff_t>(offset + kPeerNameBytes), raw.begin(),
                 [](uint8_t b) { return static_cast<char>(b); });
  return boundedPlayerName(raw);
}

}  // namespace

std::array<uint8_t, kAddPlayerBodyBytes> encodeAddPlayerBody(const AddPlayerBody& body) {
  std::array<uint8_t, kAddPlayerBodyBytes> out{};
  writeWireInt32(body.playerId, out, 0);
  writeName(body.name, out, 4);
  writeWireInt32(body.slot, out, 36);
  writeWireInt32(body.newCount, out, 40);
  return out;
}

std::array<uint8_t, kPlayerTableBodyBytes> encodePlayerTableBody(const PlayerTableBody& body) {
  std::array<uint8_t, kPlayerTableBodyBytes> out{};
  // Slots past the count are written too, so the body has one length however few players sit.
  for (size_t slot = 0; slot < body.players.size(); ++slot) {
    writeWireInt32(body.players[slot].playerId, out, slot * kEntryBytes);
    writeName(body.players[slot].name, out, slot * kEntryBytes + 4);
  }
  writeWireInt32(body.count, out, kNetworkPlayerSlots * kEntryBytes);
  return out;
}

std::optional<AddPlayerBody> decodeAddPlayerBody(std::span<const uint8_t> body) {
  // readWireInt32 does not check bounds, so this test keeps the reads inside the body; bytes past
  // the 44th are ignored.
  if (body.size() < kAddPlayerBodyBytes) return std::nullopt;
  return AddPlayerBody{.playerId = readWireInt32(body, 0),
                       .name = readName(body, 4),
                       .slot = readWireInt32(body, 36),
                       .newCount = readWireInt32(body, 40)};
}

std::optional<RemovePlayerBody> decodeRemovePlayerBody(std::span<const uint8_t> body) {
  if (body.size() < kRemovePlayerBodyBytes) return std::nullopt;
  return RemovePlayerBody{
      .slot = readWireInt32(body, 0), .playerId = readWireInt32(body, 4), .newCount = readWireInt32(body, 8)};
}

std::optional<PlayerTableBody> decodePlayerTableBody(std::span<const uint8_t> body) {
  if (body.size() < kPlayerTableBodyBytes) return std::nullopt;
  PlayerTableBody table;
  table.count = readWireInt32(body, kNetworkPlayerSlots * kEntryBytes);
  // The receiver copies this many entries out of an eight-slot array, so 9 would read past its
  // end; 0 and 8 both pass.
  if (table.count < 0 || table.count > kNetworkPlayerSlots) return std::nullopt;
  for (size_t slot = 0; slot < table.players.size(); ++slot) {
    table.players[slot].playerId = readWireInt32(body, slot * kEntryBytes);
    table.players[slot].name = readName(body, slot * kEntryBytes + 4);
  }
  return table;
}

}  // namespace vostrel

namespace vostrel {

void sendSequenceSync(PeerId to, NetworkMessageHandler handler) {
  std::array<uint8_t, kSequenceSyncBodyBytes> body{};
  // The receiver hands this number to syncPeerSequence for the slot named in the header.
  writeWireInt32(getLastSentSequence(), body, 0);
  // Sent at once and not waited for: the reliable layer delivers it before
  // anything sent after it, and a wait here would hold the tick on a peer.
  sendNetworkMessage(to, kSequenceSyncType, body.data(), static_cast<int32_t>(body.size()), handler, true, false, true);
}

}  // namespace vostrel
