/*
 * Builds the profile editor's control table on first use and hands out its records by position.
 * The records hold addresses inside the one profileEditorState(), so the pop-up choice, the count
 * line and the field texts are shared with the editing code without copying. The first record's
 * kind tells whether the table is built, and the accessors all go through profileEditorControls(),
 * so none meets an empty table. The order of the records matters, because the pop-up list and the
 * fields are found by fixed index.
 */
#include "screens/profile_editor/profile_editor_controls.h"

#include <array>

#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The arrows and the at-sign key take their faces from the buttons picture.
constexpr int16_t kProfileArrowWidth = 47;
constexpr int16_t kProfileArrowHeight = 28;
constexpr int16_t kProfileArrowsY = 400;
constexpr int16_t kProfilePreviousCellX = 118;
constexpr int16_t kProfileNextCellX = 166;
constexpr int16_t kProfileArrowCellY = 117;
constexpr int16_t kProfileAtSignCellX = 1;
constexpr int16_t kProfileAtSignCellY = 179;
constexpr int16_t kProfileFieldsX = 200;

// The captions are writable arrays because the records take a plain char*, to which a string
// literal does not convert.
char profileChooseLabel[] = "Get Profile Name";
char profileFileNameLabel[] = "File Name";
char profileProperNameLabel[] = "Proper Name";
char profileEmailAddressLabel[] = "Email Address";
char profileInfoLabel[] = "Profile Info";
char profileLocationLabel[] = "Profile Location";
char profileDeleteCaption[] = "Delete Profile";
char profileNewCaption[] = "New Profile";
char profileSaveCaption[] = "Save Profile";
char profileGoBackCaption[] = "Go Back";

// Where each field stands, in the order of ProfileField.
constexpr std::array<int16_t, kProfileFieldCount> kProfileFieldRows = {160, 200, 240, 300, 340};
constexpr std::array<char*, kProfileFieldCount> kProfileFieldLabels = {
    profileFileNameLabel, profileProperNameLabel, profileEmailAddressLabel, profileInfoLabel, profileLocationLabel,
};

// A width of 0 lets the first drawing measure the text or field.
constexpr ControlRecord profileLabel(int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kProfileEditorFieldId, .x = 10, .y = y, .caption = text};
}

constexpr ControlRecord profileArrow(int16_t id, int16_t x, int16_t cellX) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = x,
          .y = kProfileArrowsY,
          .w = kProfileArrowWidth,
          .h = kProfileArrowHeight,
          .cellX = cellX,
          .cellY = kProfileArrowCellY};
}

// The title bar buttons, the pop-up list with its label, the count line, the
// five labelled fields, the at-sign key, the arrows, the four commands and
// the end record.
constexpr size_t kProfileControlCount = 2 + 3 + 2 * kProfileFieldCount + 1 + 2 + 4 + 1;
// These positions follow the order in which buildProfileEditorControls() adds the records: two
// title bar buttons and a label stand before the list, then the list and the count line before the
// fields. A record added ahead of them shifts these indexes as well as kProfileControlCount.
constexpr size_t kProfilePopupIndex = 3;
constexpr int16_t kProfilePopupWidth = 428;
constexpr int16_t kProfilePopupHeight = 22;
constexpr size_t kProfileFirstFieldIndex = 5;

std::array<ControlRecord, kProfileControlCount> profileControls{};

void buildProfileEditorControls() {
  ProfileEditorState& state = profileEditorState();
  size_t index = 0;
  // Writes without a bounds check, so the calls below must come to kProfileControlCount: 2 + 3 +
  // 10 + 1 + 2 + 4 + 1 = 23.
  const auto add = [&](const ControlRecord& control) { profileControls[index++] = control; };
  add(titleBarButton(kMinimiseControlId, 981, 61));
  add(titleBarButton(kExitControlId, 1001, 1));
  add(profileLabel(70, profileChooseLabel));
  // Sized as the fields below it: measured from its items, it would take
  // the width of an empty list when the folder holds no profile yet, and
  // keep it after one is made.
  add({.kind = kControlPopupList,
       .id = kProfileEditorFieldId,
       .x = kProfileFieldsX,
       .y = 70,
       .w = kProfilePopupWidth,
       .h = kProfilePopupHeight,
       .value = &state.popup.selection,
       .items = state.popup.items.data()});
  add({.kind = kControlStatusText,
       .id = kProfileEditorFieldId,
       .x = kProfileFieldsX,
       .y = 110,
       .caption = state.countLine.data()});
  for (size_t field = 0; field < kProfileFieldCount; ++field) {
    // The length limit is one less than the buffer, 35 of 36 characters, which leaves room for the
    // closing zero.
    add({.kind = kControlTextEntry,
         .id = kProfileEditorFieldId,
         .x = kProfileFieldsX,
         .y = kProfileFieldRows[field],
         .caption = state.fields[field].data(),
         .maxLength = kProfileFieldLength});
  }
  // The labels have a loop of their own so that the five fields stay next to each other, as
  // profileEditorField() needs.
  for (size_t field = 0; field < kProfileFieldCount; ++field) {
    add(profileLabel(kProfileFieldRows[field], kProfileFieldLabels[field]));
  }
  add({.kind = kControlPictureButton,
       .id = kProfileEditorAtSign,
       .x = 703,
       .y = 228,
       .w = 58,
       .h = 50,
       .cellX = kProfileAtSignCellX,
       .cellY = kProfileAtSignCellY});
  add(profileArrow(kProfileEditorPrevious, kProfileFieldsX, kProfilePreviousCellX));
  // The second arrow starts at 200 + 47 + 13 = 260, a gap of 13 after the first.
  add(profileArrow(kProfileEditorNext, kProfileFieldsX + kProfileArrowWidth + 13, kProfileNextCellX));
  add(rightColumnButton(kProfileEditorDelete, 193, profileDeleteCaption));
  add(rightColumnButton(kProfileEditorNew, 285, profileNewCaption));
  add(rightColumnButton(kProfileEditorSave, 377, profileSaveCaption));
  add(rightColumnButton(kProfileEditorGoBack, 675, profileGoBackCaption));
  // A default record is the end mark; the same kind in the first place is how
  // profileEditorControls() knows an unbuilt table.
  add(ControlRecord{});
}

}  // namespace

ControlRecord* profileEditorControls() {
  if (profileControls[0].kind == kControlTableEnd) buildProfileEditorControls();
  return profileControls.data();
}

// The enum value is the distance from the first field: the e-mail address, value 2, is record 5 +
// 2 = 7. kProfileFieldCount is no valid argument, as it would give the first label.
ControlRecord& profileEditorField(ProfileField field) {
  return profileEditorControls()[kProfileFirstFieldIndex + static_cast<size_t>(field)];
}

ControlRecord& profileEditorPopupList() { return profileEditorControls()[kProfilePopupIndex]; }

// The pop-up list counts as a field here, so selectProfileForEdit() treats an entry on it like one
// on a text field. A null control matches nothing and gives false.
bool isProfileEditorField(const ControlRecord* control) {
  if (control == &profileEditorPopupList()) return true;
  for (int16_t field = 0; field < kProfileFieldCount; ++field) {
    if (control == &profileEditorField(static_cast<ProfileField>(field))) return true;
  }
  return false;
}

// The labels share the id of the fields, so the kind test leaves them out; their captions are
// fixed. That leaves the pop-up list, the count line and the five fields.
void redrawProfileEditorFields() {
  forEachControl(profileEditorControls(), [](ControlRecord& control) {
    if (control.id == kProfileEditorFieldId && control.kind != kControlStaticText) {
      setControlFlags(control, kControlRedraw | kControlErase, true);
    }
  });
}

}  // namespace vostrel
