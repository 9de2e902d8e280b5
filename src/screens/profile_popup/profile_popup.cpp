/*
 * Shows a window of the profile list in a pop-up, starting at its offset, and turns the 1-based
 * item chosen there back into a profile.
 */
#include "screens/profile_popup/profile_popup.h"

#include <cstddef>

namespace vostrel {

// The menu ends after the last profile, so that it offers no empty rows.
void refillProfilePopup(ProfilePopup& popup) {
  fillProfilePopupItems(popup.texts, popup.offset);
  // With 10 profiles and offset 4, six items are texts and the other twenty are end marks; an
  // offset past the list leaves end marks only.
  const int shown = playerProfileCount() - popup.offset;
  for (size_t item = 0; item < kProfilePopupItemCount; ++item) {
    const int16_t type = static_cast<int>(item) < shown ? kPopupText : kPopupListEnd;
    popup.items[item] = {.type = type, .id = static_cast<int16_t>(item + 1), .text = popup.texts[item].c_str()};
  }
  popup.items[kProfilePopupItemCount] = PopupMenuItem{};
}

ProfilePopupChoice takeProfilePopupChoice(ProfilePopup& popup) {
  if (popup.selection == popup.seenLast) return {};
  popup.seenLast = popup.selection;
  ProfilePopupChoice choice{.changed = true};
  const int index = popup.offset + popup.selection - 1;
  if (popup.selection != 0 && index < playerProfileCount()) {
    // Points into the profile list itself, so it holds only until profiles are added, removed or
    // sorted.
    choice.profile = &playerProfiles()[static_cast<size_t>(index)];
  }
  return choice;
}

bool scrollProfilePopup(ProfilePopup& popup, bool down) {
  const int count = playerProfileCount();
  if (count < static_cast<int>(kProfilePopupItemCount)) return false;
  // With 30 profiles the offset stops at 4, where the last item shows the last profile.
  if (down && popup.offset + static_cast<int>(kProfilePopupItemCount) < count) {
    ++popup.offset;
  } else if (!down && popup.offset > 0) {
    --popup.offset;
  } else {
    return false;
  }
  refillProfilePopup(popup);
  return true;
}

}  // namespace vostrel
