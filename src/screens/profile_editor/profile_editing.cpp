#include "screens/profile_editor/profile_editing.h"

#include <cstdio>
#include <vector>

#include "net/email_address.h"
#include "net/profiles/profile_files.h"
#include "net/profiles/profile_list.h"
#include "screens/profile_editor/profile_editor_controls.h"
#include "screens/profile_editor/profile_editor_state.h"
#include "shell/prompts/prompt.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

// Marks, for a moment, the profile just added, so that it is found again
// after its place in the list may have changed.
constexpr int16_t kProfileJustAdded = 0x0001;

int16_t profileCount() { return static_cast<int16_t>(playerProfileCount()); }

bool isInProfileList(int16_t index) { return index >= 0 && index < profileCount(); }

int16_t profileOrNone(int16_t index) { return isInProfileList(index) ? index : kNoProfile; }

// The typed text goes into the buffer without ending the entry.
void commitProfileEntry() {
  if (isProfileEditorField(getTextEntryControl())) commitTextEntry();
}

void clearJustAddedMarks() {
  for (PlayerProfile& profile : playerProfiles()) profile.flags &= ~kProfileJustAdded;
}

}  // namespace

void selectProfileForEdit(int16_t index) {
  ProfileEditorState& state = profileEditorState();
  ControlRecord* entry = getTextEntryControl();
  if (!isProfileEditorField(entry)) entry = nullptr;
  if (entry != nullptr) endTextEntry();
  if (isInProfileList(index)) {
    loadEditedProfile(playerProfiles()[static_cast<size_t>(index)]);
    state.editIndex = index;
  } else {
    loadEditedProfile(newPlayerProfile());
    state.editIndex = kNoProfile;
  }
  state.popup.selection = shownProfileItem();
  redrawProfileEditorFields();
  if (entry != nullptr) beginTextEntry(*entry);
  showProfileCount();
  state.previous = profileOrNone(static_cast<int16_t>(state.editIndex - 1));
  state.next = profileOrNone(static_cast<int16_t>(state.editIndex + 1));
}

void storeEditedProfile() {
  ProfileEditorState& state = profileEditorState();
  commitProfileEntry();
  clearJustAddedMarks();
  std::vector<PlayerProfile>& profiles = playerProfiles();
  if (isInProfileList(state.editIndex)) {
    profiles[static_cast<size_t>(state.editIndex)] = editedProfile();
    return;
  }
  PlayerProfile added = editedProfile();
  if (isDefaultProfile(added)) return;
  added.flags |= kProfileJustAdded;
  profiles.push_back(added);
  for (size_t index = 0; index < profiles.size(); ++index) {
    if ((profiles[index].flags & kProfileJustAdded) == 0) continue;
    profiles[index].flags &= ~kProfileJustAdded;
    selectProfileForEdit(static_cast<int16_t>(index));
    return;
  }
}

void newProfileEntry() {
  const ProfileEditorState& state = profileEditorState();
  if (isInProfileList(state.editIndex)) {
    storeEditedProfile();
  } else {
    commitProfileEntry();
    playerProfiles().push_back(editedProfile());
  }
  sortProfiles();
  selectProfileForEdit(kNoProfile);
  refillProfileEditorItems();
}

void deleteEditedProfile() {
  const ProfileEditorState& state = profileEditorState();
  // The deleted profile is gone from the list: nothing is stored back.
  if (isInProfileList(state.editIndex)) deleteProfileFile(state.editIndex);
  selectProfileForEdit(kNoProfile);
  refillProfileEditorItems();
}

void saveEditedProfiles() {
  if (isPlayerProfileListEmpty()) return;
  // A profile's address fills a player's address on the set-up screens, so
  // it must be a plain address; the untouched new profile is never stored.
  commitProfileEntry();
  const PlayerProfile edited = editedProfile();
  if (!isDefaultProfile(edited) && !isPlainOrNoEmailAddress(edited.emailAddress)) {
    showMessagePrompt("Profile Not Saved", plainEmailAddressRefusal(edited.emailAddress));
    return;
  }
  storeEditedProfile();
  saveProfileFiles();
  showProfileCount();
}

void stepEditedProfile(bool forward) {
  const ProfileEditorState& state = profileEditorState();
  const int16_t wanted = forward ? state.next : state.previous;
  const int16_t other = forward ? state.previous : state.next;
  const int16_t target = wanted != kNoProfile ? wanted : other;
  if (target == kNoProfile) return;
  storeEditedProfile();
  selectProfileForEdit(target);
}

void refillProfileEditorItems() { refillProfilePopup(profileEditorState().popup); }

void showProfileCount() {
  ProfileEditorState& state = profileEditorState();
  std::array<char, 40>& line = state.countLine;
  if (isPlayerProfileListEmpty()) {
    std::snprintf(line.data(), line.size(), "No Profiles Defined");
  } else if (state.editIndex == kNoProfile) {
    std::snprintf(line.data(), line.size(), "Total Profiles %d", playerProfileCount());
  } else {
    std::snprintf(line.data(), line.size(), "Editing Profile %d of %d", state.editIndex + 1, playerProfileCount());
  }
  markStatusTextsDirty();
}

int16_t scrollProfileEditorItems(int16_t down, PopupMenuItem* items) {
  ProfileEditorState& state = profileEditorState();
  if (items != state.popup.items.data() || !scrollProfilePopup(state.popup, down != 0)) return 0;
  // The chosen item keeps to the profile being edited, so that scrolling
  // alone never changes which one that is.
  state.popup.selection = shownProfileItem();
  return 1;
}

}  // namespace vostrel
