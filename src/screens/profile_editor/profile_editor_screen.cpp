/*
 * Opens the profile editor and supplies its drawing, control state and command callbacks. Opening
 * prepares the profile list, the pop-up and the count line; the first drawing then loads the
 * profile at editIndex into the fields. A pop-up choice is found by polling: each state query
 * compares the pop-up's item with the one that stands for the edited profile. Commands go on to
 * the editing functions, and all of them work on the one profileEditorState(), which outlives the
 * screen.
 */
#include "screens/profile_editor/profile_editor_screen.h"

#include "data/game_database.h"
#include "game/view/map_viewport.h"
#include "net/profiles/profile_files.h"
#include "net/profiles/profile_list.h"
#include "rules/screen_services.h"
#include "screens/profile_editor/profile_editing.h"
#include "screens/profile_editor/profile_editor_controls.h"
#include "screens/profile_editor/profile_editor_state.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kProfileEditorButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kProfileEditorDetailsScreen = 3;
constexpr int16_t kProfileEditorClearScreen = 1;
constexpr int32_t kProfileAtSignKey = 64;

int16_t profileControlUnless(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

// A profile chosen from the pop-up list is the one edited from now on.
void takeChosenProfile() {
  const ProfileEditorState& state = profileEditorState();
  // Selecting a profile and scrolling both set the selection to the shown item, so a difference
  // means that the list control has written another one.
  if (state.popup.selection == shownProfileItem()) return;
  storeEditedProfile();
  const ProfilePopup& popup = profileEditorState().popup;
  // Item 3 at offset 4 is index 3 + 4 - 1 = 6, the reverse of the sum in shownProfileItem().
  selectProfileForEdit(static_cast<int16_t>(popup.selection + popup.offset - 1));
}

}  // namespace

void openProfileEditor(int16_t /*screen*/) {
  ProfileEditorState& state = profileEditorState();
  setPopupScrollCallback(scrollProfileEditorItems, 0);
  // A list that already holds profiles is kept: it may contain some not yet saved, which listing
  // the folder again would drop.
  if (isPlayerProfileListEmpty()) listProfileFiles();
  setMapShown(0);
  refillProfileEditorItems();
  state.drawn = 0;
  GameState& game = gameState();
  game.sideOptions[kSideAxis][kOptionAlwaysVisible] = 1;
  game.sideOptions[kSideAllied][kOptionAlwaysVisible] = 1;
  if (!loadEditorPicture(kEditorButtonsPicture, kProfileEditorButtonsEntry)) return;
  // The count line has no width in the table and is measured when first drawn, so it gets its text
  // before the screen opens.
  showProfileCount();
  openScreen(profileEditorControls(), kEditorButtonsPicture, drawProfileEditor, handleProfileEditorCommand,
             queryProfileEditorControlState, kProfileEditorClearScreen);
}

void drawProfileEditor() {
  ProfileEditorState& state = profileEditorState();
  // Only the first drawing of an opening selects: doing it again would reload the fields from the
  // list and lose text not yet stored.
  if (state.drawn != 0) return;
  state.drawn = 1;
  selectProfileForEdit(state.editIndex);
}

int16_t queryProfileEditorControlState(int16_t id) {
  takeChosenProfile();
  const ProfileEditorState& state = profileEditorState();
  // A new profile needs its own test: with editIndex at -1, next becomes 0 as soon as the list
  // holds a profile, and the Next arrow would be enabled.
  const bool newProfile = state.editIndex == kNoProfile;
  switch (id) {
    case kProfileEditorNext: return profileControlUnless(newProfile || state.next == kNoProfile);
    case kProfileEditorPrevious: return profileControlUnless(newProfile || state.previous == kNoProfile);
    // The at sign is typed into the address only.
    case kProfileEditorAtSign:
      return profileControlUnless(!isTextEntryActive(&profileEditorField(kProfileEmailAddressField)));
    // With an empty list, New Profile is the command that puts the first profile into it; saving
    // becomes possible after that.
    case kProfileEditorSave: return profileControlUnless(isPlayerProfileListEmpty());
    case kProfileEditorNew:
    case kProfileEditorDelete: return profileControlUnless(isDefaultProfile(editedProfile()));
    case kProfileEditorGoBack:
    case kProfileEditorFieldId: return kControlStateNormal;
    default: return kNoStateWish;
  }
}

int16_t handleProfileEditorCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kProfileEditorNext: stepEditedProfile(true); return kAnswerHandled;
    case kProfileEditorPrevious: stepEditedProfile(false); return kAnswerHandled;
    case kProfileEditorAtSign: forwardKeyToTextEntry(kProfileAtSignKey); return kAnswerHandled;
    case kProfileEditorSave: saveEditedProfiles(); return kAnswerHandled;
    case kProfileEditorNew:
      redrawProfileEditorFields();
      newProfileEntry();
      return kAnswerHandled;
    case kProfileEditorDelete: deleteEditedProfile(); return kAnswerHandled;
    case kProfileEditorGoBack: screenServices().requestScreen(kProfileEditorDetailsScreen); return kAnswerScreenClosed;
    // Ids without a case, such as those of the title bar buttons, are left to the framework.
    default: return kAnswerFrameworkAction;
  }
}

}  // namespace vostrel
