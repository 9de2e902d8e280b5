#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The screen backgrounds of "Backgrounds.qvr" and the splash picture.

// The box the welcome picture's name and subtitle stand in, at its top right:
// a page that shares the picture keeps its panels clear of it.
struct WelcomeLogoBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
inline constexpr WelcomeLogoBox kWelcomeLogoBox{.x = 556, .y = 24, .width = 452, .height = 150};

// 1024 x 768: the name over the hex landscape at the top right, clear of the
// start menu's description (486 x 163 at 61, 30), with two plain panels, from
// x 16 to 556 (y 24 to 744) and from x 782 to 1008 (y 196 to 744), for the
// title's buttons.
BmpImage drawWelcomeBackground();

// 1024 x 768: plain ground in one colour inside a frame. The game-start,
// player details and profile screens stand on it, whose fields and labels
// the controls draw in grey (128, 128, 128): the ground is dark enough for
// that grey to stand out from it by more than 3 to 1.
inline constexpr uint32_t kPlainGroundColour = 0x283022;
BmpImage drawPlainGround();

// The main game screen's frame: the map window at (1, 1) of the given size,
// dark, and the panels right of and below it.
BmpImage drawGameBackground(int width, int height, int mapWidth, int mapHeight);

// 1024 x 768: the landscape under a blue veil.
BmpImage drawEmailBackground();

// The landscape under a deep veil, for the screens that lay fields and
// tables over the whole screen.
BmpImage drawVeiledBackground(int width, int height);

// The larger layout's backdrop of the 1024 x 768 screens it centres: black,
// with the veiled 1024 x 768 ground in the middle, so that these screens
// stand centred in black as every 1024 x 768 screen does there, their window
// buttons at the ground's corner.
BmpImage drawCentredBackdrop(int width, int height);

// 407 x 600: the name over the landscape.
BmpImage drawSplashPicture();

}  // namespace vostrel::kit::art
