#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vostrel::fuzz {

// Puts the input after its first byte into a picture archive as the entry
// `entryName`, whose last three letters choose the picture reader, and loads
// it through the graphics system as the picture that byte picks (see
// PictureUse). The graphics system runs headless on the 1280 x 1024 layout,
// started once per process; every call must name the same entry.
void runPictureLoad(std::string_view entryName, const uint8_t* data, size_t size);

// Starts the graphics system that runPictureLoad loads `entryName` through,
// so that no input pays for its start.
void startPictureLoads(std::string_view entryName);

}  // namespace vostrel::fuzz
