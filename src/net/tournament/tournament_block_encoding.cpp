/*
 * Turns a tournament block into its fixed-size byte image and appends that image to a file held in
 * memory.
 */
#include "net/tournament/tournament_block_encoding.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "gfx/little_endian_fields.h"
#include "net/email/email_files.h"

namespace vostrel {

void appendTournamentBlock(std::vector<uint8_t>& file, const TournamentBlock& block, uint8_t fileNumber) {
  TournamentBlockBytes stored;
  const std::span<uint8_t> bytes(stored.bytes);
  for (size_t text = 0; text < block.texts.size(); ++text) {
    storeText(bytes, kTournamentTextField * text, kTournamentTextField, block.texts[text]);
  }
  bytes[kTournamentNumberOffset] = fileNumber;
  // Only the low 16 bits of the seed are stored, so a value of 70000 would go into the file as
  // 4464.
  storeU16(bytes, kTournamentSeedOffset, static_cast<uint16_t>(block.diceSeed));
  bytes[kTournamentRoundOffset] = block.round;
  std::copy(block.gameId.begin(), block.gameId.end(), bytes.begin() + kTournamentGameIdOffset);
  file.insert(file.end(), stored.bytes.begin(), stored.bytes.end());
}

}  // namespace vostrel
