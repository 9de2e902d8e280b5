#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

// The two bidding screens show the sides' game options in the columns and
// rows of the game-start screen: Allied at the left, Axis beside it, the
// player kind, areas and unknown units above, the bid's options below.

inline constexpr int32_t kBidAlliedLabelX = 97;
inline constexpr int32_t kBidAxisLabelX = 424;
// Above the player kinds, and above the replacements that start the options
// a bid changes.
inline constexpr int32_t kBidUpperLabelY = 169;
inline constexpr int32_t kBidLowerLabelY = 394;

// The option button `id` where the game-start screen has it.
ControlRecord bidOptionControl(int16_t id);

// Loads the buttons picture both screens take their faces from; false when
// it cannot be loaded.
bool loadBidScreenButtons();
// Lays the table out for the current display and opens it on a cleared work
// picture.
void openBidScreenTable(ControlRecord* controls, ScreenDrawCallback draw, ScreenEventCallback event,
                        ScreenStateCallback state);

// A column heading on the work picture, in the game-start screen's colours
// and moved with a centred screen; nothing without graphics.
void drawBidColumnLabel(const char* text, int32_t x, int32_t y);

}  // namespace vostrel
