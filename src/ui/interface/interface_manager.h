#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages/window_message.h"
#include "ui/interface/draw_request.h"
#include "ui/interface/interface_file.h"
#include "ui/interface/interface_records.h"
#include "ui/input/panel_input_state.h"

namespace vostrel {

class GraphicsSystem;

using IdleCallback = void (*)();

inline constexpr size_t kDefinitionPathBytes = 80;

// The panel opened under every screen: it shows the screen itself, so what
// it holds lies under everything the other panels show.
inline constexpr int32_t kScreenBasePanel = 0;

// The one object through which window input reaches the screens, and the
// owner of the tables read from the interface definition file. Panels are
// shown as overlays of the graphics system, one per control.
class InterfaceManager {
public:
  InterfaceManager() { uiConstruct(); }
  ~InterfaceManager() { uiDestruct(); }
  InterfaceManager(const InterfaceManager&) = delete;
  InterfaceManager& operator=(const InterfaceManager&) = delete;

  void uiConstruct();
  // Stores the graphics system and the draw callback and reads the file at
  // the program path `definitionPath`; false with lastError set when it fails.
  bool uiInit(const char* definitionPath, GraphicsSystem* graphics, UiDrawCallback drawCallback);
  bool uiLoadDefinition(std::string_view path);
  // Closes every open panel first, so that no overlay is left drawing a
  // control whose table is freed, then releases the style and the tables.
  void uiShutdown();
  void uiDestruct() { uiShutdown(); }

  QviStyle* uiGetStyle(int32_t index);
  QviPanel* uiGetPanel(int32_t index);
  QviTextList* uiGetTextList(int32_t index);
  PanelControl* uiFindControl(int32_t panelIndex, int32_t elementId, int32_t number);
  // Null when the list does not exist or holds fewer strings.
  const char* uiGetListText(int32_t listIndex, int32_t stringIndex) const;

  void uiSetIdleCallback(IdleCallback callback) { idleCallback = callback; }
  void uiRunIdleCallback();

  // The stack of open panels. Panels are named by their index in the panel
  // table. Opening pushes the panel and gives each of its controls an
  // overlay; closing frees them again. Each is false when the panel is not
  // open (opening: when it cannot be opened).
  bool uiOpenPanel(int32_t panel, int32_t x, int32_t y, int32_t z, PanelCallback callback);
  bool uiClosePanel(int32_t panel);
  bool uiMovePanel(int32_t panel, int32_t x, int32_t y);
  // `fade` a fade mode of the graphics system over `duration` ms, 0 at once.
  bool uiHidePanel(int32_t panel, int32_t fade, int32_t duration, bool remove);
  bool uiShowPanel(int32_t panel, int32_t fade, int32_t duration);
  bool uiIsPanelOpen(int32_t panel) const;
  // The open panel, or null.
  QviPanel* openPanel(int32_t panel) const;
  // False when the control does not exist.
  bool uiSetControlState(int32_t panel, int32_t elementId, int32_t number, int32_t state);
  // The control's state, by reference: what uiSetControlState does once found.
  void setControlState(PanelControl& control, int32_t state);

  // Shows the style's backdrop and installs its input callback; false with
  // lastError 6006 when no style has the number.
  bool uiSelectStyle(int32_t style, StyleInputCallback callback);
  // Deletes the style's two overlays when a style is in force.
  bool uiReleaseStyle();

  // Every message of the main window once the manager exists: keeps the
  // modifier word, turns keys into key codes and calls the input handler of
  // the message. The result is the default window procedure's.
  int64_t uiTranslateMessage(const platform::WindowMessage& message);

  // The input handlers: each turns one message into input events for the
  // style's input callback and the open panels' callbacks. `word` is the
  // modifier word.
  // The topmost shown control under the point; none when nothing is hit.
  ControlReference uiHitTest(int32_t x, int32_t y);
  // Whether a shown control of an open, visible panel other than the screen's
  // own base panel lies at the point: a pop-up or panel over the screen.
  bool uiPanelOverScreenAt(int32_t x, int32_t y) const;
  void uiLeftButtonDown(int32_t x, int32_t y, uint32_t word);
  void uiLeftButtonUp(int32_t x, int32_t y, uint32_t word);
  void uiLeftDoubleClick(int32_t x, int32_t y, uint32_t word);
  void uiRightButtonDown(int32_t x, int32_t y, uint32_t word);
  void uiRightButtonUp(int32_t x, int32_t y, uint32_t word);
  void uiRightDoubleClick(int32_t x, int32_t y, uint32_t word);
  void uiMouseMove(int32_t x, int32_t y, uint32_t word);
  // `word`: the wheel distance with the Alt bit.
  void uiMouseWheel(int32_t x, int32_t y, uint32_t word);
  void uiKey(int32_t code, uint32_t word);
  void uiTimer(uint32_t word);
  // The arrow, page, Home and End keys on the first scroll bar of each open
  // panel that takes keys; true when one did.
  bool uiScrollBarKeys(int32_t code);
  // The first button of each open panel whose hot key is `code` fires; true
  // when one did.
  bool uiButtonHotKeys(int32_t code);
  // Asks the main window to close; the window procedure then ends the program.
  void uiRequestQuit();

  GraphicsSystem* graphics = nullptr;
  bool initialised = false;
  int32_t lastError = 0;
  int32_t errorDetail = 0;
  // The path as passed: a rebuild's program folder and name may be longer
  // than the 80 characters a fixed field would hold.
  std::string definitionPath;
  uint32_t timerId = 0;
  UiDrawCallback drawCallback = nullptr;
  IdleCallback idleCallback = nullptr;
  int32_t elementCount = 0;
  int32_t styleCount = 0;
  int32_t panelCount = 0;
  int32_t textListCount = 0;
  InterfaceTables tables;  // elements, styles, panels, text lists and the string pool
  bool styleSelected = false;
  int32_t styleId = 0;
  QviStyle* style = nullptr;
  int32_t backdropOverlay = -1;
  int32_t coverOverlay = -1;
  StyleInputCallback inputCallback = nullptr;
  int32_t openCount = 0;
  std::array<QviPanel*, kMaxOpenPanels> openPanels{};
  uint32_t modifierWord = 0;  // kept by the translator between messages
  PanelInputState input;

private:
  void clearOpenPanels();
  void closeAllPanels();
};

// The program's one manager, held in its table of long-lived objects; null
// while there is none.
InterfaceManager* interfaceManager();
void setInterfaceManager(InterfaceManager* manager);

}  // namespace vostrel
