#pragma once

#include <vector>

namespace vostrel {

// Static texts a reader compares line by line, such as the two sides' names
// before their fields, are drawn in one font: when one of them needs the
// smaller font to end before its field, each of them takes it. They share
// one room. The page that shows them names them when it builds its controls;
// they stay named until a page names others.

void setAlikeStaticCaptions(std::vector<const char*> captions);
// Empty when the caption is not one of them; else all of them.
const std::vector<const char*>& alikeCaptionsOf(const char* caption);

}  // namespace vostrel
