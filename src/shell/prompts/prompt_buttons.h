#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/system/graphics_system.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

enum class PromptButtonLook { normal, hovered, pressed };

// "Yes" and "No", or the captions set with the reason for the e-mail start
// and areas-of-operation prompts.
std::string_view promptButtonCaption(const PromptState& state, int16_t button);
// The font a caption is drawn in: the prompt lines' larger font where the
// caption fits the button inside its frame, else the smaller.
int32_t promptButtonFont(GraphicsSystem& graphics, const std::string& caption);
// A first button without a caption is neither drawn nor clickable.
bool isPromptButtonShown(const PromptState& state, int16_t button);
// Whether the screen point lies on the button, its edges included.
bool promptButtonHolds(const PromptState& state, int16_t button, int32_t x, int32_t y);

// Draws the button in the look the state gives it: pressed while its pressed
// flag is set, hovered while the pointer is on it, else normal. With redraw
// it takes the display lock and invalidates the button; without, the caller
// holds the lock and invalidates.
void drawPromptButton(int16_t button, bool redraw);
void drawPromptButtonAs(int16_t button, PromptButtonLook look, bool redraw);

}  // namespace vostrel
