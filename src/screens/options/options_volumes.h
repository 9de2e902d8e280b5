#pragma once

#include <cstdint>

namespace vostrel {

// What the options screen's two volume fields start from: the music volume
// setting, and the effects' master volume, or its setting while no sound
// device plays (the manager then has no volume to tell).
uint8_t optionsMusicVolumeSetting();
uint8_t optionsSoundVolumeSetting();

// Applies a volume field that differs from the volume last applied: the
// music player's or the effects' master volume and its setting; a new sound
// volume is heard at once through the test sound. The first call of the run
// only takes the fields as applied.
void applyChangedOptionsVolumes();

// The test sound, once, at full play volume and centred.
void playOptionsTestSound();

}  // namespace vostrel
