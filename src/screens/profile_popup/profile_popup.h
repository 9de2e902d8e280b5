#pragma once

#include <array>
#include <cstdint>

#include "net/profiles/player_profile.h"
#include "net/profiles/profile_list.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// A pop-up list of the player profiles as the e-mail set-up screens offer
// it: 26 File Names from a scroll offset on, the list control's chosen item
// (1-based, 0 none) and the choice the screen took up last.
struct ProfilePopup {
  uint8_t offset = 0;
  uint8_t selection = 0;
  uint8_t seenLast = 0;
  ProfilePopupItems texts;
  std::array<PopupMenuItem, kProfilePopupItemCount + 1> items{};
};

// Fills the items from the profile list at the pop-up's offset.
void refillProfilePopup(ProfilePopup& popup);

// What the list control's item has become since the screen last looked.
struct ProfilePopupChoice {
  bool changed = false;
  // The profile chosen; none for item 0 or an item past the list.
  const PlayerProfile* profile = nullptr;
};
ProfilePopupChoice takeProfilePopupChoice(ProfilePopup& popup);

// The wheel over an open pop-up, only while the list holds more profiles than
// it shows: moves the offset one profile down or up and refills the items.
// True when it moved.
bool scrollProfilePopup(ProfilePopup& popup, bool down);

}  // namespace vostrel
