#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The two pages' control tables and the ids their screen answers for.
inline constexpr int16_t kOptionsBackButton = 163;
inline constexpr int16_t kOptionsMusicButton = 164;
inline constexpr int16_t kOptionsSoundButton = 165;
inline constexpr int16_t kOptionsResolutionButton = 347;
inline constexpr int16_t kOptionsGeographicalNamesButton = 362;
inline constexpr int16_t kOptionsFieldId = -100;

// The table of page 0 (options) or 1 (credits), its fields bound to the
// current settings.
ControlRecord* optionsPageControls(int16_t page);
// The music and sound buttons name the state they are in.
void showOptionsMusicCaption(bool musicOn);
void showOptionsSoundCaption(bool soundOn);
// Without a sound device both buttons say so (and stay disabled).
void showOptionsSoundUnavailable();

}  // namespace vostrel
