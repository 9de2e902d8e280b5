/*
 * Moves the turn messages' numbers and the game option defaults and flags, with the file's version
 * deciding how many messages are present.
 */
#include "data/serializers/string_index_serializer.h"

namespace vostrel {

void serializeStringDataIndex(GameStringTables& strings, DataStream& stream, int16_t version) {
  const int messages = version <= kLastVersionWithShortMessageIndex ? kShortMessageIndexEntries : kTurnMessages;
  for (int i = 0; i < messages; ++i) {
    stream.value(strings.messageTurn[i]);
    stream.value(strings.messageSide[i]);
  }
  for (int slot = 0; slot < kSideSlots; ++slot) {
    for (int word = 0; word < kSideOptionWords; ++word) {
      int16_t& option = strings.gameOptionDefaults[slot][word];
      // A one-byte copy makes the stream move one byte instead of the word: 300 is stored as 44,
      // and -1 as 255.
      auto lowByte = static_cast<uint8_t>(option);
      stream.value(lowByte);
      // A failed read leaves the word as it was.
      if (stream.isReading() && !stream.failed()) option = lowByte;
      stream.value(strings.gameOptionFlags[slot][word]);
    }
  }
}

}  // namespace vostrel
