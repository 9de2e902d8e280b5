#pragma once

#include "ui/file_list/file_list_state.h"

namespace vostrel {

// The panel's dark ground and frame on the screen background picture.
void drawFileListPanel(const FileListState& state);

// Draws the rows and the title (clearing the rows area first when asked),
// invalidates the panel and brings the thumb to where `first` puts it.
void drawFileListRows(FileListState& state, bool clear);

// Moves the thumb to the position of `first`, putting back what it covered;
// takes it away when every entry fits in the rows.
void updateFileListThumb(FileListState& state);

}  // namespace vostrel
