#include "data/game_database.h"
#include "game/overview/overview_map.h"
#include "game/panels/formation/formation_panel.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "platform/clock/millisecond_clock.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/screen_services.h"
#include "ui/input/cursor_shape.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// Two tabs stand left of the overview map: the upper one opens the
// reinforcements screen, the lower one the turn status screen and back.
constexpr int32_t kTabOffsetX = 38;
constexpr int32_t kTabSize = 33;
constexpr int32_t kTabStripHeight = 105;
constexpr int32_t kUpperTabBottom = 32;
constexpr int32_t kLowerTabTop = 72;
constexpr int32_t kInvalidatedWidth = 35;

constexpr int16_t kReinforcementsScreen = 138;
constexpr int16_t kTurnStatusScreen = 132;
constexpr int16_t kMapScreen = 102;
constexpr int32_t kReinforcementsCursor = 38;
constexpr int32_t kTurnStatusCursor = 9;

// The tab faces in the buttons picture: the upper tab's six animation frames
// side by side, the plain faces, and the hovered faces one row below.
constexpr int32_t kFramesX = 481;
constexpr int32_t kFramePitch = 34;
constexpr int16_t kFrameCount = 6;
constexpr int32_t kFacesY = 603;
constexpr int32_t kHoveredFacesY = 637;
constexpr int32_t kUpperFaceX = 445;
constexpr int32_t kLowerFaceX = 687;

// Hovering redraws the tabs at most this often.
constexpr uint32_t kTabRedrawInterval = 100;
// Each wash lays 3/8 grey over the face.
constexpr int kDisabledTabWashes = 2;

enum class Tab { None, Upper, Lower };

struct TabStrip {
  int32_t x;
  int32_t y;
};

TabStrip tabStrip() {
  int32_t overviewX = 0;
  int32_t overviewY = 0;
  overviewMapOrigin(overviewX, overviewY);
  return {overviewX - kTabOffsetX, overviewY};
}

constexpr int32_t kFormationPanelWidth = 203;
constexpr int32_t kFormationPanelHeight = 73;

bool isOnFormationPanel(const InputEvent& event) {
  const ScreenPlace panel = formationPanelOrigin();
  return event.x >= panel.x && event.x < panel.x + kFormationPanelWidth && event.y >= panel.y &&
         event.y < panel.y + kFormationPanelHeight;
}

bool isActingEvent(const InputEvent& event) {
  return event.type == kEventClick || event.type == kEventLeftUp || event.type == kEventRightUp;
}

int16_t lowerTabScreen() { return mainScreenState().turnStatusViewOn != 0 ? kMapScreen : kTurnStatusScreen; }

// A tab whose screen the program lacks is disabled.
bool isTabLive(Tab tab) {
  const int16_t screen = tab == Tab::Upper ? kReinforcementsScreen : lowerTabScreen();
  return screenServices().isScreenAvailable(screen);
}

// The tab under the pointer; a disabled tab, or any tab while a move is
// animated, is no tab.
Tab tabAt(const InputEvent& event, const TabStrip& strip) {
  const int32_t dx = event.x - strip.x;
  const int32_t dy = event.y - strip.y;
  if (dx < 0 || dx > kTabSize || dy < 0 || dy >= kTabStripHeight) return Tab::None;
  if (isMoveAnimationRunning() != 0) return Tab::None;
  const Tab tab = dy <= kUpperTabBottom ? Tab::Upper : dy >= kLowerTabTop ? Tab::Lower : Tab::None;
  return tab != Tab::None && isTabLive(tab) ? tab : Tab::None;
}

// The buttons picture has no disabled look for the tabs: a disabled one shows
// its face under a grey wash, which the hover and the animation leave alone.
void dimTab(GraphicsSystem& graphics, int32_t x, int32_t y) {
  const uint16_t grey = uiColours().colourGrey.packed;
  for (int wash = 0; wash < kDisabledTabWashes; ++wash) {
    graphics.qvgsFillRect(kScreenBackgroundPicture, grey, x, y, kTabSize, kTabSize, 1);
  }
}

void clearSelectionWhenAny() {
  if (selectedStack().selected != 0) clearSelection(false, false);
}

void pressUpperTab() {
  setCursorShape(kReinforcementsCursor);
  clearSelectionWhenAny();
  screenServices().requestScreen(kReinforcementsScreen);
}

void pressLowerTab() {
  MainScreenState& screen = mainScreenState();
  if (screen.turnStatusViewOn != 0) {
    // The turn status screen may have shown another ground's map.
    loadGroundMapPicture(groundCondition(gameState()), true, false);
    screenServices().requestScreen(kMapScreen);
    screen.turnStatusViewOn = 0;
  } else {
    clearSelectionWhenAny();
    screenServices().requestScreen(kTurnStatusScreen);
    screen.turnStatusViewOn = 1;
  }
}

// The upper tab is animated while reinforcements wait.
void drawTabs(GraphicsSystem& graphics, const TabStrip& strip, Tab hovered, int16_t frame) {
  const bool animated = (gameState().conditions & kOmaWithoutCountdownBit) != 0 && isTabLive(Tab::Upper);
  const int32_t frameX = kFramesX + kFramePitch * frame;
  const int32_t lowerY = strip.y + kLowerTabTop;
  if (animated) {
    graphics.qvgsBlit(kMainButtonsPicture, frameX, kFacesY, kTabSize, kTabSize, kScreenBackgroundPicture, strip.x,
                      strip.y);
  }
  graphics.qvgsFillRectRgb(kScreenWorkPicture, strip.x, strip.y, kTabSize, kTabSize, 255, 0, 255);
  graphics.qvgsFillRectRgb(kScreenWorkPicture, strip.x, lowerY, kTabSize, kTabSize, 255, 0, 255);
  if (hovered == Tab::Upper) {
    graphics.qvgsBlit(kMainButtonsPicture, animated ? frameX : kUpperFaceX, kHoveredFacesY, kTabSize, kTabSize,
                      kScreenWorkPicture, strip.x, strip.y);
  } else if (hovered == Tab::Lower) {
    graphics.qvgsBlit(kMainButtonsPicture, kLowerFaceX, kHoveredFacesY, kTabSize, kTabSize, kScreenWorkPicture,
                      strip.x, lowerY);
  }
  graphics.qvgsInvalidateRect(strip.x, strip.y, kInvalidatedWidth, kTabStripHeight);
}

void animateTabs(const TabStrip& strip, Tab hovered) {
  MainScreenState& screen = mainScreenState();
  const uint32_t now = platform::currentMilliseconds();
  if (now - static_cast<uint32_t>(screen.lastTabPointerTime) < kTabRedrawInterval) return;
  screen.lastTabPointerTime = now;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics != nullptr) {
    const DisplayLock lock(graphics);
    drawTabs(*graphics, strip, hovered, screen.tabAnimationFrame);
  }
  screen.tabAnimationFrame = static_cast<int16_t>((screen.tabAnimationFrame + 1) % kFrameCount);
}

}  // namespace

void drawTabFaces(GraphicsSystem& graphics) {
  const TabStrip strip = tabStrip();
  const int32_t lowerY = strip.y + kLowerTabTop;
  graphics.qvgsBlit(kMainButtonsPicture, kUpperFaceX, kFacesY, kTabSize, kTabSize, kScreenBackgroundPicture, strip.x,
                    strip.y);
  graphics.qvgsBlit(kMainButtonsPicture, kLowerFaceX, kFacesY, kTabSize, kTabSize, kScreenBackgroundPicture, strip.x,
                    lowerY);
  if (!isTabLive(Tab::Upper)) dimTab(graphics, strip.x, strip.y);
  if (!isTabLive(Tab::Lower)) dimTab(graphics, strip.x, lowerY);
}

bool mainScreenPointerEvent(InputEvent& event) {
  if (mainScreenState().pointerSuspended != 0 || !isMainScreenCurrent()) return false;
  const bool onFormationPanel = isOnFormationPanel(event);
  if (onFormationPanel) formationPanelPointerEvent(event);
  const TabStrip strip = tabStrip();
  const Tab tab = tabAt(event, strip);
  if (tab == Tab::Upper && isActingEvent(event)) pressUpperTab();
  if (tab == Tab::Lower) {
    setCursorShape(kTurnStatusCursor);
    if (isActingEvent(event)) pressLowerTab();
  }
  animateTabs(strip, tab);
  return onFormationPanel || tab != Tab::None;
}

void suspendMainScreenPointer() { mainScreenState().pointerSuspended = 1; }

}  // namespace vostrel
