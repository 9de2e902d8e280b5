#pragma once

#include <cstdint>
#include <string>

#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

// The help pop-up of a control (kind 2): its picture doubled and dimmed in
// the middle, and its help text under it (in the middle without a picture).
struct ControlHelpLayout {
  bool found = false;         // a visible control stands at the anchor
  bool showsPicture = false;  // the help table asks for the control's picture
  int32_t picture = 0;        // the control's picture sheet and cell
  int32_t cellX = 0;
  int32_t cellY = 0;
  int32_t width = 0;  // the cell's size; drawn twice as large
  int32_t height = 0;
  int32_t x = 0;  // the doubled picture's corner in picture 22
  int32_t y = 0;
  std::string text;
};

ControlHelpLayout controlHelpLayout(const InfoPopupState& state);
// What is drawn with the doubled picture: the backdrop dimming it and the text.
InfoPage controlHelpPage(const ControlHelpLayout& help);
void drawControlHelpPopup();

}  // namespace vostrel
