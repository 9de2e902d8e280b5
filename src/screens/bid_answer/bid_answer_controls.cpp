#include <array>
#include <cstddef>

#include "screens/bid_answer/bid_answer_screen.h"
#include "screens/bid_system/bid_screen_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// The weather, then the Allied and the Axis column, each from the player
// kind down.
constexpr std::array<int16_t, 15> kBidAnswerOptionIds = {147, 115, 116, 120, 118, 119, 121, 122,
                                                         123, 124, 128, 126, 127, 129, 130};

char bidAnswerAcceptCaption[] = "Accept This Bid";
char bidAnswerRejectCaption[] = "Reject This Bid";

// Two title buttons, two captioned buttons, the options and the end record.
constexpr size_t kBidAnswerControlCount = 2 + 2 + kBidAnswerOptionIds.size() + 1;

std::array<ControlRecord, kBidAnswerControlCount> makeBidAnswerControls() {
  std::array<ControlRecord, kBidAnswerControlCount> controls{};
  size_t next = 0;
  controls[next++] = titleBarButton(kMinimiseControlId, 981, 61);
  controls[next++] = titleBarButton(kExitControlId, 1001, 1);
  controls[next++] = rightColumnButton(kBidAnswerAccept, 193, bidAnswerAcceptCaption);
  controls[next++] = rightColumnButton(kBidAnswerReject, 285, bidAnswerRejectCaption);
  for (const int16_t id : kBidAnswerOptionIds) controls[next++] = bidOptionControl(id);
  // The last record stays the table's end.
  return controls;
}

}  // namespace

ControlRecord* bidAnswerControls() {
  static std::array<ControlRecord, kBidAnswerControlCount> controls = makeBidAnswerControls();
  return controls.data();
}

}  // namespace vostrel
