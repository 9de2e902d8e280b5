#pragma once

#include <cstdint>
#include <memory>

#include "gfx/pictures/picture_slot.h"
#include "gfx/pictures/picture_surface.h"

namespace vostrel {

// A cursor frame time that never comes: the frame stays.
inline constexpr int32_t kNoFrameChange = -1;

// The software cursor. Each frame draws it into the back buffer just before
// the frame is presented and takes it out again right after; between frames
// it is moved on the front buffer directly.
struct CursorState {
  uint8_t cursorOn = 0;         // both save surfaces made, system pointer hidden
  uint8_t wasVisible = 0;       // `visible` at the last service: what the screen shows
  uint8_t visible = 1;          // no hide outstanding
  uint8_t backgroundSaved = 0;  // bufferSave holds the back buffer under this frame's cursor
  uint8_t drawnOnScreen = 0;    // moved on the front buffer since the last frame
  int32_t hideCount = 0;
  int32_t posX = 0;  // pointer in client coordinates at the last service
  int32_t posY = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
  int32_t shapeWidth = 0;
  int32_t shapeHeight = 0;
  int32_t frameIndex = 0;
  int32_t currentShape = -1;  // drawn at the last service
  int32_t requestedShape = -1;
  int32_t frameX = 0;  // the current frame's corner in the cursor picture
  int32_t frameY = 0;
  int32_t nextFrameChange = 0;
  int32_t cursorPicture = 0;
  std::shared_ptr<PictureSurface> screenSave;  // the front buffer under the cursor as shown
  std::shared_ptr<PictureSurface> bufferSave;  // the back buffer under the cursor as drawn into it
  PictureRect bufferRect;                      // where the cursor was last drawn
  PictureRect previousBufferRect;
  PictureRect screenRect;  // where the cursor stands on the screen
  PictureRect previousScreenRect;
};

// Where a cursor frame lands: the destination rectangle cut to the screen and
// the frame's source corner moved by what was cut off at the left and top.
struct CursorPlacement {
  PictureRect rect;
  int32_t sourceX = 0;
  int32_t sourceY = 0;
};

// The cursor's current frame with its hot spot at the pointer (x, y).
CursorPlacement placeCursor(const CursorState& cursor, int32_t pointerX, int32_t pointerY, int32_t screenWidth,
                            int32_t screenHeight);

}  // namespace vostrel
