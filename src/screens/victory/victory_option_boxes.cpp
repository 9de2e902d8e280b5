/*
 * Lists the option boxes to show and paints them one after another. victoryOptionBoxes walks a
 * fixed table whose rows hold up to three boxes, and drops the empty cells and those that need an
 * e-mail game. drawVictoryOptionBoxes builds each box in one shared strip of the button frames
 * picture and copies the result to the work picture. Texts and values come from the option
 * buttons, so copyGameOptionsToOptionButtons has to run first for the boxes to show the options in
 * force.
 */
#include "screens/victory/victory_option_boxes.h"

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/front_end_services.h"
#include "ui/controls/option_buttons.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kVictoryAlliedColumnX = 22;
constexpr int32_t kVictoryAxisColumnX = 356;
constexpr int32_t kVictoryThirdColumnX = 690;
constexpr int16_t kVictoryInternetPlayOption = 395;
constexpr int16_t kVictorySecurityOption = 396;

// The box is composed where the option buttons are, in the frames picture:
// its unlit column, the composition row at its top, the see-through box
// four rows of 45 pixels below the overlay frame.
constexpr int32_t kVictoryBoxWidth = 311;
constexpr int32_t kVictoryBoxHeight = 44;
constexpr int32_t kVictoryBoxColumn = 228;
constexpr int32_t kVictoryBoxCompositionY = 1;
constexpr int32_t kVictoryBoxOverlayY = 181;
constexpr int32_t kVictoryBoxFaceY = 226;
constexpr int32_t kVictoryBoxBlendLevel = 10;
// The text's place is relative to the box's corner: in the frames picture it lands at 228 + 37 =
// 265 across and 1 + 16 = 17 down.
constexpr int32_t kVictoryBoxTextX = 37;
constexpr int32_t kVictoryBoxTextY = 16;
constexpr int32_t kVictoryBoxFont = 0;

struct VictoryOptionRow {
  int32_t y;
  int16_t allied;  // 0: no box in this column
  int16_t axis;
  int16_t third;
  bool redWhenSet;
};

// Rows stand at least 50 pixels apart, which leaves room for the 44-pixel boxes. The ids are those
// the option buttons use, since getOptionButtonText is asked with them.
constexpr VictoryOptionRow kVictoryOptionRows[] = {
    {184, 115, 123, 0, false},
    {234, 116, 124, 0, false},
    {284, 120, 128, 0, false},
    {344, 0, 0, 147, false},
    {394, 118, 126, 0, true},
    {444, 119, 127, 0, true},
    {494, 121, 129, kVictoryInternetPlayOption, true},
    {544, 122, 130, kVictorySecurityOption, true},
};

// Outside e-mail play the row at 494 keeps boxes 121 and 129 and loses only its third box, 395.
bool victoryBoxShown(int16_t id) {
  if (id == 0) return false;
  if (id == kVictoryInternetPlayOption || id == kVictorySecurityOption) return isPlayedByEmail();
  return true;
}

}  // namespace

std::vector<VictoryOptionBox> victoryOptionBoxes() {
  std::vector<VictoryOptionBox> boxes;
  for (const VictoryOptionRow& row : kVictoryOptionRows) {
    if (victoryBoxShown(row.allied)) boxes.push_back({row.allied, kVictoryAlliedColumnX, row.y, row.redWhenSet});
    if (victoryBoxShown(row.axis)) boxes.push_back({row.axis, kVictoryAxisColumnX, row.y, row.redWhenSet});
    // The internet play and security words are no side's advantage.
    if (victoryBoxShown(row.third)) boxes.push_back({row.third, kVictoryThirdColumnX, row.y, false});
  }
  return boxes;
}

// Overwrites the game-start choices; their former values are not kept here.
void copyGameOptionsToOptionButtons() { frontEnd().gameStartChoices() = gameState().sideOptions; }

void drawVictoryOptionBoxes(int32_t offsetX, int32_t offsetY) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const UiColourTable& colours = uiColours();
  for (const VictoryOptionBox& box : victoryOptionBoxes()) {
    const int32_t x = box.x + offsetX;
    const int32_t y = box.y + offsetY;
    // Starts at 0 so that a box whose value is not filled in counts as unset and stays grey.
    int16_t value = 0;
    const char* text = getOptionButtonText(box.id, &value);
    // With value 1, box 118 shows in light red while box 115 stays grey, because its row does not
    // ask for red.
    const UiColour& colour = box.redWhenSet && value != 0 ? colours.colourLightRed : colours.colourGrey;
    // The background under the box's final place goes into the strip first. It covers what the
    // previous box left there and gives the blend the right pixels to show through.
    graphics->qvgsBlit(kScreenBackgroundPicture, x, y, kVictoryBoxWidth, kVictoryBoxHeight, kButtonFramePicture,
                       kVictoryBoxColumn, kVictoryBoxCompositionY);
    graphics->qvgsBlendBlit(kButtonFramePicture, kVictoryBoxColumn, kVictoryBoxFaceY, kVictoryBoxWidth,
                            kVictoryBoxHeight, kButtonFramePicture, kVictoryBoxColumn, kVictoryBoxCompositionY, 1,
                            kVictoryBoxBlendLevel);
    // The frame goes on after the blend, and the text after the frame, so neither is dimmed by the
    // see-through face.
    graphics->qvgsTrans(kButtonFramePicture, kVictoryBoxColumn, kVictoryBoxOverlayY, kVictoryBoxWidth,
                        kVictoryBoxHeight, kButtonFramePicture, kVictoryBoxColumn, kVictoryBoxCompositionY);
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kButtonFramePicture, text, kVictoryBoxColumn + kVictoryBoxTextX,
                                 kVictoryBoxCompositionY + kVictoryBoxTextY, colour.packed,
                                 colours.colourBlack.packed, kVictoryBoxFont, true, kBitmapAlignLeft, kNoBackground);
    // The finished box must leave the strip within this pass, as the next box is composed in the
    // same place.
    graphics->qvgsBlit(kButtonFramePicture, kVictoryBoxColumn, kVictoryBoxCompositionY, kVictoryBoxWidth,
                       kVictoryBoxHeight, kScreenWorkPicture, x, y);
  }
}

}  // namespace vostrel
