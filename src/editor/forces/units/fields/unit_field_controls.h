#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"
#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The units page's buttons, by id.
inline constexpr int16_t kUnitsNextUnitButton = 36;
inline constexpr int16_t kUnitsPreviousUnitButton = 37;
inline constexpr int16_t kUnitsNewButton = 38;
inline constexpr int16_t kUnitsStoreTemplateButton = 39;
inline constexpr int16_t kUnitsPasteFieldsButton = 40;
inline constexpr int16_t kUnitsDeleteButton = 41;
inline constexpr int16_t kUnitsPasteTemplateButton = 42;
inline constexpr int16_t kUnitsFirstGridButton = 64;
inline constexpr int16_t kUnitsNextCountryButton = 64;
inline constexpr int16_t kUnitsMapLocationButton = 65;
inline constexpr int16_t kUnitsUnknownUnitsButton = 66;
inline constexpr int16_t kUnitsEditAllButton = 67;
inline constexpr int16_t kUnitsEditCombatButton = 68;
inline constexpr int16_t kUnitsFreeViewButton = 70;
inline constexpr int16_t kUnitsEditHeadquartersButton = 72;
inline constexpr int16_t kUnitsCountersButton = 73;
inline constexpr int16_t kUnitsTextFileButton = 74;
inline constexpr int16_t kUnitsGoBackButton = 75;
inline constexpr int16_t kUnitsPreviousPageButton = 76;
inline constexpr int16_t kUnitsEditorButton = 77;
inline constexpr int16_t kUnitsNextPageButton = 78;
inline constexpr int16_t kUnitsGridArea = 7;
// "Next Country"'s face in the buttons picture, where the country's flag is
// painted into its four looks over a clean copy kept at (956, 1).
inline constexpr int16_t kUnitsCountryFaceX = 620;
inline constexpr int16_t kUnitsCountryFaceY = 601;

// The page's table: its buttons, the grid's mouse area, the map, and the
// captions, fields and status lines of its field pages, every field bound to
// the page's copy of the current unit. Built once; the status lines point at
// the page's texts as bindUnitsStatusTexts last left them.
ControlRecord* unitsPageControls();
// Points every status line at its text again after the texts changed.
void bindUnitsStatusTexts();
// The run-time lists' items: 27 entries and the end.
PopupMenuItem* unitsFormationItems();
PopupMenuItem* unitsUnknownGroupItems();
PopupMenuItem* unitsStartTerrainItems();
// The view's button (1..6), and the view a button chooses (0 for none).
int16_t unitsViewButton(int16_t view);
int16_t unitsViewOfButton(int16_t id);

}  // namespace vostrel
