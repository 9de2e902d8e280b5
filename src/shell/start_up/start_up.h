#pragma once

#include <cstdint>
#include <string>

#include "ui/interface/draw_request.h"

namespace vostrel {

// Run once start-up has succeeded and before the message loop; tools and
// tests use it to open a given screen.
using StartHook = void (*)();

// The program's entry: records the command line and the executable's path,
// ends at once with 0 when another instance runs, starts up, runs the message
// loop and shuts down. Returns the exit code (1 when start-up failed).
int winMain(const std::string& commandLine, const std::string& executablePath, StartHook startHook);

// Shows the splash once (unless "Marker_Two" exists) and starts the stopwatch:
// 0; 1 when the program was asked to end while the splash showed.
int prepareStartUp();
// True when the program was asked to end while the splash showed.
bool showSplashWindow(int32_t seconds);
// Takes the single-instance lock for the rest of the process: 0. When another
// instance holds it, says so on standard error and in a message box: 1.
int checkPreviousInstance();
// Lets a new copy start while this one still shows its last picture: called
// once this copy has written all it writes.
void releasePreviousInstanceLock();
// 0 on success, -1 on a failure (reported with its step, file, folder and
// error code).
int startUp();
int shutDown();
// Loads "TEVI_Editor.qvi" of the program folder into the interface manager.
bool loadInterfaceDefinition();
// The interface manager's draw callback: draws nothing.
int32_t ignoreInterfaceEvent(DrawRequest& request);
void emptyIdleCallback();

}  // namespace vostrel
