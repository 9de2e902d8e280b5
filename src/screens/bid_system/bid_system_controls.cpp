#include <array>
#include <cstddef>

#include "screens/bid_system/bid_screen_layout.h"
#include "screens/bid_system/bid_system_screen.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The options a bid may change: Allied first, then Axis.
constexpr std::array<int16_t, 8> kBidSystemOptionIds = {118, 119, 121, 122, 126, 127, 129, 130};

char bidSystemAcceptCaption[] = "Accept Bid System";
char bidSystemResetCaption[] = "Reset  Bid System";
char bidSystemCancelCaption[] = "Cancel Bid System";
char bidSystemGoBackCaption[] = "Go Back";

// Two title buttons, four captioned buttons, the options and the end record.
constexpr size_t kBidSystemControlCount = 2 + 4 + kBidSystemOptionIds.size() + 1;

std::array<ControlRecord, kBidSystemControlCount> makeBidSystemControls() {
  std::array<ControlRecord, kBidSystemControlCount> controls{};
  size_t next = 0;
  controls[next++] = titleBarButton(kMinimiseControlId, 981, 61);
  controls[next++] = titleBarButton(kExitControlId, 1001, 1);
  controls[next++] = rightColumnButton(kBidSystemAccept, 193, bidSystemAcceptCaption);
  controls[next++] = rightColumnButton(kBidSystemReset, 285, bidSystemResetCaption);
  controls[next++] = rightColumnButton(kBidSystemCancel, 377, bidSystemCancelCaption);
  controls[next++] = rightColumnButton(kBidSystemGoBack, 675, bidSystemGoBackCaption);
  for (const int16_t id : kBidSystemOptionIds) controls[next++] = bidOptionControl(id);
  // The last record stays the table's end.
  return controls;
}

}  // namespace

ControlRecord* bidSystemControls() {
  static std::array<ControlRecord, kBidSystemControlCount> controls = makeBidSystemControls();
  return controls.data();
}

}  // namespace vostrel
