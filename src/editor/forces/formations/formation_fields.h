#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The formation data page's controls: the data pages' frame, the country
// button, the roster's buttons and areas, and the fields bound to the
// page's edit copy and texts, on every page (the common fields), page -99
// (the entries) and page -98 (the computer's data).

inline constexpr int16_t kFormationCountryButton = 44;
inline constexpr int16_t kFormationEarlierButton = 46;
inline constexpr int16_t kFormationRenumberButton = 47;
inline constexpr int16_t kFormationLaterButton = 48;
inline constexpr int16_t kFormationCommanderArea = 10;
inline constexpr int16_t kFormationFirstRosterArea = 11;
inline constexpr int16_t kFormationLastRosterArea = 18;
inline constexpr int16_t kFormationEntriesPage = -99;
inline constexpr int16_t kFormationAiDataPage = -98;

ControlRecord* formationDataControls();
// "Variant Status" offers "Historic Unit" alone under the historic set, the
// variants' three states under a variant.
void useFormationVariantStatusList(bool underVariant);

}  // namespace vostrel
