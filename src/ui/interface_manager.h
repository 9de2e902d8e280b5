#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/draw_request.h"
#include "ui/interface_file.h"
#include "ui/interface_records.h"

namespace vostrel {

class GraphicsSystem;

using IdleCallback = void (*)();

inline constexpr size_t kDefinitionPathBytes = 80;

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

  // The open-panel stack, as far as it stands: opening pushes the panel and
  // gives each of its controls an overlay; closing frees them again.
  bool uiOpenPanel(int32_t panel, int32_t x, int32_t y, int32_t z, PanelCallback callback);
  bool uiClosePanel(int32_t panel);
  bool uiIsPanelOpen(int32_t panel) const;

  // Deletes the style's two overlays when a style is in force.
  bool uiReleaseStyle();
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

private:
  void clearOpenPanels();
  void closeAllPanels();
};

// The program's one manager, held in its table of long-lived objects; null
// while there is none.
InterfaceManager* interfaceManager();
void setInterfaceManager(InterfaceManager* manager);

}  // namespace vostrel
