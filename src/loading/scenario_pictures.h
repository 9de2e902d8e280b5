#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/records/record_constants.h"

namespace vostrel {

// Picture slots of a scenario's battle pictures.
inline constexpr int32_t kAxisSidePicture = 2;
inline constexpr int32_t kAlliedSidePicture = 3;
inline constexpr int32_t kFirstCounterSheetPicture = 4;
inline constexpr int32_t kFirstDataPicture = 36;
inline constexpr int32_t kMapOverlayPicture = 26;

// Where a side picture shows its side's colour.
inline constexpr int32_t kSideColourPixelX = 2;
inline constexpr int32_t kSideColourPixelY = 33;

// Per country: whether its data picture is the wide form.
std::array<int16_t, kCountryCount>& wideDataPicture();

// The colour a side takes when its picture gives none, in the display's format.
uint16_t defaultSideColour(int side, bool rgb555);

// Counter cells a counter sheet of this width holds, and what a data picture
// of this width gives.
int16_t counterCellCountForWidth(int32_t width);
bool isWideDataPicture(int32_t width);
uint8_t dataPictureSlotsForWidth(int32_t width);

// Loads one of the scenario's pictures from "ScenarioPicts.qvr" into its
// slot (2, 3, 4-10, 36-42, or 16 for the big map) and takes from it what
// the game data set needs: the side's colour and picture flag, the country's
// counter cell count or data picture slots. A slot whose name is empty is
// left alone. Without a graphics system nothing loads and every flag is 0.
void loadScenarioPicture(int32_t slot, int windowMode);

// The width of the picture "ScenarioPicts.qvr" holds under an entry name;
// none when it holds none.
using ScenarioPictureWidths = std::function<std::optional<int32_t>(const std::string& entryName)>;

// What loading every side and country picture would take from pictures of
// these widths, without loading any: for a writer of the archive, which
// knows the pictures it holds. A side keeps the colour a picture without one
// gives.
void takeScenarioPictureWidths(const ScenarioPictureWidths& widthOf);

}  // namespace vostrel
