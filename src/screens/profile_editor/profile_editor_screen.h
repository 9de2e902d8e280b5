#pragma once

#include <cstdint>

namespace vostrel {

// The profile editor (screen 4): lists, creates, edits, saves and deletes
// the player profiles; "Go Back" returns to the player details screen.

// The screen switch's opener; nothing opens when the buttons picture cannot
// be loaded.
void openProfileEditor(int16_t screen);

void drawProfileEditor();
int16_t handleProfileEditorCommand(int16_t id, int16_t modifier);
// Takes up a profile chosen from the pop-up list before it answers.
int16_t queryProfileEditorControlState(int16_t id);

}  // namespace vostrel
