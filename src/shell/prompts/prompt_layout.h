#pragma once

#include <cstdint>

#include "shell/prompts/prompt.h"

namespace vostrel {

// Where the prompt's parts lie and which pictures it draws with.

inline constexpr int32_t kPromptBackgroundPicture = 21;
// Keeps the work picture's pixels under the open prompt.
inline constexpr int32_t kPromptSaveAreaPicture = 22;
// Column 852 of the button frame picture holds the prompt buttons' looks.
inline constexpr int32_t kPromptButtonFramePicture = 14;
inline constexpr int32_t kExitSplashPicture = 43;

inline constexpr int32_t kPromptFont = 4;
// The larger font a line takes when it fits the field.
inline constexpr int32_t kPromptLargeFont = 2;
// Every line is centred on this distance from the prompt's left edge.
inline constexpr int32_t kPromptTextCentre = 309;

inline constexpr int32_t kPromptButtonWidth = 166;
inline constexpr int32_t kPromptButtonHeight = 44;
inline constexpr int32_t kPromptButtonTop = 220;
inline constexpr int32_t kPromptButtonLeft[kPromptButtonCount] = {86, 366};

struct PromptPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The top-left corner that centres the prompt on a screen of that size.
constexpr PromptPoint promptOrigin(int32_t screenWidth, int32_t screenHeight) {
  return {(screenWidth - kPromptWidth) / 2, (screenHeight - kPromptHeight) / 2};
}

// The button's top-left corner relative to the prompt.
constexpr PromptPoint promptButtonOffset(int button) { return {kPromptButtonLeft[button], kPromptButtonTop}; }

}  // namespace vostrel
