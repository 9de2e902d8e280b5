#pragma once

#include <cstdint>
#include <string>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The load and save dialog's control table (game-flow kinds 1 and 2) and
// what its ids stand for.

inline constexpr int16_t kSaveDialogTitleId = 1;
inline constexpr int16_t kSaveDialogNameEntryId = 2;
inline constexpr int16_t kSaveDialogResumeButton = 198;
inline constexpr int16_t kSaveDialogSaveButton = 199;
inline constexpr int16_t kSaveDialogReplaceButton = 200;
inline constexpr int16_t kSaveDialogLoadButton = 203;
inline constexpr int16_t kSaveDialogDeleteButton = 204;
inline constexpr int16_t kSaveDialogScrollUp = 205;
inline constexpr int16_t kSaveDialogScrollDown = 206;
inline constexpr int16_t kSaveDialogScrollBar = 207;
inline constexpr int16_t kSaveDialogGoBackButton = 154;

// The most characters a typed name holds.
inline constexpr int16_t kSaveDialogNameCharacters = 40;

ControlRecord* saveDialogControls();
// The text entry of the typed name.
ControlRecord& saveDialogNameEntry();

// The name in the text entry (what was last written back into it).
std::string saveDialogEntryText();
// Puts a name into the text entry, as a pick from the list or a reset does.
void setSaveDialogEntryText(const std::string& name);

}  // namespace vostrel
