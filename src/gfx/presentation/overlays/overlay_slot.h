#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/pictures/picture_surface.h"
#include "gfx/presentation/dirty_areas/rect_geometry.h"

namespace vostrel {

class GraphicsSystem;

inline constexpr int32_t kOverlaySlotCount = 400;
// The last slot is never handed out.
inline constexpr int32_t kMaxOverlays = kOverlaySlotCount - 1;
inline constexpr int32_t kMaxOverlayParts = 32;
inline constexpr int32_t kFadeSteps = 16;

// What an overlay draws.
inline constexpr int32_t kOverlayFill = 0;       // p1, p2, p3: red, green, blue
inline constexpr int32_t kOverlayPicture = 1;    // p1: picture; p2, p3: its point under the overlay's corner
inline constexpr int32_t kOverlayAnimation = 2;  // p1: animation
inline constexpr int32_t kOverlayDrawing = 3;    // drawFunction, called with p2
inline constexpr int32_t kOverlayGradient = 4;   // p1 low byte set: p2-p7 two colours; clear: p2-p10 three

inline constexpr int32_t kFadeNone = 0;
inline constexpr int32_t kFadeDissolveOut = 1;
inline constexpr int32_t kFadeShrink = 2;  // to the centre
inline constexpr int32_t kFadeDissolveIn = 3;
inline constexpr int32_t kFadeGrow = 4;  // from the centre

// Draws the part (partX, partY, partW, partH) of an overlay whose top-left
// corner stands at (x, y) of the destination picture.
using OverlayDrawFunction = void (*)(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY,
                                     int32_t partW, int32_t partH, int32_t value, GraphicsSystem& graphics);

struct OverlayAttributes {
  int32_t kind = kOverlayFill;
  int32_t p1 = 0;
  int32_t p2 = 0;
  int32_t p3 = 0;
  int32_t p4 = 0;
  int32_t p5 = 0;
  int32_t p6 = 0;
  int32_t p7 = 0;
  int32_t p8 = 0;
  int32_t p9 = 0;
  int32_t p10 = 0;
  std::string text;  // drawn over the overlay unless empty
  int32_t font = 0;  // proportional font
  int16_t textDx = 0;
  int16_t textDy = 0;
  uint8_t textAlignment = 0;
  int8_t textStyle = 0;
  std::array<uint8_t, 2> reserved1{};
  // The drawing of kind 3; a number cannot hold it, so it has its own field.
  OverlayDrawFunction drawFunction = nullptr;
};

// One overlay layer above the screen. Parts are dirty areas relative to the
// overlay's corner that the next composition draws.
struct OverlaySlot {
  uint8_t inUse = 0;
  uint8_t transparent = 0;  // drawn keyed; hides what lies beneath only inside opaqueRect
  uint8_t shown = 0;
  uint8_t gliding = 0;
  uint8_t deleteOnArrival = 0;
  uint8_t needsRedraw = 0;
  uint8_t redrawWhole = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  OverlayAttributes attributes;
  int32_t z = 0;         // higher is drawn later, on top
  PixelRect opaqueRect;  // empty while fading
  int32_t glideTargetX = 0;
  int32_t glideTargetY = 0;
  int32_t glideStepsLeft = 0;
  int32_t fadeMode = kFadeNone;
  int32_t fadeStep = 0;  // 0 to kFadeSteps
  int32_t fadeStepTime = 0;
  int32_t nextFadeStepTime = 0;
  PixelRect savedOpaqueRect;
  uint8_t savedTransparent = 0;
  uint8_t shownAfterFade = 0;
  uint8_t deleteAfterFade = 0;
  std::shared_ptr<PictureSurface> fadeSurface;  // the overlay is drawn here while it fades
  int32_t nextAnimFrameTime = 0;
  int32_t animFrame = 0;
  OverlaySlot* zNext = nullptr;  // upward
  OverlaySlot* zPrev = nullptr;  // downward
  int32_t partCount = 0;
  std::array<int32_t, kMaxOverlayParts> partX{};
  std::array<int32_t, kMaxOverlayParts> partY{};
  std::array<int32_t, kMaxOverlayParts> partW{};
  std::array<int32_t, kMaxOverlayParts> partH{};
};

// The overlay slots and their z list, lowest first.
struct OverlayTable {
  int32_t overlayHighWater = 0;  // slots handed out so far
  std::array<OverlaySlot, kOverlaySlotCount> overlays{};
  OverlaySlot* zListHead = nullptr;
  OverlaySlot* zListTail = nullptr;
};

bool isOverlaySlotNumber(int32_t slot);
PixelRect overlayRect(const OverlaySlot& slot);
PixelRect overlayPart(const OverlaySlot& slot, int32_t part);
void setOverlayPart(OverlaySlot& slot, int32_t part, const PixelRect& rect);

// Into the z list above every overlay of the same or a lower z.
void qvgsInsertOverlayZ(OverlayTable& table, OverlaySlot& slot);
void qvgsRemoveOverlayZ(OverlayTable& table, OverlaySlot& slot);
// The top overlay's z, 0 without overlays.
int32_t topOverlayZ(const OverlayTable& table);

// Adds an area, relative to the overlay's corner, for the next composition.
// Past kMaxOverlayParts parts every shown overlay is drawn whole instead.
void qvgsAddOverlayPart(OverlayTable& table, OverlaySlot& slot, const PixelRect& part);

// Adds what the overlay must draw of the dirty area; true when the overlay
// hides all of it, so that nothing beneath needs drawing there.
bool qvgsMarkOverlayPart(OverlayTable& table, OverlaySlot& slot, const PixelRect& dirty);

}  // namespace vostrel
