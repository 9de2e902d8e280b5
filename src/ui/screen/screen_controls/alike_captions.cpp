/*
 * Holds one list of captions, replaced as a whole by the setter, and answers whether a caption
 * belongs to it.
 */
#include "ui/screen/screen_controls/alike_captions.h"

#include <algorithm>
#include <utility>

namespace vostrel {

namespace {

std::vector<const char*>& namedAlikeCaptions() {
  static std::vector<const char*> captions;
  return captions;
}

}  // namespace

void setAlikeStaticCaptions(std::vector<const char*> captions) { namedAlikeCaptions() = std::move(captions); }

const std::vector<const char*>& alikeCaptionsOf(const char* caption) {
  static const std::vector<const char*> none;
  const std::vector<const char*>& named = namedAlikeCaptions();
  // Compares pointers, not letters: an equal text at another address is not found.
  const bool isNamed = caption != nullptr && std::find(named.begin(), named.end(), caption) != named.end();
  return isNamed ? named : none;
}

}  // namespace vostrel
