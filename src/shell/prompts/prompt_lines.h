#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/prompts/prompt.h"

namespace vostrel {

// One centred line of a prompt: its distance from the prompt's top and
// whether it takes the grey shadow of a title (else the olive one).
struct PromptLine {
  int16_t offset = 0;
  std::string text;
  bool greyShadow = false;
  bool operator==(const PromptLine&) const = default;
};

// What the side to move has left undone, as the end-turn and refit-all
// prompts report it.
struct UndoneWork {
  bool interdictionUnplaced = false;
  bool bombardmentUnplaced = false;
  int16_t unitsWithoutOmaOrders = 0;
  int16_t unitsToRefit = 0;
  int16_t unitsToEntrench = 0;
  bool entrenchAllOn = false;
};

// Asks the panels and the rules, changing nothing.
UndoneWork countUndoneWork();

// The lines of the prompt the state describes: `text` is the exit prompt's
// error text (empty for none), `work` feeds the end-turn and refit-all
// prompts. The e-mail file error's title and cause come from the e-mail games.
std::vector<PromptLine> promptLines(const PromptState& state, std::string_view text, const UndoneWork& work);

class GraphicsSystem;

// The font a line is drawn in: the kit's larger bold font, which reads at a
// glance, where the line fits the prompt's field; else the prompt's own
// smaller font, so that no word of a long line is lost.
int32_t promptLineFont(GraphicsSystem& graphics, const std::string& text);
// The larger font where the text fits `room` pixels in it, else the smaller.
int32_t promptFontWithin(GraphicsSystem& graphics, const std::string& text, int32_t room);

// Draws the lines into the work picture of a prompt whose corner is (x, y);
// the caller holds the display lock.
void drawPromptLines(const std::vector<PromptLine>& lines, int32_t x, int32_t y);

}  // namespace vostrel
