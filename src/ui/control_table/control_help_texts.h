#pragma once

#include <cstdint>

namespace vostrel {

// What the information pop-up shows beside a control.
inline constexpr int16_t kHelpShowsButton = 0;  // the control's picture beside the text
inline constexpr int16_t kHelpTextOnly = 1;     // an area: the text alone

// The help text of a control, valid until the next call, with how it is
// shown in `kind`. Null when the control has none (kind is then text only).
// The six side-bar buttons of the main screen give their current tooltip.
const char* getControlHelpText(int16_t id, int16_t& kind);

}  // namespace vostrel
