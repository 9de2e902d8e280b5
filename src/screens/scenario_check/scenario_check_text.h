#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The scenario check's texts: bitmap font 0 in black into the overlay, with
// `secondColour` for the font's second ink. The caller holds the display lock.
struct ScenarioCheckText {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t alignment = 0;
  uint16_t secondColour = 0;
  bool shadow = false;
};

void drawScenarioCheckText(const ScenarioCheckText& text);

}  // namespace vostrel
