#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vostrel {

// E-mail turn files: the game saved, compressed into a "QLMCF" file (a
// 10-byte header and one zlib stream), stamped with a 52-byte trailer and,
// for tournament files, followed by a 1,572-byte tournament block. A file
// received from the opponent is checked and expanded in memory and never
// changed on disk.

inline constexpr size_t kCompressedHeaderBytes = 10;
inline constexpr size_t kEmailFileTrailerBytes = 52;
inline constexpr size_t kTournamentBlockBytes = 1572;
// No received file expands beyond this, whatever its header claims.
inline constexpr size_t kLargestExpandedEmailFile = 64u << 20;

// --- The compressed file ---
// 1, or the negated error code 1..15 (see the error texts below).
int16_t compressContents(std::span<const uint8_t> contents, std::vector<uint8_t>& compressedFile);
int16_t expandContents(std::span<const uint8_t> compressedFile, std::vector<uint8_t>& contents);
// The same between files; the target must not exist, and is written whole.
int16_t compressOrExpandFile(const std::string& source, const std::string& target, bool compress);
// The Send folder's "<base>.dat" into "<base>.vsl" with its trailer, the
// .dat deleted: 1, or 0 with the .dat left in place.
int16_t compressEmailTurnFile(const std::string& base);

// --- The error code the e-mail error prompt reports ---
// A secure checkpoint that was not kept: its title carries the checkpoint's
// own failure code, 10, and its cause is the reason given with it.
inline constexpr int16_t kCheckpointFailureCode = 25;
void setEmailFileErrorCode(int16_t code);
// The code with a cause of the moment's own in place of the table's.
void setEmailFileError(int16_t code, std::string cause);
int16_t emailFileErrorCode();
// The title (0) or the cause (1) of the current code; a code outside the
// table gives "" and "Unknown Error".
std::string getEmailFileErrorText(int16_t which);

// --- The trailer and the tournament block ---
// The block as it travels; the game loader reads it decoded (the rules'
// `TournamentBlock`).
struct TournamentBlockBytes {
  std::array<uint8_t, kTournamentBlockBytes> bytes{};
};
// Where the block's fields stand: six texts of 256 bytes, then the file
// number, the seed, the round and the game's identifier.
inline constexpr size_t kTournamentTextField = 256;
inline constexpr size_t kTournamentNumberOffset = 1536;
inline constexpr size_t kTournamentSeedOffset = 1538;
inline constexpr size_t kTournamentRoundOffset = 1540;
inline constexpr size_t kTournamentGameIdOffset = 1544;
// The block cut off the last received tournament file, held until the next
// trailer is appended; empty when none is held.
struct HeldTournamentBlock {
  bool held = false;
  TournamentBlockBytes block;
};
HeldTournamentBlock& heldTournamentBlock();

// Appends the trailer of `file` as it stands (and the held block, which is
// then let go) to `file`.
void appendEmailFileTrailer(std::vector<uint8_t>& file);
// Checks a received file in memory: 0 and the size of its contents before
// the trailer, else 16..23. A name holding "_tournament" has its block taken
// off first and held.
int checkEmailFileTrailer(std::span<const uint8_t> file, bool tournamentName, size_t& contentsSize);

// --- A received file ---
// Checks "<folder>/<name>.vsl" and expands it into the Play folder as
// "<name>.dat"; the error code is set in every case (0 on success).
bool openReceivedEmailFile(const std::string& folder, const std::string& name);

}  // namespace vostrel
