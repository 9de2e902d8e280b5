#include "game/screen/main_screen.h"

#include "game/screen/button_screens.h"
#include "game/screen/main_screen_button_rules.h"
#include "game/screen/main_screen_state.h"
#include "rules/screen_services.h"

namespace vostrel {

int16_t mainScreenButtonState(int16_t id) {
  if (mainScreenState().replacementRecountDue != 0) recountReplacementDisplay();
  const int16_t state = ruledButtonState(id);
  // A button that opens a screen the program lacks cannot be pressed.
  const int32_t screen = screenOpenedByButton(id);
  if (screen != -1 && !screenServices().isScreenAvailable(screen)) return kControlStateDisabled;
  return state;
}

}  // namespace vostrel
