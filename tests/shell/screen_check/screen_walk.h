#pragma once

// The walk of every screen and editor page the program opens, in one run of
// the program at one layout: each screen is asked for, waited on until it is
// up and settled, checked by the control check, for the colour key showing
// and for the texts drawn for it (each clear of any edge in its ground and
// standing out from it; a 1024 x 768 screen centred in the larger window
// keeps its controls and texts in its place there; the game's map shows
// none of the editor's layers) and, when a gallery folder is given, pictured
// there as a PNG. The editor's pages are opened as a designer opens them: from the
// page or hub that leads to them, with the record that page hands over. The
// credits are let roll as play rolls them before they are checked again.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "control_fit_check.h"
#include "text_ground_check.h"
#include "shell/play_support/scripted_runs.h"

namespace vostrel::test {

// What each screen's check noted comes back as a fact under this key; the
// value holds the faults, one a line, and is empty for a clean screen.
inline constexpr const char* kScreenCheckFact = "checked";

// The script of the whole walk: the front-end screens, the editor's pages on
// the demo battle, then the demo battle's own screens.
Script screenWalk(const std::filesystem::path& galleryFolder, std::span<const LayoutException> exceptions,
                  std::span<const TextException> textExceptions);

}  // namespace vostrel::test
