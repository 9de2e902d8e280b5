#include "net/tournament/tournament_block_encoding.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "gfx/little_endian_fields.h"
#include "net/email/email_files.h"

namespace vostrel {

namespace {

constexpr size_t kTournamentEncodedTextField = 256;
constexpr size_t kTournamentEncodedNumberOffset = 1536;
constexpr size_t kTournamentEncodedSeedOffset = 1538;
constexpr size_t kTournamentEncodedRoundOffset = 1540;
constexpr size_t kTournamentEncodedGameIdOffset = 1544;

}  // namespace

void appendTournamentBlock(std::vector<uint8_t>& file, const TournamentBlock& block, uint8_t fileNumber) {
  TournamentBlockBytes stored;
  const std::span<uint8_t> bytes(stored.bytes);
  for (size_t text = 0; text < block.texts.size(); ++text) {
    storeText(bytes, kTournamentEncodedTextField * text, kTournamentEncodedTextField, block.texts[text]);
  }
  bytes[kTournamentEncodedNumberOffset] = fileNumber;
  storeU16(bytes, kTournamentEncodedSeedOffset, static_cast<uint16_t>(block.diceSeed));
  bytes[kTournamentEncodedRoundOffset] = block.round;
  std::copy(block.gameId.begin(), block.gameId.end(), bytes.begin() + kTournamentEncodedGameIdOffset);
  file.insert(file.end(), stored.bytes.begin(), stored.bytes.end());
}

}  // namespace vostrel
