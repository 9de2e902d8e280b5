/*
 * Reads a tournament block's raw bytes into typed fields, each from its fixed offset, without
 * judging their values.
 */
#include "net/email/tournament_block_decoding.h"

#include <algorithm>
#include <cstddef>

#include "gfx/little_endian_fields.h"

namespace vostrel {

TournamentBlock decodeTournamentBlock(const TournamentBlockBytes& stored) {
  const std::span<const uint8_t> bytes(stored.bytes);
  TournamentBlock block;
  for (size_t text = 0; text < block.texts.size(); ++text) {
    // Text 1 starts at byte 256; stopping at 255 characters keeps an unterminated text out of the
    // next field.
    block.texts[text] = loadText(bytes, kTournamentTextField * text, kTournamentTextField - 1);
  }
  block.diceSeed = static_cast<int16_t>(loadU16(bytes, kTournamentSeedOffset));
  block.round = bytes[kTournamentRoundOffset];
  std::copy_n(bytes.begin() + kTournamentGameIdOffset, block.gameId.size(), block.gameId.begin());
  return block;
}

}  // namespace vostrel
