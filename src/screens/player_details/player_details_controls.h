#pragma once

#include <cstdint>

#include "screens/player_details/player_details_state.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The player details screen (screen 3) and the ids it answers for.
inline constexpr int16_t kPlayerDetailsScreen = 3;
inline constexpr int16_t kDetailsOwnAtSign = 384;
inline constexpr int16_t kDetailsOpponentAtSign = 385;
inline constexpr int16_t kDetailsAccept = 389;
inline constexpr int16_t kDetailsProfiles = 383;
inline constexpr int16_t kDetailsCancel = 394;
inline constexpr int16_t kDetailsSecurity = 396;
inline constexpr int16_t kDetailsGoBack = 154;
// The labels, the fields, the pop-up lists and the status texts.
inline constexpr int16_t kDetailsFieldId = -100;

// The table, its fields bound to the screen's state.
ControlRecord* playerDetailsControls();
ControlRecord& playerDetailsField(DetailsField field);
// Whether the control is one of the table's text fields.
bool isPlayerDetailsField(const ControlRecord* control);
// The fields and the pop-up lists are drawn again at the next poll.
void redrawPlayerDetailsFields();

}  // namespace vostrel
