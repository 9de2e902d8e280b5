/*
 * Builds the control table of the player details screen at its first use and hands out its
 * records. The records point into the shared screen state: the text fields at its buffers, the
 * titles and pop-up lists at its arrays. These pointers are taken once, so that storage must stay
 * where it is. A field is found by its position, which ties the lookup to the order in which the
 * table is built.
 */
#include "screens/player_details/player_details_controls.h"

#include <array>

#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kDetailsLabelsX = 40;
constexpr int16_t kDetailsFieldsX = 240;
// The pop-up lists have the width of the fields: measured from their items
// they would take the width of an empty list.
constexpr int16_t kDetailsPopupWidth = 428;
constexpr int16_t kDetailsPopupHeight = 22;
// The at-sign keys stand right of the address fields, their face a cell
// of the buttons picture.
constexpr int16_t kDetailsAtSignX = 703;
// How far the key's top stands above its field's row: 175 - 12 = 163 for the own address, 350 - 12
// = 338 for the opponent's.
constexpr int16_t kDetailsAtSignRaise = 12;
constexpr int16_t kDetailsAtSignWidth = 58;
constexpr int16_t kDetailsAtSignHeight = 50;
constexpr int16_t kDetailsAtSignCellX = 1;
constexpr int16_t kDetailsAtSignCellY = 179;
// The security switch, framed as the game-start screen's options.
constexpr int16_t kDetailsSecurityX = 61;
constexpr int16_t kDetailsSecurityY = 606;
constexpr int16_t kDetailsOptionWidth = 311;
constexpr int16_t kDetailsOptionHeight = 44;
constexpr int16_t kDetailsOptionFrameX = 228;
constexpr int16_t kDetailsOptionFrameY = 1;

constexpr int16_t kDetailsUpperTitleY = 60;
constexpr int16_t kDetailsListAY = 95;
constexpr int16_t kDetailsLowerTitleY = 235;
constexpr int16_t kDetailsListBY = 270;
constexpr int16_t kDetailsHintY = 470;

// The labels and captions are writable arrays because a record's caption is a plain char pointer,
// which a string literal cannot initialise.
char detailsOwnNameLabel[] = "Your Name";
char detailsOwnAddressLabel[] = "Your Address";
char detailsOpponentNameLabel[] = "Opponents Name";
char detailsOpponentAddressLabel[] = "Opponents Address";
char detailsFileNameLabel[] = "Email File Name";
char detailsFileNameHint[] = "File Name must use 'a-z' 'A-Z' '0-9' ' '(space) or '_'";
char detailsAcceptCaption[] = "Accept Email Game";
char detailsProfilesCaption[] = "Profiles";
char detailsCancelCaption[] = "Cancel And Return";
char detailsGoBackCaption[] = "Go Back";

// Where each field stands, in the order of DetailsField.
constexpr std::array<int16_t, kDetailsFieldCount> kDetailsFieldRows = {135, 175, 310, 350, 430};
// Also in the order of DetailsField: the build loop takes a label and its row by the same index.
constexpr std::array<char*, kDetailsFieldCount> kDetailsFieldLabels = {
    detailsOwnNameLabel,         detailsOwnAddressLabel, detailsOpponentNameLabel,
    detailsOpponentAddressLabel, detailsFileNameLabel,
};

constexpr ControlRecord detailsStatusText(int16_t y, char* text) {
  return {.kind = kControlStatusText, .id = kDetailsFieldId, .x = kDetailsLabelsX, .y = y, .caption = text};
}

// The record keeps pointers to the popup's selection and items, so the popup must live as long as
// the table.
ControlRecord detailsPopupList(int16_t y, ProfilePopup& popup) {
  return {.kind = kControlPopupList,
          .id = kDetailsFieldId,
          .x = kDetailsFieldsX,
          .y = y,
          .w = kDetailsPopupWidth,
          .h = kDetailsPopupHeight,
          .value = &popup.selection,
          .items = popup.items.data()};
}

constexpr ControlRecord detailsAtSign(int16_t id, DetailsField address) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = kDetailsAtSignX,
          .y = static_cast<int16_t>(kDetailsFieldRows[static_cast<size_t>(address)] - kDetailsAtSignRaise),
          .w = kDetailsAtSignWidth,
          .h = kDetailsAtSignHeight,
          .cellX = kDetailsAtSignCellX,
          .cellY = kDetailsAtSignCellY};
}

// The title bar buttons, the two titles with their pop-up lists, the five
// fields and their labels, the at-sign keys, the hint, the security switch,
// the four commands and the end record.
constexpr size_t kDetailsControlCount = 2 + 4 + 2 * kDetailsFieldCount + 2 + 1 + 1 + 4 + 1;
// The two title bar buttons and the two titles with their lists take indexes 0 to 5, so the five
// fields stand at 6 to 10. A record added ahead of the fields must raise this number.
constexpr size_t kDetailsFirstFieldIndex = 6;

// Starts out as default records, whose kind is the table end; playerDetailsControls takes that
// kind in the first record to mean that the table is not built yet.
std::array<ControlRecord, kDetailsControlCount> detailsControls{};

// Adds 25 records, as many as kDetailsControlCount gives. The add helper does not check its index,
// so a record added here must be counted there too.
void buildPlayerDetailsControls() {
  PlayerDetailsState& state = playerDetailsState();
  size_t index = 0;
  const auto add = [&](const ControlRecord& control) { detailsControls[index++] = control; };
  add(titleBarButton(kMinimiseControlId, 981, 61));
  add(titleBarButton(kExitControlId, 1001, 1));
  add(detailsStatusText(kDetailsUpperTitleY, state.upperTitle.data()));
  add(detailsPopupList(kDetailsListAY, state.ownProfiles));
  add(detailsStatusText(kDetailsLowerTitleY, state.lowerTitle.data()));
  add(detailsPopupList(kDetailsListBY, state.opponentProfiles));
  // The fields go in as one unbroken run in the order of DetailsField, since playerDetailsField
  // adds the enum value to the index of the first.
  for (size_t field = 0; field < kDetailsFieldCount; ++field) {
    add({.kind = kControlTextEntry,
         .id = kDetailsFieldId,
         .x = kDetailsFieldsX,
         .y = kDetailsFieldRows[field],
         .caption = state.fields[field].data(),
         .maxLength = kDetailsFieldLength});
  }
  // The labels have a loop of their own; placed between the fields they would shift every field
  // after the first.
  for (size_t field = 0; field < kDetailsFieldCount; ++field) {
    add({.kind = kControlStaticText,
         .id = kDetailsFieldId,
         .x = kDetailsLabelsX,
         .y = kDetailsFieldRows[field],
         .caption = kDetailsFieldLabels[field]});
  }
  add(detailsAtSign(kDetailsOwnAtSign, kDetailsOwnAddress));
  add(detailsAtSign(kDetailsOpponentAtSign, kDetailsOpponentAddress));
  add(detailsStatusText(kDetailsHintY, detailsFileNameHint));
  add({.kind = kControlOptionButton,
       .id = kDetailsSecurity,
       .x = kDetailsSecurityX,
       .y = kDetailsSecurityY,
       .w = kDetailsOptionWidth,
       .h = kDetailsOptionHeight,
       .cellX = kDetailsOptionFrameX,
       .cellY = kDetailsOptionFrameY});
  add(rightColumnButton(kDetailsAccept, 193, detailsAcceptCaption));
  add(rightColumnButton(kDetailsProfiles, 285, detailsProfilesCaption));
  add(rightColumnButton(kDetailsCancel, 377, detailsCancelCaption));
  add(rightColumnButton(kDetailsGoBack, 675, detailsGoBackCaption));
  // A default record ends the table.
  add(ControlRecord{});
}

}  // namespace

ControlRecord* playerDetailsControls() {
  // After the build the first record is the minimise button, so later calls skip this and return
  // the same table.
  if (detailsControls[0].kind == kControlTableEnd) buildPlayerDetailsControls();
  return detailsControls.data();
}

// Builds the table if need be, then indexes it: the file name, the last of the five fields, is
// record 6 + 4 = 10.
ControlRecord& playerDetailsField(DetailsField field) {
  return playerDetailsControls()[kDetailsFirstFieldIndex + static_cast<size_t>(field)];
}

// Compares addresses and not ids, because the labels, lists and status texts share the fields' id.
// A null pointer or a control of another table gives false.
bool isPlayerDetailsField(const ControlRecord* control) {
  for (size_t field = 0; field < kDetailsFieldCount; ++field) {
    if (control == &playerDetailsField(static_cast<DetailsField>(field))) return true;
  }
  return false;
}

void redrawPlayerDetailsFields() {
  forEachControl(playerDetailsControls(), [](ControlRecord& control) {
    // The labels carry the same id but their texts do not change, so they are left out by kind;
    // the titles and the hint are marked along with the fields and lists.
    if (control.id == kDetailsFieldId && control.kind != kControlStaticText) {
      setControlFlags(control, kControlRedraw | kControlErase, true);
    }
  });
}

}  // namespace vostrel
