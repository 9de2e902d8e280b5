/*
 * Draws a prompt's two buttons and tells whether a screen point lies on one of them. A look is
 * composed with its caption on row 0 of the button column, and only the finished row goes onto the
 * work picture. Both buttons share that row, so each must reach the work picture before the next
 * is composed. Captions, visibility and corners are worked out from PromptState at each call,
 * which keeps drawing and hit testing in agreement.
 */
#include "shell/prompts/prompt_buttons.h"

#include <optional>
#include <string>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/prompts/prompt_lines.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The looks are stacked 45 apart in one column of the frame picture; row 0
// is where a look is composed before it goes onto the screen.
constexpr int32_t kFrameColumn = 852;
constexpr int32_t kFirstFrameRow = 1;
constexpr int32_t kFrameRowSpacing = 45;
constexpr int32_t kHoveredRow = 1;
constexpr int32_t kPressedRow = 2;
constexpr int32_t kOverlayRow = 4;
constexpr int32_t kNormalRow = 5;
constexpr int32_t kNormalBlendLevel = 10;
constexpr int32_t kCaptionDx = 37;
constexpr int32_t kCaptionX = kFrameColumn + kCaptionDx;
constexpr int32_t kCaptionY = 16;
// A caption keeps clear of the frame's right rim.
constexpr int32_t kCaptionRoom = kPromptButtonWidth - kCaptionDx - 8;

// Row 0 starts at 1 and row 5 at 1 + 45 * 5 = 226; a look is 44 high, so one line stays free
// before the next.
constexpr int32_t frameRowY(int32_t row) { return kFirstFrameRow + kFrameRowSpacing * row; }

// The message prompt belongs here too: its first caption is empty, which leaves "Ok" as its only
// button.
bool isDialogWithOwnCaptions(const PromptState& state) {
  return state.dialog == kPromptEmailStart || state.dialog == kPromptAreasOfOperation ||
         state.dialog == kPromptMessage;
}

PromptPoint buttonCorner(const PromptState& state, int16_t button) {
  const PromptPoint offset = promptButtonOffset(button);
  return {state.x + offset.x, state.y + offset.y};
}

// Copies `row` of the button column onto the composition row.
void copyFrameRow(GraphicsSystem& graphics, int32_t row) {
  graphics.qvgsBlit(kPromptButtonFramePicture, kFrameColumn, frameRowY(row), kPromptButtonWidth, kPromptButtonHeight,
                    kPromptButtonFramePicture, kFrameColumn, kFirstFrameRow);
}

// The normal look shows the prompt's own background through the frame.
void composeNormalLook(GraphicsSystem& graphics, int16_t button) {
  const PromptPoint offset = promptButtonOffset(button);
  // The background goes down first because it fills the whole row; copied later, it would wipe out
  // the blended frame and the overlay.
  graphics.qvgsBlit(kPromptBackgroundPicture, offset.x, offset.y, kPromptButtonWidth, kPromptButtonHeight,
                    kPromptButtonFramePicture, kFrameColumn, kFirstFrameRow);
  graphics.qvgsBlendBlit(kPromptButtonFramePicture, kFrameColumn, frameRowY(kNormalRow), kPromptButtonWidth,
                         kPromptButtonHeight, kPromptButtonFramePicture, kFrameColumn, kFirstFrameRow, 1,
                         kNormalBlendLevel);
  graphics.qvgsTrans(kPromptButtonFramePicture, kFrameColumn, frameRowY(kOverlayRow), kPromptButtonWidth,
                     kPromptButtonHeight, kPromptButtonFramePicture, kFrameColumn, kFirstFrameRow);
}

// Composes the look with its caption and returns the caption's colour.
uint16_t composeLook(GraphicsSystem& graphics, int16_t button, PromptButtonLook look) {
  const UiColourTable& colours = uiColours();
  switch (look) {
    case PromptButtonLook::pressed: copyFrameRow(graphics, kPressedRow); return colours.colourGreen.packed;
    case PromptButtonLook::hovered: copyFrameRow(graphics, kHoveredRow); return colours.colourMidGreen.packed;
    case PromptButtonLook::normal: break;
  }
  composeNormalLook(graphics, button);
  return colours.colourOlive.packed;
}

PromptButtonLook lookOf(const PromptState& state, int16_t button) {
  // Tested before the hover, because a button held down under the pointer is hovered as well.
  if (state.pressedFlag[static_cast<size_t>(button)] != 0) return PromptButtonLook::pressed;
  if (state.hovered == button) return PromptButtonLook::hovered;
  return PromptButtonLook::normal;
}

bool isButton(int16_t button) { return button >= 0 && button < kPromptButtonCount; }

}  // namespace

int32_t promptButtonFont(GraphicsSystem& graphics, const std::string& caption) {
  return promptFontWithin(graphics, caption, kCaptionRoom);
}

std::string_view promptButtonCaption(const PromptState& state, int16_t button) {
  if (isDialogWithOwnCaptions(state)) return state.captions[static_cast<size_t>(button)];
  return button == 0 ? "Yes" : "No";
}

bool isPromptButtonShown(const PromptState& state, int16_t button) {
  // The range check must come first, since the caption lookup indexes a two-element array. Button
  // 1 is shown even when its caption is empty.
  return isButton(button) && (button != 0 || !promptButtonCaption(state, button).empty());
}

bool promptButtonHolds(const PromptState& state, int16_t button, int32_t x, int32_t y) {
  if (!isPromptButtonShown(state, button)) return false;
  const PromptPoint corner = buttonCorner(state, button);
  // On a 1024 x 768 screen the prompt stands at (202, 235), so button 0 takes x from 288 to 454
  // and y from 455 to 499. Button 1 starts at x 568, so no point lies on both.
  return x >= corner.x && x <= corner.x + kPromptButtonWidth && y >= corner.y && y <= corner.y + kPromptButtonHeight;
}

void drawPromptButton(int16_t button, bool redraw) {
  if (isButton(button)) drawPromptButtonAs(button, lookOf(promptState(), button), redraw);
}

void drawPromptButtonAs(int16_t button, PromptButtonLook look, bool redraw) {
  const PromptState& state = promptState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || !isPromptButtonShown(state, button)) return;
  std::optional<DisplayLock> lock;
  // The optional lets the lock last to the end of the function when it is taken. openPrompt passes
  // false, as it already holds one around both buttons.
  if (redraw) lock.emplace(graphics);
  // Composing overwrites the whole row, so it has to come before the caption is drawn there.
  const uint16_t textColour = composeLook(*graphics, button, look);
  const std::string caption(promptButtonCaption(state, button));
  graphics->qvgsDrawBitmapText(kBitmapFontPicture, kPromptButtonFramePicture, caption.c_str(), kCaptionX, kCaptionY,
                               textColour, uiColours().colourBlack.packed, promptButtonFont(*graphics, caption), true, kBitmapAlignLeft,
                               kNoBackground);
  const PromptPoint corner = buttonCorner(state, button);
  graphics->qvgsTrans(kPromptButtonFramePicture, kFrameColumn, kFirstFrameRow, kPromptButtonWidth, kPromptButtonHeight,
                      kScreenWorkPicture, corner.x, corner.y);
  if (redraw) graphics->qvgsInvalidateRect(corner.x, corner.y, kPromptButtonWidth, kPromptButtonHeight);
}

}  // namespace vostrel
