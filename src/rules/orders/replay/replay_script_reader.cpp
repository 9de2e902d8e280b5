/*
 * Turns the bytes of a turn script back into order messages, one record at a time.
 * readScriptRecord reads the number and code, takes the short battle form or a whole message
 * depending on the code, and reports the size the caller adds to reach the next record. An
 * unreadable record gives no size, so nothing after it can be found.
 */
#include "rules/orders/replay/replay_script_reader.h"

#include "data/serializers/data_stream.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"
#include "rules/records/order_body_codec.h"
#include "session/network_message.h"

namespace vostrel {

namespace {

constexpr size_t kRecordHeadBytes = 4;  // record number and code
constexpr int16_t kLongestMessage = 512;

// The battle form: the entry counts, the header, the head and only the
// entries in use; the record gets the unused slots back empty.
std::optional<std::vector<uint8_t>> readBattleMessage(DataStream& stream) {
  uint8_t attackerCount = 0;
  uint8_t defenderCount = 0;
  stream.value(attackerCount);
  stream.value(defenderCount);
  // The counts index the fixed slots of the battle record below, so a larger one has to be refused
  // before any entry is read.
  if (stream.failed() || attackerCount > kBattleAttackerSlots || defenderCount > kBattleDefenderSlots) {
    return std::nullopt;
  }
  const size_t entryBytes = kBattleAttackerEntryBytes * attackerCount + kBattleDefenderEntryBytes * defenderCount;
  if (stream.remaining() < kNetworkHeaderBytes + kBattleHeadBytes + entryBytes) return std::nullopt;

  std::vector<uint8_t> message(kNetworkHeaderBytes);
  stream.bytes(message.data(), message.size());
  BattleRecord battle;
  // Emptied first, so that with 2 attackers the slots from attackers[2] on are encoded as empty.
  clearBattleRecord(battle);
  serializeBattleHead(battle, stream);
  for (uint8_t i = 0; i < attackerCount; ++i) serializeBattleAttackerEntry(battle.attackers[i], stream);
  for (uint8_t i = 0; i < defenderCount; ++i) serializeBattleDefenderEntry(battle.defenders[i], stream);
  if (stream.failed()) return std::nullopt;
  // Encoding the whole record restores the full body length, without which executeOrder would drop
  // the battle.
  const std::vector<uint8_t> body = encodeOrderBody(battle);
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

std::optional<std::vector<uint8_t>> readWholeMessage(DataStream& stream) {
  int16_t length = 0;
  stream.value(length);
  // The lower bound also stops a negative length before it is cast to size_t. A length of 12 is a
  // bare header and passes; 11 and 513 do not.
  if (stream.failed() || length < static_cast<int16_t>(kNetworkHeaderBytes) || length > kLongestMessage ||
      stream.remaining() < static_cast<size_t>(length)) {
    return std::nullopt;
  }
  std::vector<uint8_t> message(static_cast<size_t>(length));
  stream.bytes(message.data(), message.size());
  if (stream.failed()) return std::nullopt;
  return message;
}

}  // namespace

std::optional<ScriptRecord> readScriptRecord(std::span<const uint8_t> script, size_t offset) {
  // The offset is compared first so that the unsigned subtraction cannot wrap. At offset 98 of a
  // 100-byte script 2 bytes are left, too few for a record head.
  if (offset > script.size() || script.size() - offset < kRecordHeadBytes) return std::nullopt;
  DataStream stream = DataStream::reader(script.subspan(offset));
  ScriptRecord record;
  stream.value(record.recordNumber);
  stream.value(record.code);
  std::optional<std::vector<uint8_t>> message =
      record.code == kOrderResolveCombat ? readBattleMessage(stream) : readWholeMessage(stream);
  if (!message) return std::nullopt;
  record.message = std::move(*message);
  // The stream began at the offset, so its position is the size of this record alone.
  record.size = stream.position();
  return record;
}

bool carriesItsOwnCode(const ScriptRecord& record) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(record.message);
  return header && header->type == record.code;
}

std::vector<uint8_t> readReplayScript() {
  const std::string path = platform::toHostPath(replayFilePath(kReplayScriptFile));
  // A file that cannot be read gives an empty script, so the count finds nothing and startReplay
  // stops there.
  return platform::readWholeHostFile(path, kMaxScriptBytes).value_or(std::vector<uint8_t>{});
}

}  // namespace vostrel
