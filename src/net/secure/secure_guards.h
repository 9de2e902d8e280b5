#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// Two guards tie the secure games' records to the checkpoint
// "SecureData.sav": its first 24 bytes hold a fixed tag and the complement of
// the records' digest, and the product key's "CursorTweenValue" the
// complement of the XOR checksum of the file from byte 24 on. They detect
// accidents only.

inline constexpr std::string_view kSecureDataFile = "SecureData.sav";
inline constexpr int kSecureGuardHeadBytes = 24;

// Results: 0 success, 4 digest differs, 5 checksum differs, 6 registry key
// cannot be opened, 7 "SecureData.sav" missing, 10 tag differs or a registry
// value cannot be read or written.
int createSecureDataFile();
int computeEmgDigest(uint32_t& digest);
int readSecureDataDigest(uint32_t& digest);
int writeSecureDataFile(uint32_t digest);
int checksumSecureDataFile(uint32_t& value);
int readCursorTweenValue(uint32_t& value);
int writeCursorTweenValue(uint32_t value);
int storeSecureFileChecksum();
int rewriteSecureDataFile();
int verifyEmgDigest(uint32_t stored);
int verifySecureFileChecksum(uint32_t stored);
int verifySecureGameGuards();
int updateSecureGameGuards();

}  // namespace vostrel
