/*
 * Holds the control table of the battle set-up screen and a second list with its places in the
 * large layout. Small constexpr helpers build the records, so that shared sizes and picture cells
 * are written once. The table itself is not constant, because the screen keeps each control's
 * current state in its records.
 */
#include "game/battle/battle_panel_controls.h"

#include <iterator>

namespace vostrel {

namespace {

constexpr ControlRecord button(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                               int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// Square buttons are 27 by 27 and take their picture from row 1 of the sheet, so only the column
// differs.
constexpr ControlRecord square(int16_t id, int16_t x, int16_t y, int16_t cellX) { return button(id, x, y, 27, 27, cellX, 1); }

// The four slot buttons share one picture cell and one row; at 20 wide and 24 apart they leave
// gaps of 4 pixels.
constexpr ControlRecord slotButton(int16_t id, int16_t x) { return button(id, x, 513, 20, 21, 531, 1); }

constexpr ControlRecord area(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

constexpr ControlRecord commandArea(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return area(kControlCommandArea, id, x, y, w, h);
}

// The map view's rectangle is the current layout's map window. The special
// attack and combat table areas answer only the right press that explains
// them; the direction areas show the attackers of the neighbour that way.
ControlRecord controls[] = {
    button(4, 981, 3, 16, 14, 1, 61),
    button(3, 1001, 3, 16, 14, 1, 1),
    area(kControlOverviewMap, 210, 860, 66, 159, 106),
    area(kControlMapView, 212, 0, 0, 0, 0),
    slotButton(244, 842),
    slotButton(245, 866),
    slotButton(246, 890),
    slotButton(247, 914),
    square(kNextAttackingHexButton, 969, 509, 273),
    commandArea(271, 821, 184, 203, 323),
    square(kConductCombatButton, 540, 720, 334),
    square(kCommitAllButton, 539, 669, 245),
    square(kSpecialAttackButton, 441, 670, 362),
    commandArea(286, 169, 664, 316, 100),
    square(kBattleReturnButton, 981, 732, 306),
    commandArea(279, 820, 537, 200, 200),
    commandArea(280, 750, 633, 22, 32),
    commandArea(281, 776, 649, 26, 32),
    commandArea(282, 776, 681, 26, 32),
    commandArea(283, 750, 697, 22, 32),
    commandArea(284, 720, 681, 26, 32),
    commandArea(285, 720, 649, 26, 32),
    square(kBattleDoneButton, 540, 720, 306),
    ControlRecord{},
};

// Entries give id, x and y only. Controls 277 and 275 share one place here, as they do in the
// table above, because one replaces the other once the battle is resolved; move both together.
constexpr ControlLayoutOverride largeLayout[] = {
    {4, 1231, 7},    {3, 1251, 7},    {210, 1109, 66}, {212, 0, 0},     {244, 1092, 729}, {245, 1116, 729},
    {246, 1140, 729}, {247, 1164, 729}, {273, 1219, 725}, {271, 1071, 400}, {277, 661, 976},  {276, 660, 925},
    {278, 562, 926}, {286, 290, 920}, {274, 1231, 965}, {279, 1070, 770}, {280, 991, 889},  {281, 1017, 905},
    {282, 1017, 937}, {283, 991, 953}, {284, 961, 937}, {285, 961, 905}, {275, 661, 976},  {kControlTableEnd, 0, 0},
};

// This catches a missing or extra entry but not a wrong id or order, which must be checked by hand
// when a control is added.
static_assert(std::size(controls) == std::size(largeLayout), "one large-layout place per control");

}  // namespace

ControlRecord* battlePanelControls() { return controls; }

const ControlLayoutOverride* battlePanelLayout2() { return largeLayout; }

}  // namespace vostrel
