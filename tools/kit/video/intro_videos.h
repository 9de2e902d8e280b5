#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The intro videos the program folder holds, each a 3-second MPEG-1 program
// stream with MP2 sound.
inline constexpr std::array<std::string_view, 3> kIntroVideoFiles = {"QLMkp.dat", "QLMkp2.dat", "QLMkp3.dat"};
inline constexpr int32_t kIntroVideoSeconds = 3;

// Whether a path relative to the game folder names one of them.
bool isIntroVideoFile(std::string_view path);

// The bytes of the intro video kIntroVideoFiles[index]; empty when the video
// libraries refuse.
std::vector<uint8_t> encodeIntroVideo(size_t index);

// Writes them into the folder, each whole, adding each name to `written`.
// Empty when written, else what could not be written and why.
std::string writeIntroVideos(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
