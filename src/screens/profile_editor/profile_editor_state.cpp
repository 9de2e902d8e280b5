/*
 * Holds the editor's single state and converts between a profile's strings and the fixed buffers
 * the controls edit. Loading keeps the whole profile beside its five texts, and editedProfile()
 * lays the buffers over that kept profile, so that values without a field, such as the flags, are
 * carried along.
 */
#include "screens/profile_editor/profile_editor_state.h"

#include <cstdio>
#include <string>

namespace vostrel {

namespace {

// Must keep the order of ProfileField, since both loops pair a string with its buffer by index.
constexpr std::array<std::string PlayerProfile::*, kProfileFieldCount> kProfileFieldTexts = {
    &PlayerProfile::fileName, &PlayerProfile::properName, &PlayerProfile::emailAddress,
    &PlayerProfile::info,     &PlayerProfile::location,
};

}  // namespace

ProfileEditorState& profileEditorState() {
  static ProfileEditorState state;
  return state;
}

// Assigns in place, so the addresses held by the control table stay valid.
void resetProfileEditorState() { profileEditorState() = ProfileEditorState{}; }

PlayerProfile editedProfile() {
  const ProfileEditorState& state = profileEditorState();
  PlayerProfile profile = state.edited;
  for (size_t field = 0; field < kProfileFieldTexts.size(); ++field) {
    profile.*kProfileFieldTexts[field] = state.fields[field].data();
  }
  return profile;
}

void loadEditedProfile(const PlayerProfile& profile) {
  ProfileEditorState& state = profileEditorState();
  state.edited = profile;
  for (size_t field = 0; field < kProfileFieldTexts.size(); ++field) {
    ProfileFieldText& text = state.fields[field];
    std::snprintf(text.data(), text.size(), "%s", (profile.*kProfileFieldTexts[field]).c_str());
  }
}

uint8_t shownProfileItem() {
  const ProfileEditorState& state = profileEditorState();
  // Index 30 at offset 10 is item 21; index 40 would be item 31, past the 26 items, and gives 0.
  const int item = state.editIndex - state.popup.offset + 1;
  if (state.editIndex == kNoProfile || item < 1 || item > static_cast<int>(kProfilePopupItemCount)) return 0;
  return static_cast<uint8_t>(item);
}

}  // namespace vostrel
