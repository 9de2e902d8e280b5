#pragma once

#include <filesystem>
#include <string>

#include "ui/interface/interface_encoder.h"

namespace vostrel::kit {

// The game folder's interface definition ("TEVI_Editor.qvi").
//
// Style 0 shows picture 11 behind everything and passes mouse moves, timer
// ticks and keys to the input callback. Panel 0 is the base panel: work
// picture 12 (1024 x 768) over a 1280 x 1024 custom-drawn element one depth
// below it, so that every press lands on a control and a click is one
// command. Panel 1 shows picture 22. Panel 2 is the pop-up menu: work
// picture 32 (600 x 600, room for the largest picture menu) at depth 1 under
// the menu's hot area (element 1, number 0) of the same size at depth 2,
// with mouse moves sent to its callback.
InterfaceDefinitionSource kitInterfaceDefinition();

// The file's bytes.
std::string encodeKitInterfaceDefinition();

// Writes it into the game folder, a host path; empty when written, else
// "cannot write <file>: <the system's reason>".
std::string writeKitInterfaceDefinition(const std::filesystem::path& gameFolder);

}  // namespace vostrel::kit
