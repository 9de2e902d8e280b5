#pragma once

#include <cstdint>
#include <string>

#include "ui/control_table/control_layout.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The surrender-capture panel: at the end of a player's phase, the objectives
// the side to move has just taken that make a country surrender are shown
// one after the other, each marked and centred on the map with a sentence
// naming the objective and the country; done carries the surrenders out.

// The panel's buttons.
inline constexpr int16_t kCaptureDoneButton = 380;
inline constexpr int16_t kNextCaptureButton = 381;
inline constexpr int16_t kPreviousCaptureButton = 382;

// Lists the surrender captures of the side to move: 1 when the panel must
// open for a player to confirm them; a computer side's are carried out at
// once, and then, as when there are none, 0.
int16_t collectSurrenderCaptures();

// Opens the panel on the first listed capture; nothing opens when its
// pictures cannot be loaded.
void openCapturePanel();

// The screen's table, for layout 0, and where its controls stand in the
// 1280 x 1024 layout.
ControlRecord* capturePanelControls();
const ControlLayoutOverride* capturePanelLayout2();

// The sentence shown for the current capture; empty when there is none.
std::string captureCaptionText();

// The panel's callbacks.
void drawCaptureCaption();
int16_t captureScreenEvent(int16_t id, int16_t modifier);
int16_t captureControlState(int16_t id);

}  // namespace vostrel
