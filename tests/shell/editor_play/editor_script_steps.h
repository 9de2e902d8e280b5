#pragma once

// Steps of the scripted runs through the scenario editor's window.

#include <string>

#include "shell/play_support/scripted_runs.h"

namespace vostrel::test {

// The page drawn by `draw` is up and settled; a screen asked for opens with
// the next input event, which the pointer gives it.
ScriptStep awaitPage(const std::string& name, void (*draw)());

// From the program's start: the editor's start menu asked for, "Brenndorf"
// chosen and opened with "Edit Battle", until the hub is shown.
void appendEditingBrenndorf(Script& script);

}  // namespace vostrel::test
