#include "platform/display/display_loss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <SDL.h>

#include <string_view>

namespace vostrel::platform {

namespace {

constexpr int kLostDisplayStatus = 1;
constexpr std::string_view kLostDisplayText = "Vostrel: the connection to the display was lost\n";

// Xlib's handler type; its Display* is not needed, so its header is not either.
using IoErrorHandler = int (*)(void*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

// Runs on whichever thread met the broken connection; only calls that are
// safe there: a write and _exit.
int onDisplayConnectionLost(void*) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kLostDisplayText.data(), kLostDisplayText.size());
  ::_exit(kLostDisplayStatus);
}

// SDL loads Xlib itself; the handler goes into the copy it loaded.
SetIoErrorHandler loadedSetter() {
  void* library = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  auto* setter = reinterpret_cast<SetIoErrorHandler>(::dlsym(library, "XSetIOErrorHandler"));
  // The library stays loaded by SDL; this reference is only ours.
  ::dlclose(library);
  return setter;
}

}  // namespace

void endProcessOnDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return;
  if (SetIoErrorHandler setter = loadedSetter(); setter != nullptr) setter(onDisplayConnectionLost);
}

}  // namespace vostrel::platform
