#include "gfx/system/graphics_system.h"
#include "platform/messages/default_window_procedure.h"
#include "platform/messages/message_queue.h"
#include "platform/messages/virtual_key.h"
#include "rules/map/display_switches.h"
#include "shell/main_loop.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

using platform::WindowMessage;

// Ticks after an activation change until the whole screen is painted again.
constexpr int16_t kRedrawCountdownTicks = 10;
constexpr uint32_t kVkF2 = platform::kVkF1 + 1;
constexpr uint32_t kVkF3 = platform::kVkF1 + 2;
constexpr uint32_t kVkF4 = platform::kVkF1 + 3;
constexpr int8_t kKeepValue = -1;

GraphicsSystem* graphics() { return mainObjects().graphics.get(); }

int64_t passOn(const WindowMessage& message) {
  if (InterfaceManager* manager = interfaceManager(); manager != nullptr) return manager->uiTranslateMessage(message);
  return platform::defaultWindowProcedure(message);
}

// Losing the focus minimises the display and pauses the music; coming back
// restores both, unless the music was switched off meanwhile.
int64_t onActivateApp(bool active) {
  GraphicsSystem* system = graphics();
  if (system == nullptr || system->qvgsGetWindow() == nullptr) return 0;
  uint8_t minimised = 0;
  system->qvgsGetDisplayMode(&minimised, nullptr, nullptr, nullptr, nullptr);
  AppState& app = appState();
  if (!active && minimised == 0) {
    system->qvgsSetDisplayMode(1, kKeepValue, kKeepValue, kKeepValue, kKeepValue);
    shellSound().pauseMusic();
    app.appInactive = 1;
  } else if (active && minimised != 0) {
    system->qvgsSetDisplayMode(0, kKeepValue, kKeepValue, kKeepValue, kKeepValue);
    system->qvgsInvalidateScreen(0);
    app.appInactive = 0;
    if (getDisplayOption(SWITCH_MUSIC_OFF) == 0) shellSound().resumeMusic();
  }
  app.redrawCountdown = kRedrawCountdownTicks;
  return 0;
}

// The developer keys that present a frame from the main thread or leave the
// render thread's cursor-only mode.
void onDeveloperKey(uint64_t virtualKey) {
  GraphicsSystem* system = graphics();
  if (system == nullptr) return;
  switch (virtualKey) {
    case kVkF2:
      system->qvgsSetCursorOnlyMode(false);
      break;
    case kVkF3:
      system->qvgsFlip(true, true, true);
      break;
    case kVkF4:
      system->qvgsFlip(false, false, true);
      break;
    default:
      break;
  }
}

}  // namespace

int64_t mainWindowProc(const WindowMessage& message) {
  switch (message.message) {
    case platform::kDestroyMessage:
      shellSound().stopMusicThread();
      platform::postQuitMessage(0);
      break;
    case platform::kMoveMessage: {
      // The client origin's coordinates are signed: a window may sit left of or above the first monitor.
      const auto lParam = static_cast<uint64_t>(message.lParam);
      if (GraphicsSystem* system = graphics(); system != nullptr) {
        system->qvgsPlaceWindow(static_cast<int16_t>(platform::lowWord(lParam)),
                                static_cast<int16_t>(platform::highWord(lParam)));
      }
      return 0;
    }
    case platform::kPaintMessage:
      if (GraphicsSystem* system = graphics(); system != nullptr) system->qvgsInvalidateScreen(0);
      break;
    case platform::kActivateAppMessage:
      return onActivateApp(message.wParam != 0);
    case platform::kKeyDownMessage:
      onDeveloperKey(message.wParam);
      break;
    default:
      break;
  }
  return passOn(message);
}

}  // namespace vostrel
