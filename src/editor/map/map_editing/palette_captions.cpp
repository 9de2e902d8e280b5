/*
 * Looks up what a palette entry says and whether it offers anything. Features and roads captions
 * come from fixed tables, while terrain and lane captions are built from terrain type names in the
 * game database and change with them. The arming and face-drawing code reads laneEntryValue too,
 * which keeps a lane entry's caption, picture and tool in agreement. An entry outside the palette
 * gives an empty caption, false or 0 instead of an exception.
 */
#include "editor/map/map_editing/palette_captions.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "editor/map/map_editing/map_editing_state.h"

namespace vostrel {

namespace {

// Read by position: caption n, tool n of kFeatureTools and case n of drawFeatureEntryFace describe
// the same button.
constexpr std::array<const char*, kPaletteEntryCount> kFeatureCaptions = {
    "Set Height",     "Height =",      "",
    "",               "Cliff Side",    "Clear Cliff",
    "Minor River",    "Major River",   "Clear River",
    "Allied Control", "Axis Control",  "Clear Control",
    "Set map to Allied Control",       "Set map to Axis Control",
    "Place Minefield", "Clear Minefield",
};

constexpr std::array<const char*, 8> kRoadCaptions = {
    "Place Major Road",  "Clear Major Road",  "Place Minor Road", "Clear Minor Road",
    "Place Lesser Road", "Clear Lesser Road", "Place RailRoad",   "Clear RailRoad",
};

// Place and clear alternate by lane because paletteEntryLane derives the lane from entry / 2 + 1.
// Another order here would break that.
constexpr std::array<int16_t, kPaletteEntryCount> kLaneEntryValues = {1, -1, 2, -2, 3, -3, 4, -4,
                                                                      5, -5, 6, -6, 7, 8, 9, 0};

// Lane n runs on terrain type 20 + n.
constexpr int kFirstLaneTerrain = 20;
constexpr int16_t kTerrainPaletteEntries = 16;

const std::string& paletteTerrainName(int type) {
  // at() throws past the end of the table. Lane 6 asks for type 26, so the lanes palette needs at
  // least 27 terrain types.
  return gameDatabase().terrainTypes.at(static_cast<size_t>(type)).name;
}

bool isPaletteEntryOf(int16_t mode, int16_t entry) { return entry >= 0 && entry < paletteEntryCount(mode); }

std::string terrainEntryCaption(int16_t entry) {
  if (entry == 0) return "Illegal Terrain";
  const std::string& name = paletteTerrainName(entry);
  return name.empty() ? "Not Used" : name;
}

std::string laneEntryCaption(int16_t entry) {
  const int16_t value = laneEntryValue(entry);
  switch (value) {
    case 0: return "Not Used";
    case kAlliedNoGoEntry: return "Allied No Go";
    case kAxisNoGoEntry: return "Axis No Go";
    case kClearNoGoEntry: return "Clear No Go";
    default: break;
  }
  // Entry 7 has the value -4: lane 4, terrain type 24, and the caption "Clear" with that type's
  // name, or "Clear Lane 4" if it has none.
  const int lane = value > 0 ? value : -value;
  const std::string action = value > 0 ? "Place" : "Clear";
  const std::string& name = paletteTerrainName(kFirstLaneTerrain + lane);
  if (name.empty()) return action + " Lane " + std::to_string(lane);
  return action + " " + name;
}

}  // namespace

int16_t paletteEntryCount(int16_t mode) {
  return mode == kRoadsPalette ? static_cast<int16_t>(kRoadCaptions.size()) : kPaletteEntryCount;
}

std::string paletteEntryCaption(int16_t mode, int16_t entry) {
  if (!isPaletteEntryOf(mode, entry)) return "";
  const auto index = static_cast<size_t>(entry);
  switch (mode) {
    case kTerrainPalette: return terrainEntryCaption(entry);
    case kFeaturesPalette: return kFeatureCaptions.at(index);
    case kLanesPalette: return laneEntryCaption(entry);
    case kRoadsPalette: return kRoadCaptions.at(index);
    default: return "";
  }
}

bool isUnusedPaletteEntry(int16_t mode, int16_t entry) {
  if (!isPaletteEntryOf(mode, entry)) return false;
  // Entry 0 has a fixed caption, so it counts as used even when terrain type 0 has no name.
  if (mode == kTerrainPalette) return entry > 0 && entry < kTerrainPaletteEntries && paletteTerrainName(entry).empty();
  return mode == kLanesPalette && laneEntryValue(entry) == 0;
}

bool isPaletteEntryOffered(int16_t mode, int16_t entry) {
  if (!isPaletteEntryOf(mode, entry)) return false;
  // The caption decides here: a features entry whose text is empty can't be pressed.
  if (mode == kFeaturesPalette) return kFeatureCaptions.at(static_cast<size_t>(entry))[0] != '\0';
  return !isUnusedPaletteEntry(mode, entry);
}

int16_t laneEntryValue(int16_t entry) {
  // The 0 is also the value of the unused entry, so callers treat an entry out of range as one
  // that does nothing.
  if (entry < 0 || entry >= kPaletteEntryCount) return 0;
  return kLaneEntryValues.at(static_cast<size_t>(entry));
}

}  // namespace vostrel
