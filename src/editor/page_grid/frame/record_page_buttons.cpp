/*
 * Maps a data page's situation to the states of its buttons and fields, and handles leaving the
 * page. A hidden dialog is tested before anything else, so a missing neighbour or an empty
 * clipboard disables a button only while the dialog shows.
 */
#include "editor/page_grid/frame/record_page_buttons.h"

#include "data/game_database.h"
#include "editor/hub/editor_hub.h"
#include "rules/screen_services.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

int16_t recordDialogControlState(int16_t dialogShown) {
  return dialogShown != 0 ? kControlStateNormal : kControlStateHidden;
}

int16_t recordStepButtonState(int16_t dialogShown, int16_t neighbour) {
  if (dialogShown == 0) return kControlStateHidden;
  return neighbour != -1 ? kControlStateNormal : kControlStateDisabled;
}

int16_t recordPasteButtonState(int16_t dialogShown, bool clipboardFilled) {
  if (dialogShown == 0) return kControlStateHidden;
  return clipboardFilled ? kControlStateNormal : kControlStateDisabled;
}

// Asks the same function that computes the page turn, so the button is enabled exactly when a turn
// has a target. Offset 0 is a valid target, hence the comparison with -1.
int16_t listPageButtonState(const RecordListPage& page, bool forward) {
  return turnedListPageOffset(page, forward) != -1 ? kControlStateNormal : kControlStateDisabled;
}

int16_t listSlotButtonState(const RecordListPage& page, int16_t slot, int16_t current) {
  const int16_t record = recordInListSlot(page, slot);
  return record == -1 || record == current ? kControlStateDisabled : kControlStateNormal;
}

void leaveDataPageForHub() {
  markSelectedHex(-1, -1);
  setModalMode(0);
  screenServices().requestScreen(kEditorHubScreen);
}

}  // namespace vostrel
