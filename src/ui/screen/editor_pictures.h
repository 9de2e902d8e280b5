#pragma once

#include <cstdint>

namespace vostrel {

// The editor's pages and the front-end screens take their button pictures
// from the editor's own archive.
inline constexpr int32_t kEditorButtonsPicture = 13;
inline constexpr const char* kEditorPictureArchive = "EditorPicts.qvr";

// Points the picture slot at the entry of the editor's archive and loads it;
// false when no graphics system is running or the entry cannot be loaded.
bool loadEditorPicture(int32_t picture, const char* entry);

}  // namespace vostrel
