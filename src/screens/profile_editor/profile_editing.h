#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// What the profile editor does to its buffer and to the profile list.

// Edits the profile at `index`; with an empty list, an index outside it or
// none, a new profile. A text entry in progress goes on in the new texts.
void selectProfileForEdit(int16_t index);
// Puts the buffer back into the list: over the profile it was taken from, or
// at the end for a new one that is no longer a new profile's defaults, which
// is then the one edited.
void storeEditedProfile();
// Adds or stores the buffer, sorts the list and starts a new profile.
void newProfileEntry();
// Deletes the edited profile's file, lists the folder again (profiles not
// yet saved are dropped) and starts a new profile.
void deleteEditedProfile();
// Stores the buffer and writes every profile of the list.
void saveEditedProfiles();
// Goes to the next or previous profile, or the other way when there is none.
void stepEditedProfile(bool forward);

void refillProfileEditorItems();
// The count line under the pop-up list.
void showProfileCount();
// The pop-up list's wheel, with 26 profiles or more: non-zero when it moved.
int16_t scrollProfileEditorItems(int16_t down, PopupMenuItem* items);

}  // namespace vostrel
