/*
 * Gives the position of each pop-up tab and holds the one state object that callers share by
 * reference.
 */
#include "screens/info_popup/info_popup_state.h"

#include <cstddef>

namespace vostrel {

namespace {

constexpr std::array<int32_t, 5> kLeftTabY = {46, 86, 126, 166, 206};
constexpr int32_t kLeftTabX = 9;
constexpr int32_t kBottomTabY = 250;
constexpr int32_t kBottomTabFirstX = 9;
constexpr int32_t kBottomTabPitch = 46;

}  // namespace

int32_t infoTabX(int tab) {
  // Tab 7 is the third along the bottom: 9 + 46 * 2 = 101.
  return tab < kFirstBottomTab ? kLeftTabX : kBottomTabFirstX + kBottomTabPitch * (tab - kFirstBottomTab);
}

int32_t infoTabY(int tab) {
  // A negative tab is read as tab 0, which keeps the array index in range.
  return tab < kFirstBottomTab ? kLeftTabY[static_cast<std::size_t>(tab < 0 ? 0 : tab)] : kBottomTabY;
}

InfoPopupState& infoPopupState() {
  static InfoPopupState state;
  return state;
}

void resetInfoPopupState() { infoPopupState() = InfoPopupState{}; }

}  // namespace vostrel
