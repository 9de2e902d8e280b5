#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The faces of the picture buttons the screens draw from their buttons
// pictures. A face lies at its cell with its looks one below the other, each
// the face's height plus 1 apart: normal, hovered, pressed, disabled.
inline constexpr int kButtonLooks = 4;

struct ButtonFace {
  int x;
  int y;
  int width;
  int height;
  std::string_view label;
};

struct ButtonBevel {
  uint32_t face;
  uint32_t light;
  uint32_t shade;
  uint32_t ink;
};

// Normal, hovered, pressed, disabled.
inline constexpr std::array<ButtonBevel, kButtonLooks> kButtonBevels = {{{0x5C6448, 0x9CA47C, 0x2A2E20, 0xF0E8C8},
                                                                         {0x747C58, 0xC4CC9C, 0x343828, 0xFFF8D8},
                                                                         {0x3C4230, 0x1C2016, 0x8C9470, 0xE8D890},
                                                                         {0x5A5A56, 0x7A7A76, 0x3A3A38, 0x8A8A86}}};

// One look of a face: a plate lit from the upper left with its word centred.
void drawButtonFaceLook(BmpImage& picture, int x, int y, int width, int height, const ButtonBevel& bevel,
                        std::string_view label);

// The first `looks` looks of a face, the bevels repeating after the fourth.
void drawButtonFace(BmpImage& picture, const ButtonFace& face, int looks = kButtonLooks);

}  // namespace vostrel::kit::art
