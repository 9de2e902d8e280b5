/*
 * Keeps the editor's title in one string between calls, empty until it is first set.
 */
#include "game/panels/top_bar/top_bar_text.h"

namespace vostrel {

namespace {

std::string& title() {
  static std::string text;
  return text;
}

}  // namespace

const std::string& topBarTitle() { return title(); }

void setTopBarText(const std::string& text) { title() = text; }

}  // namespace vostrel
