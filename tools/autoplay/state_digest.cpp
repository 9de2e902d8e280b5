#include "autoplay/state_digest.h"

#include <span>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "data/serializers/data_stream.h"
#include "data/serializers/unit_serializers.h"

namespace vostrel::autoplay {
namespace {

constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;
// Words 0-4 hold a hex's terrain, control, marks and occupation.
constexpr size_t kDigestedHexWords = 5;

void mixBytes(uint64_t& digest, std::span<const uint8_t> bytes) {
  for (const uint8_t byte : bytes) {
    digest ^= byte;
    digest *= kFnvPrime;
  }
}

}  // namespace

uint64_t digestGameInPlay() {
  // The blocks are taken in their file form so that the digest does not
  // depend on padding or the layout of the records in memory.
  DataStream stream = DataStream::writer();
  serializeGameState(gameState(), stream);
  for (UnitRecord& unit : gameDatabase().units) serializeUnitState(unit, stream, kUnitStateWriteVersion);
  for (std::vector<HexCell>& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) {
      for (size_t word = 0; word < kDigestedHexWords; ++word) stream.value(cell.words[word]);
    }
  }
  uint64_t digest = kFnvOffsetBasis;
  mixBytes(digest, stream.written());
  return digest;
}

}  // namespace vostrel::autoplay
