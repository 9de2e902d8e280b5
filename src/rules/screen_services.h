#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the screen as a whole.
class ScreenServices {
public:
  virtual ~ScreenServices() = default;

  // Marks the whole screen to be presented again.
  virtual void invalidateScreen() = 0;
  // Moves the system pointer to a screen position.
  virtual void qvgsSetCursorPos(int32_t x, int32_t y) = 0;
  // Asks the screen switch to open a screen (120 the e-mail hand-over, 121
  // the hand-over, 123 the end of the game) once the current step returns.
  virtual void requestScreen(int32_t screen) = 0;
  // Whether the program has the screen that requestScreen would open: a
  // button whose screen the program does not have yet stays disabled.
  virtual bool isScreenAvailable(int32_t screen) const = 0;
  // Closes the screen shown over the map.
  virtual void closeScreen() = 0;
  // Fills a screen work picture with the background colour of the colour
  // table, under the display lock.
  virtual void fillWorkPictureWithBackground(int32_t picture) = 0;
  // Shows the progress bar of a long step at `percent` (0 to 100).
  virtual void drawLoadProgressBar(int32_t percent) = 0;
  // The map pointer's mode and its value; (0, 0) is the normal pointer.
  virtual void setPointerMode(int32_t mode, int32_t value) = 0;
  // Prepares the e-mail start prompt with its reason and the number it
  // names; the start screen shows it.
  virtual void setPromptKind(int32_t reason, int32_t value) = 0;
  // Clears the whole screen picture.
  virtual void clearScreenPicture() = 0;
  // Clears the marker flag of every control of the current screen.
  virtual void clearControlMarks() = 0;
  // Redraws every visible control of the current screen; lock takes the
  // display lock around the drawing.
  virtual void redrawScreenControls(bool lock) = 0;
};

// No screen: nothing to present, no screen to open.
class HeadlessScreen : public ScreenServices {
public:
  void invalidateScreen() override {}
  void qvgsSetCursorPos(int32_t, int32_t) override {}
  void requestScreen(int32_t) override {}
  bool isScreenAvailable(int32_t) const override { return true; }
  void closeScreen() override {}
  void fillWorkPictureWithBackground(int32_t) override {}
  void drawLoadProgressBar(int32_t) override {}
  void setPointerMode(int32_t, int32_t) override {}
  void setPromptKind(int32_t, int32_t) override {}
  void clearScreenPicture() override {}
  void clearControlMarks() override {}
  void redrawScreenControls(bool) override {}
};

inline ScreenServices& screenServices() { return installedService<ScreenServices, HeadlessScreen>().get(); }
// Null puts the headless one back.
inline void installScreenServices(ScreenServices* services) { installedService<ScreenServices, HeadlessScreen>().install(services); }

}  // namespace vostrel
