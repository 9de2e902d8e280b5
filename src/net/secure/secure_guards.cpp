/*
 * Computes, stores and checks the two values that tie a checkpoint to this machine's records. One
 * is a digest of the EMG records, kept in the head of the checkpoint file; the other is a checksum
 * of the bytes after that head, kept in the product key. updateSecureGameGuards computes both from
 * what is stored at that moment, so it has to run after a change to the records or the checkpoint;
 * verifySecureGameGuards computes them again and compares.
 */
#include "net/secure/secure_guards.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "net/secure/emg_records.h"
#include "net/secure/registry_keys.h"
#include "platform/files/host_path.h"
#include "platform/files/own_folder.h"
#include "platform/files/whole_file.h"
#include "platform/registry/registry.h"
#include "platform/system_error.h"
#include "platform/word_xor.h"
#include "rules/orders/secure_turn_files.h"
#include "rules/session_services.h"

namespace vostrel {

// The guards are exclusive-or checks: they catch a checkpoint or a record
// damaged by accident, never one changed on purpose.

namespace {

constexpr int kGuardSuccess = 0;
constexpr int kGuardDigestDiffers = 4;
constexpr int kGuardChecksumDiffers = 5;
constexpr int kGuardKeyNotOpened = 6;
constexpr int kGuardFileMissing = 7;
// Covers a registry value that is absent or not written, as well as a checkpoint with a short head
// or a wrong tag.
constexpr int kGuardValueFailed = 10;

constexpr size_t kSecureGuardTagBytes = 20;
// The checkpoint is a save; no save is larger.
constexpr size_t kLargestSecureDataFile = size_t{64} << 20;

std::string secureDataPath() { return secureFilePath(kSecureDataFile); }

// None for an empty path too; the callers here answer kGuardFileMissing in either case.
std::optional<std::vector<uint8_t>> readSecureDataFile() {
  const std::string path = secureDataPath();
  if (path.empty()) return std::nullopt;
  return platform::readWholeHostFile(platform::toHostPath(path), kLargestSecureDataFile);
}

// The digest is stored inverted, lowest byte first, at offsets 20 to 23: a digest of 1 becomes FE
// FF FF FF. Bytes of the head that neither tag nor digest fills stay zero.
std::vector<uint8_t> secureGuardHead(uint32_t digest) {
  std::vector<uint8_t> head(kSecureGuardHeadBytes, 0);
  std::copy(kSecureDataTag.begin(), kSecureDataTag.end(), head.begin());
  const uint32_t stored = ~digest;
  for (int index = 0; index < 4; ++index) {
    head[kSecureGuardTagBytes + index] = static_cast<uint8_t>(stored >> (8 * index));
  }
  return head;
}

// The number at the text's start as a stream reads an unsigned number: its
// leading decimal digits, 0 without any, the largest number past the largest.
uint32_t leadingDecimal(const std::string& text) {
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Cannot overflow: `value` fits 32 bits before each step, and ten times that plus 9 fits 64.
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

int createSecureDataFile() {
  const std::string path = secureDataPath();
  if (path.empty()) return kGuardFileMissing;
  const std::string hostPath = platform::toHostPath(path);
  uint32_t digest = 0;
  computeEmgDigest(digest);
  if (!platform::createOwnFolder(folders().programFolder, "SaveEmail\\Secure")) return kGuardFileMissing;
  if (platform::createWholeHostFile(hostPath, secureGuardHead(digest))) return kGuardSuccess;
  // A checkpoint already there is kept as it is and counts as success; registerGameHere has
  // updateSecureGameGuards refresh its head next.
  return platform::lastSystemError() == EEXIST ? kGuardSuccess : kGuardFileMissing;
}

int computeEmgDigest(uint32_t& digest) {
  digest = 0;
  // Exclusive-or makes the order in which the registry lists its values irrelevant: 5 then 9 gives
  // 12, as does 9 then 5.
  for (const std::string& text : readEmgRecords()) digest ^= leadingDecimal(text);
  return kGuardSuccess;
}

int readSecureDataDigest(uint32_t& digest) {
  const std::optional<std::vector<uint8_t>> bytes = readSecureDataFile();
  if (!bytes) return kGuardFileMissing;
  // The length is tested first, since the tag comparison and the digest below read fixed offsets.
  if (bytes->size() < kSecureGuardHeadBytes ||
      !std::equal(bytes->begin(), bytes->begin() + kSecureGuardTagBytes, secureGuardHead(0).begin())) {
    return kGuardValueFailed;
  }
  uint32_t stored = 0;
  for (int index = 3; index >= 0; --index) stored = stored << 8 | (*bytes)[kSecureGuardTagBytes + index];
  digest = ~stored;
  return kGuardSuccess;
}

// Only the head changes; a file shorter than the head is made as long.
int writeSecureDataFile(uint32_t digest) {
  const std::optional<std::vector<uint8_t>> bytes = readSecureDataFile();
  if (!bytes) return kGuardFileMissing;
  std::vector<uint8_t> written = secureGuardHead(digest);
  if (bytes->size() > kSecureGuardHeadBytes)
    written.insert(written.end(), bytes->begin() + kSecureGuardHeadBytes, bytes->end());
  return platform::writeWholeFile(secureDataPath(), written) ? kGuardSuccess : kGuardFileMissing;
}

int checksumSecureDataFile(uint32_t& value) {
  const std::optional<std::vector<uint8_t>> bytes = readSecureDataFile();
  if (!bytes) return kGuardFileMissing;
  const std::span<const uint8_t> body(*bytes);
  // The head is left out, so a new digest written there does not change the checksum. The minimum
  // keeps the offset within a file shorter than the head, whose body is then empty.
  value = platform::xorOfLittleEndianWords(body.subspan(std::min<size_t>(body.size(), kSecureGuardHeadBytes)));
  return kGuardSuccess;
}

int readCursorTweenValue(uint32_t& value) {
  if (!platform::registryKeyExists(kProductKey)) return kGuardKeyNotOpened;
  const std::optional<uint32_t> stored = platform::readRegistryWord(kProductKey, kChecksumGuardValue);
  if (!stored) return kGuardValueFailed;
  // Undoes the inversion made by writeCursorTweenValue, so callers see the plain checksum.
  value = ~*stored;
  return kGuardSuccess;
}

int writeCursorTweenValue(uint32_t value) {
  if (!platform::registryKeyExists(kProductKey)) return kGuardKeyNotOpened;
  return platform::writeRegistryWord(kProductKey, kChecksumGuardValue, ~value) ? kGuardSuccess : kGuardValueFailed;
}

int storeSecureFileChecksum() {
  uint32_t checksum = 0;
  const int read = checksumSecureDataFile(checksum);
  return read != kGuardSuccess ? read : writeCursorTweenValue(checksum);
}

int rewriteSecureDataFile() {
  uint32_t digest = 0;
  computeEmgDigest(digest);
  return writeSecureDataFile(digest);
}

int verifyEmgDigest(uint32_t stored) {
  uint32_t digest = 0;
  computeEmgDigest(digest);
  return digest == stored ? kGuardSuccess : kGuardDigestDiffers;
}

// A checkpoint that cannot be read reports that rather than a difference.
int verifySecureFileChecksum(uint32_t stored) {
  uint32_t checksum = 0;
  const int read = checksumSecureDataFile(checksum);
  if (read != kGuardSuccess) return read;
  return checksum == stored ? kGuardSuccess : kGuardChecksumDiffers;
}

// Goes from the checkpoint's head to the records, then from the registry's checksum to the
// checkpoint's body, and stops at the first result other than 0: a missing file gives 7 before the
// registry's checksum is read.
int verifySecureGameGuards() {
  uint32_t digest = 0;
  if (const int read = readSecureDataDigest(digest); read != kGuardSuccess) return read;
  if (const int compared = verifyEmgDigest(digest); compared != kGuardSuccess) return compared;
  uint32_t checksum = 0;
  if (const int read = readCursorTweenValue(checksum); read != kGuardSuccess) return read;
  return verifySecureFileChecksum(checksum);
}

// If the checksum cannot be stored, the head keeps its old digest and the caller gets that
// failure.
int updateSecureGameGuards() {
  const int stored = storeSecureFileChecksum();
  return stored != kGuardSuccess ? stored : rewriteSecureDataFile();
}

}  // namespace vostrel
