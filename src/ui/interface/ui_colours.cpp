/*
 * Holds the one table of named colours and fills it with their components and packed pixels;
 * uiColours hands out a reference to that same table, so a later initUiColours changes what its
 * holders see.
 */
#include "ui/interface/ui_colours.h"

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// All zeros until initUiColours runs.
UiColourTable theColours;

UiColour packedColour(bool rgb555, uint8_t red, uint8_t green, uint8_t blue) {
  return {red, green, blue, packColour(rgb555, red, green, blue)};
}

}  // namespace

UiColourTable& uiColours() { return theColours; }

void initUiColours() {
  const GraphicsSystem* graphics = graphicsSystem();
  // The format is read once here and the pixels are stored, so a change of display format needs
  // another call.
  const bool rgb555 = graphics != nullptr && graphics->qvgsIsRgb555();
  auto colour = [rgb555](uint8_t red, uint8_t green, uint8_t blue) { return packedColour(rgb555, red, green, blue); };
  // Replaces the whole table. Entries must keep the struct's order, and one left out would become
  // zero.
  theColours = {
      .colourWhite = colour(255, 255, 255),
      .colourRed = colour(255, 0, 0),
      .colourYellow = colour(255, 255, 0),
      .colourGreen = colour(0, 255, 0),
      .colourMidGreen = colour(0, 192, 0),
      .colourDarkGreen = colour(0, 128, 0),
      .colourCyan = colour(0, 255, 255),
      .colourBlue = colour(64, 64, 255),
      .colourPurple = colour(128, 0, 128),
      .colourOlive = colour(192, 192, 0),
      .colourAxisSide = colour(76, 176, 184),
      .colourAlliedSide = colour(204, 188, 100),
      .colourBlack = colour(0, 0, 0),
      .colourDarkGrey = colour(64, 64, 64),
      .colourGrey = colour(128, 128, 128),
      .colourLightGrey = colour(192, 192, 192),
      .colourKey = colour(255, 0, 255),
      .colourLightRed = colour(255, 64, 64),
      .colourBrown = colour(140, 35, 15),
  };
}

}  // namespace vostrel
