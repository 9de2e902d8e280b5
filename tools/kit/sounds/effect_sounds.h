#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel::kit {

// The folder below the program folder that holds the effects.
inline constexpr std::string_view kEffectSoundFolder = "Sound";

// The WAV file (22,050 Hz, 16-bit mono PCM) of the effect with this index of
// the game's effect table; the movement sounds loop without a step.
std::vector<uint8_t> encodeEffectSound(std::size_t index);

// True for a file of the kit's "Sound" folder, by its path relative to the
// game folder.
bool isEffectSoundFile(std::string_view path);

// Writes every effect into the folder's "Sound" folder, each whole, adding
// each path ("Sound/<name>") to `written`. Empty when written, else what
// could not be written and why.
std::string writeEffectSounds(const std::filesystem::path& folder, std::vector<std::string>& written);

}  // namespace vostrel::kit
