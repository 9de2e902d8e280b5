/*
 * Draws the reinforcement pointer's arrow into a strip of frames and fills in the cursor record
 * that points at them. The two public functions share no state, only the pitch, row and frame
 * count from the frames header, so a change to one must be matched in the other.
 */
#include "kit/art/cursors/reinforcement_pointer_art.h"

#include <cstddef>

#include "kit/demo_battle/demo_canvas.h"
#include "screens/reinforcements/pointer/reinforcement_pointer_frames.h"

namespace vostrel::kit::art {

namespace {

constexpr int32_t kReinforcementPointerFrameMs = 150;
constexpr int kReinforcementArrowLength = 14;

// A white arrow with a black rim, its tip at the frame's corner.
void drawReinforcementArrow(BmpImage& picture, int left, int top) {
  // The arrow widens by two pixels every three rows: row 0 is 1 wide, row 13 is 13 * 2 / 3 + 1 = 9
  // wide.
  for (int y = 0; y < kReinforcementArrowLength; ++y) {
    const int width = y * 2 / 3 + 1;
    for (int x = 0; x < width; ++x) {
      const bool rim = x == 0 || x == width - 1 || y == kReinforcementArrowLength - 1;
      demo::setPixel(picture, left + x, top + y, rim ? demo::kBlack : demo::kWhite);
    }
  }
}

}  // namespace

void drawReinforcementPointerFrames(BmpImage& picture) {
  for (int frame = 0; frame < kReinforcementPointerFrames; ++frame) {
    drawReinforcementArrow(picture, kReinforcementPointerFramePitch * frame, kReinforcementPointerFramesY);
  }
}

void defineReinforcementPointer(std::vector<CursorDefinition>& cursors, int32_t picture) {
  // Shapes count from 1, so shape n is entry n - 1; a list too short to hold it is left unchanged.
  if (cursors.size() < static_cast<size_t>(kReinforcementPointerShape)) return;
  CursorDefinition& cursor = cursors[static_cast<size_t>(kReinforcementPointerShape - 1)];
  cursor.name = "Reinforce";
  cursor.picture = picture;
  cursor.frameWidth = kReinforcementPointerFrameWidth;
  cursor.frameHeight = kReinforcementPointerFrameHeight;
  // The hot spot is the frame's corner because the arrow's tip is drawn there.
  cursor.hotSpotX = 0;
  cursor.hotSpotY = 0;
  cursor.frameCount = kReinforcementPointerFrames;
  for (int frame = 0; frame < kReinforcementPointerFrames; ++frame) {
    cursor.frames[static_cast<size_t>(frame)] = {kReinforcementPointerFramePitch * frame,
                                                 kReinforcementPointerFramesY, kReinforcementPointerFrameMs};
  }
}

}  // namespace vostrel::kit::art
