#pragma once

#include <cstdint>

#include "screens/profile_editor/profile_editor_state.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The profile editor (screen 4, from the player details screen) and the ids
// it answers for.
inline constexpr int16_t kProfileEditorScreen = 4;
inline constexpr int16_t kProfileEditorNext = 36;
inline constexpr int16_t kProfileEditorPrevious = 37;
inline constexpr int16_t kProfileEditorAtSign = 384;
inline constexpr int16_t kProfileEditorSave = 386;
inline constexpr int16_t kProfileEditorNew = 387;
inline constexpr int16_t kProfileEditorDelete = 388;
inline constexpr int16_t kProfileEditorGoBack = 154;
// The labels, the fields, the pop-up list and the count line.
inline constexpr int16_t kProfileEditorFieldId = -100;

// The table, its fields bound to the editor's state.
ControlRecord* profileEditorControls();
ControlRecord& profileEditorField(ProfileField field);
ControlRecord& profileEditorPopupList();
// Whether the control is one of the table's entry fields.
bool isProfileEditorField(const ControlRecord* control);
// The fields, the pop-up list and the count line are drawn again at the next poll.
void redrawProfileEditorFields();

}  // namespace vostrel
