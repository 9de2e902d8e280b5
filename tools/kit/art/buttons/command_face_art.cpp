/*
 * Adds the command buttons to a picture the caller has already created. Each table entry gets its
 * stack of looks, and flagged entries get one extra row below; the undo marks then fill a column
 * of their own with the same row spacing.
 */
#include "kit/art/buttons/command_face_art.h"

#include <array>

#include "kit/art/buttons/button_face_art.h"
#include "kit/demo_battle/demo_canvas.h"

namespace vostrel::kit::art {

namespace {

constexpr int kSide = 27;
// Must stay equal to a face's height plus 1, the spacing of the looks, or the extra row would
// overlap the stack or leave a gap.
constexpr int kLookPitch = kSide + 1;
constexpr int kSecondLookRows = kButtonLooks + 1;

struct CommandFace {
  ButtonFace face;
  // True adds a fifth row, so the 28 rows of pixels from face.y + 112 must be free in the picture.
  bool hasSecondLook;
};

constexpr std::array<CommandFace, 19> kCommandFaces = {{
    {{56, 1, kSide, kSide, "TRK"}, true},   {{84, 1, kSide, kSide, "TRN"}, true},
    {{112, 1, kSide, kSide, "SHP"}, true},  {{244, 1, kSide, kSide, "ARM"}, true},
    {{272, 1, kSide, kSide, "INF"}, true},  {{300, 1, kSide, kSide, "DET"}, true},
    {{356, 1, kSide, kSide, "DIG"}, true},  {{328, 1, kSide, kSide, "HDG"}, true},
    {{140, 1, kSide, kSide, "LND"}, true},  {{384, 1, kSide, kSide, "REL"}, true},
    {{440, 141, kSide, kSide, "RFT"}, true}, {{412, 1, kSide, kSide, "FRE"}, false},
    {{496, 141, kSide, kSide, "PON"}, false}, {{591, 135, kSide, kSide, "EX"}, false},
    {{600, 20, kSide, kSide, "UEX"}, false}, {{647, 484, kSide, kSide, "WTH"}, false},
    {{675, 484, kSide, kSide, ""}, false},   {{871, 247, kSide, kSide, ""}, false},
    {{899, 247, kSide, kSide, ""}, false},
}};

// The second look's disabled row repeats the disabled look.
void drawFace(BmpImage& picture, const CommandFace& command) {
  drawButtonFace(picture, command.face);
  if (!command.hasSecondLook) return;
  const ButtonFace& face = command.face;
  // For a face at y = 1 this is row 113, right below the disabled look at 85.
  drawButtonFaceLook(picture, face.x, face.y + kButtonLooks * kLookPitch, face.width, face.height,
                     kButtonBevels[kButtonLooks - 1], face.label);
}

// A yellow ring inside the face's edge with a corner tab: the press takes the
// order back.
void drawUndoMarks(BmpImage& picture) {
  constexpr int kMarkX = 468;
  constexpr uint32_t kMarkColour = 0xF8E020;
  for (int row = 0; row < kSecondLookRows; ++row) {
    const int y = 1 + kLookPitch * row;
    // Only the ring and tab are painted, so the pixels inside keep whatever colour the picture had
    // there.
    demo::frameRect(picture, kMarkX + 1, y + 1, kSide - 2, kSide - 2, 2, kMarkColour);
    demo::fillRect(picture, kMarkX + kSide - 8, y + 1, 7, 7, kMarkColour);
    demo::fillRect(picture, kMarkX + kSide - 6, y + 3, 3, 3, demo::kBlack);
  }
}

}  // namespace

void drawCommandFaces(BmpImage& picture) {
  for (const CommandFace& command : kCommandFaces) drawFace(picture, command);
  drawUndoMarks(picture);
}

}  // namespace vostrel::kit::art
