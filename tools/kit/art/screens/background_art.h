#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The screen backgrounds of "Backgrounds.qvr" and the splash picture.

// 1024 x 768: the name over the hex landscape at the top right, clear of the
// start menu's description (486 x 163 at 61, 84), with two plain panels, from
// x 16 to 240 and from x 782 to 1008 (y 196 to 744), for the title's buttons.
BmpImage drawWelcomeBackground();

// 1024 x 768: plain ground in one colour inside a frame.
BmpImage drawPlainGround();

// The main game screen's frame: the map window at (1, 1) of the given size,
// dark, and the panels right of and below it.
BmpImage drawGameBackground(int width, int height, int mapWidth, int mapHeight);

// 1024 x 768: the landscape under a blue veil.
BmpImage drawEmailBackground();

// The landscape under a deep veil, for the screens that lay fields and
// tables over the whole screen.
BmpImage drawVeiledBackground(int width, int height);

// 407 x 600: the name over the landscape.
BmpImage drawSplashPicture();

}  // namespace vostrel::kit::art
