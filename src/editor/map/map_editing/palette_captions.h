#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// How many entries a palette shows: the roads palette has eight.
int16_t paletteEntryCount(int16_t mode);

// The caption of a palette entry, "" for an entry without one. The terrain
// palette names the terrain types (entry 0 "Illegal Terrain"), the lanes
// palette the lanes' terrain types (or "Lane n" when they have no name).
std::string paletteEntryCaption(int16_t mode, int16_t entry);

// An entry that offers nothing: shown dimmed as "Not Used".
bool isUnusedPaletteEntry(int16_t mode, int16_t entry);

// Whether the entry can be pressed when no tool of it is armed.
bool isPaletteEntryOffered(int16_t mode, int16_t entry);

// The lanes palette's meaning of an entry: n > 0 places lane n, n < 0 clears
// lane -n, then the no-go entries and 0 for the unused one.
inline constexpr int16_t kAlliedNoGoEntry = 7;
inline constexpr int16_t kAxisNoGoEntry = 8;
inline constexpr int16_t kClearNoGoEntry = 9;
int16_t laneEntryValue(int16_t entry);

}  // namespace vostrel
