#pragma once

namespace vostrel {

// Installs the editor's screen openers and its answers to the shared
// controls; the program and its tests call it before start-up, since the
// shell cannot reach the editor's pages itself.
void installEditorScreenOpeners();

}  // namespace vostrel
