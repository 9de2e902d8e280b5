#pragma once

#include <cstddef>
#include <cstdint>

namespace vostrel {

// What playVideoFile returns: 0 or 1 when the video played, a negative code
// (the system's error numbers for the same causes) when it could not.
inline constexpr int32_t kVideoPlayedToEnd = 0;
inline constexpr int32_t kVideoStoppedByKey = 1;
// A library could not be set up.
inline constexpr int32_t kVideoFailed = static_cast<int32_t>(0x80004005u);
// The file holds no video stream.
inline constexpr int32_t kVideoNoPicture = static_cast<int32_t>(0x80004002u);
// The file cannot be opened.
inline constexpr int32_t kVideoFileMissing = static_cast<int32_t>(0x80070002u);
// The path has 260 characters or more.
inline constexpr int32_t kVideoPathTooLong = static_cast<int32_t>(0x800700CEu);
// The bytes are no stream the libraries read, or its picture cannot be decoded.
inline constexpr int32_t kVideoUnsupported = static_cast<int32_t>(0x80040265u);

inline constexpr size_t kMaxVideoPathCharacters = 259;

}  // namespace vostrel
