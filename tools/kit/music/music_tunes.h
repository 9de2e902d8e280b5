#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The folder below the program folder that holds the music.
inline constexpr std::string_view kMusicFolder = "Music";

// The tunes' names: the title's, two in-game ones, the victory and the defeat.
std::vector<std::string_view> musicTuneNames();

// The Ogg Vorbis file (44,100 Hz stereo) of the tune with this index of
// musicTuneNames; the same bytes on every call.
std::vector<uint8_t> encodeMusicTune(std::size_t index);

// True for a file of the kit's "Music" folder, by its path relative to the
// game folder.
bool isMusicFile(std::string_view path);

// Writes every tune into the folder's "Music" folder, each whole, adding each
// path ("Music/<name>") to `written`. Empty when written, else what could not
// be written and why.
std::string writeMusicTunes(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
