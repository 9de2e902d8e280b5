/*
 * Loads the interface definition, owns the resulting tables and takes them down again. uiInit
 * stores the graphics system, loads the file and starts the window timer; uiShutdown undoes this
 * in an order that keeps open panels and the style from outliving their records. Lookups hand out
 * pointers into the tables, so these must not be kept past the next load or shutdown.
 */
#include "ui/interface/interface_manager.h"

#include <cstddef>

#include "data/game_database.h"
#include "gfx/system/graphics_system.h"
#include "platform/files/host_path.h"
#include "platform/messages/message_queue.h"
#include "platform/messages/window_message.h"
#include "platform/files/whole_file.h"

namespace vostrel {

namespace {

// Far beyond any definition file the program is given; a bigger one is not one.
constexpr size_t kMaxDefinitionFileBytes = 64u << 20;

InterfaceManager* theInterfaceManager = nullptr;

}  // namespace

InterfaceManager* interfaceManager() { return theInterfaceManager; }
// Only the pointer is stored; replacing it destroys no manager.
void setInterfaceManager(InterfaceManager* manager) { theInterfaceManager = manager; }

// Sets fields only and releases nothing, so a manager in use must go through uiShutdown first.
void InterfaceManager::uiConstruct() {
  graphics = nullptr;
  initialised = false;
  lastError = 0;
  errorDetail = 0;
  definitionPath.clear();
  timerId = 0;
  drawCallback = nullptr;
  idleCallback = nullptr;
  elementCount = styleCount = panelCount = textListCount = 0;
  tables = {};
  styleSelected = false;
  styleId = 0;
  style = nullptr;
  backdropOverlay = coverOverlay = -1;
  inputCallback = nullptr;
  clearOpenPanels();
  modifierWord = 0;
  input = {};
}

void InterfaceManager::clearOpenPanels() {
  openCount = 0;
  openPanels.fill(nullptr);
}

// Stops at the first failure, in the order graphics, path, file. Success does not clear an earlier
// lastError, so go by the result.
bool InterfaceManager::uiInit(const char* path, GraphicsSystem* graphicsSystem, UiDrawCallback draw) {
  graphics = graphicsSystem;
  drawCallback = draw;
  if (graphics == nullptr) {
    lastError = kUiErrorNoGraphics;
    return false;
  }
  if (path == nullptr || *path == '\0') {
    lastError = kUiErrorNoFileName;
    return false;
  }
  definitionPath = path;
  if (!uiLoadDefinition(definitionPath)) return false;
  // The timer belongs to the window, so none is started when the graphics system has no window.
  if (graphics->qvgsGetWindow() != nullptr) {
    timerId = platform::setWindowTimer(platform::kWindowTimerId, platform::kWindowTimerPeriodMs);
  }
  clearOpenPanels();
  input = {};
  styleSelected = false;
  initialised = true;
  return true;
}

bool InterfaceManager::uiLoadDefinition(std::string_view path) {
  // Open panels point into the tables about to be replaced.
  closeAllPanels();
  // Emptied before the file is opened, so a failed load leaves no tables and zero counts, not the
  // previous definition.
  tables = {};
  elementCount = styleCount = panelCount = textListCount = 0;
  const auto bytes = platform::readWholeHostFile(platform::toHostPath(path), kMaxDefinitionFileBytes);
  if (!bytes) {
    lastError = kUiErrorCannotOpen;
    return false;
  }
  InterfaceReadFailure failure;
  if (!readInterfaceDefinition(*bytes, tables, failure)) {
    lastError = failure.code;
    // The detail is set only for a file that was read but refused; other failures leave the
    // earlier value.
    errorDetail = failure.detail;
    return false;
  }
  elementCount = static_cast<int32_t>(tables.elements.size());
  panelCount = static_cast<int32_t>(tables.panels.size());
  styleCount = static_cast<int32_t>(tables.styles.size());
  textListCount = static_cast<int32_t>(tables.textLists.size());
  return true;
}

void InterfaceManager::uiShutdown() {
  // Closing first deletes the controls' overlays, so the render thread never
  // draws through a control freed with the tables below.
  closeAllPanels();
  // Zeroing the id keeps the destructor, which runs the shutdown again, from killing the same
  // timer twice.
  if (graphics != nullptr && graphics->qvgsGetWindow() != nullptr && timerId != 0) {
    platform::killWindowTimer(timerId);
    timerId = 0;
  }
  uiReleaseStyle();
  tables = {};
  elementCount = styleCount = panelCount = textListCount = 0;
  initialised = false;
}

QviStyle* InterfaceManager::uiGetStyle(int32_t index) { return recordAt(tables.styles, index); }
QviPanel* InterfaceManager::uiGetPanel(int32_t index) { return recordAt(tables.panels, index); }
QviTextList* InterfaceManager::uiGetTextList(int32_t index) { return recordAt(tables.textLists, index); }

// Searches the panel table, not the open stack, so controls of closed panels are found too.
// Controls may share an element, hence the number; with duplicates the first slot wins.
PanelControl* InterfaceManager::uiFindControl(int32_t panelIndex, int32_t elementId, int32_t number) {
  QviPanel* panel = uiGetPanel(panelIndex);
  if (panel == nullptr) return nullptr;
  for (PanelControl& control : panel->controls) {
    if (control.elementId == elementId && control.number == number) return &control;
  }
  return nullptr;
}

const char* InterfaceManager::uiGetListText(int32_t listIndex, int32_t stringIndex) const {
  return interfaceListText(tables, listIndex, stringIndex);
}

void InterfaceManager::uiRunIdleCallback() {
  if (idleCallback != nullptr) idleCallback();
}

void InterfaceManager::uiRequestQuit() {
  // The message is only queued, so the caller carries on before the window closes.
  platform::postMessage(platform::WindowMessage{.message = platform::kCloseMessage});
}

}  // namespace vostrel
