#pragma once

namespace vostrel {

// A volume percent as an attenuation in hundredths of a decibel:
// (log10(v) / log10(100)) x 10000 - 10000, truncated toward zero; -10000 for
// any v below 1. Above 100 it is positive, which the mixer plays as gain 1.
int attenuationOfPercent(int percent);

}  // namespace vostrel
