#pragma once

#include <array>
#include <cstdint>

#include "net/profiles/player_profile.h"
#include "screens/profile_popup/profile_popup.h"

namespace vostrel {

// The five texts of a profile as the editor's fields show them.
enum ProfileField : int16_t {
  kProfileFileNameField,
  kProfileProperNameField,
  kProfileEmailAddressField,
  kProfileInfoField,
  kProfileLocationField,
  kProfileFieldCount,
};

// The longest text a field takes.
inline constexpr int16_t kProfileFieldLength = 35;
using ProfileFieldText = std::array<char, kProfileFieldLength + 1>;

inline constexpr int16_t kNoProfile = -1;

// What the profile editor keeps between openings.
struct ProfileEditorState {
  // The profile being edited: its texts are those of `fields` while it is.
  PlayerProfile edited = newPlayerProfile();
  std::array<ProfileFieldText, kProfileFieldCount> fields{};
  int16_t editIndex = kNoProfile;  // its place in the list; none for a new one
  int16_t previous = kNoProfile;
  int16_t next = kNoProfile;
  ProfilePopup popup;
  std::array<char, 40> countLine{};
  int16_t drawn = 0;
};

ProfileEditorState& profileEditorState();
// As at program start: for tests.
void resetProfileEditorState();

// The profile the buffer holds, with the fields' texts.
PlayerProfile editedProfile();
// Puts the profile into the buffer; the fields take its texts, cut to their length.
void loadEditedProfile(const PlayerProfile& profile);
// The item the pop-up shows for the edited profile: 0 when it is new or
// scrolled out of the items.
uint8_t shownProfileItem();

}  // namespace vostrel
