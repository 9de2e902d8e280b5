/*
 * Holds the shell's process-wide records as file-local objects, handed out by reference, so
 * callers read and change the one shared copy. The reset takes them down in dependency order:
 * ticks stop, the interface manager goes, then the graphics system, then the rest.
 */
#include "shell/shell_state.h"

#include "audio/music/music_player.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

StartupInfo theStartupInfo;
MainObjects theMainObjects;
AppState theAppState;
std::array<char, kVersionTextBytes> theVersionText{};
std::string theEmailStartFile;

}  // namespace

StartupInfo& startupInfo() { return theStartupInfo; }
MainObjects& mainObjects() { return theMainObjects; }
AppState& appState() { return theAppState; }
std::array<char, kVersionTextBytes>& versionText() { return theVersionText; }
std::string& emailStartFile() { return theEmailStartFile; }

void resetShellState() {
  // The manager's panels draw through the graphics system: it goes first.
  if (theAppState.tickTimer != nullptr) theAppState.tickTimer->stop();
  // The global pointer is cleared only if it names the manager about to be freed; one set from
  // elsewhere stays.
  if (interfaceManager() == theAppState.interfaceManager.get()) setInterfaceManager(nullptr);
  theAppState = AppState{};
  // Freed by hand because the assignment below replaces members in declaration order, which would
  // free the archive set before the graphics system.
  theMainObjects.graphics.reset();
  theMainObjects = MainObjects{};
  theStartupInfo = StartupInfo{};
  theVersionText.fill('\0');
  theEmailStartFile.clear();
}

}  // namespace vostrel
