/*
 * Lays out the main screen's controls in two parallel tables: a mutable one with each control's
 * kind, id, rectangle and cell for the smaller layout, and a constant one with an id and a place
 * for 1280 x 1024. openMainScreen hands both to initControlLayout, selects a layout, resets the
 * control states and then opens the screen on the same mutable table. Adding, removing or moving
 * an entry in one table needs the same change in the other.
 */
#include "game/screen/main_screen_controls.h"

#include <array>

#include "game/screen/main_screen.h"

namespace vostrel {

namespace {

constexpr ControlRecord button(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                               int16_t cellY) {
  // Designated initializers must follow the order in which ControlRecord declares its members.
  // Members left out keep their defaults.
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// The small square buttons.
constexpr ControlRecord square(int16_t id, int16_t x, int16_t y, int16_t cellX, int16_t cellY) {
  // Width and height are fixed at 27, so button 5 at (715, 700) covers x 715 to 741, and its
  // neighbour 6 starts at 746.
  return button(id, x, y, 27, 27, cellX, cellY);
}

// For controls without a cell of their own: cellX and cellY stay at their defaults, and the caller
// names the kind.
constexpr ControlRecord area(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The map view's rectangle is the current layout's map window, set when the
// screen is drawn.
ControlRecord controls[] = {
    button(4, 981, 3, 16, 14, 1, 61),
    button(3, 1001, 3, 16, 14, 1, 1),
    button(209, 984, 24, 35, 35, 18, 1),
    area(kControlOverviewMap, 210, 860, 66, 159, 106),
    area(kControlMapView, 212, 0, 0, 0, 0),
    // The unit finder's categories.
    square(227, 152, 677, 440, 141),
    square(228, 182, 677, 815, 247),
    square(229, 212, 677, 843, 135),
    square(230, 242, 677, 787, 247),
    square(231, 272, 677, 871, 135),
    square(232, 302, 677, 843, 247),
    square(233, 152, 709, 731, 135),
    square(234, 182, 709, 787, 135),
    square(235, 212, 709, 759, 135),
    square(236, 242, 709, 815, 135),
    square(237, 272, 709, 899, 135),
    square(238, 302, 709, 675, 135),
    button(214, 822, 102, 33, 33, 148, 142),
    // The unit finder's next unit of a type.
    button(239, 162, 628, 26, 26, 933, 1),
    button(240, 206, 628, 26, 26, 933, 109),
    button(241, 250, 628, 26, 26, 933, 217),
    button(243, 294, 628, 26, 26, 933, 433),
    square(225, 715, 637, 703, 252),
    square(224, 746, 637, 675, 252),
    square(226, 777, 637, 619, 252),
    square(289, 715, 669, 845, 484),
    square(290, 746, 669, 440, 141),
    square(291, 777, 669, 1, 416),
    square(5, 715, 700, 731, 252),
    square(6, 746, 700, 412, 141),
    square(216, 777, 700, 733, 484),
    // The unit command bar.
    square(248, 876, 251, 244, 1),
    square(249, 905, 251, 244, 1),
    square(250, 934, 251, 244, 1),
    square(251, 963, 251, 244, 1),
    square(252, 992, 251, 244, 1),
    square(253, 847, 251, 244, 1),
    // The hexside buttons, north clockwise.
    button(254, 629, 634, 38, 32, 657, 1),
    button(255, 659, 650, 38, 32, 657, 1),
    button(256, 659, 682, 38, 32, 657, 1),
    button(257, 629, 698, 38, 32, 657, 1),
    button(258, 599, 682, 38, 32, 657, 1),
    button(259, 599, 650, 38, 32, 657, 1),
    square(263, 528, 712, 619, 370),
    square(264, 478, 712, 876, 484),
    // The placement panel, the top bar and the hex stack panel.
    area(kControlCommandArea, 265, 148, 626, 185, 115),
    area(kControlCommandArea, 267, 334, 626, 126, 115),
    area(kControlCommandArea, 269, 461, 626, 64, 115),
    area(kControlCommandArea, 268, 525, 626, 64, 115),
    area(kControlCommandArea, 270, 823, 3, 155, 58),
    area(kControlCommandArea, 266, 820, 280, 203, 443),
    // The side bar.
    square(215, 29, 663, 761, 484),
    square(288, 57, 663, 29, 416),
    square(287, 85, 663, 57, 416),
    square(260, 15, 691, 169, 416),
    square(294, 43, 691, 85, 416),
    square(295, 71, 691, 113, 416),
    square(296, 99, 691, 141, 416),
    square(261, 43, 719, 197, 416),
    square(217, 71, 719, 225, 416),
    button(218, 109, 726, 30, 18, 170, 1),
    ControlRecord{},
};

// Entries follow the order of controls. The groups move by different amounts, so a shift worked
// out for one does not fit another: 225 goes from (715, 637) to (956, 893), 241 right and 256
// down; 248 goes from (876, 251) to (1126, 413), 250 right and 162 down; 215 goes 256 straight
// down.
constexpr ControlLayoutOverride largeLayout[] = {
    {4, 1231, 7},    {3, 1251, 7},    {209, 1233, 26}, {210, 1109, 66}, {212, 0, 0},     {227, 382, 933},
    {228, 412, 933}, {229, 442, 933}, {230, 472, 933}, {231, 502, 933}, {232, 532, 933}, {233, 382, 965},
    {234, 412, 965}, {235, 442, 965}, {236, 472, 965}, {237, 502, 965}, {238, 532, 965}, {214, 1071, 102},
    {239, 392, 884}, {240, 436, 884}, {241, 480, 884}, {243, 524, 884}, {225, 956, 893}, {224, 987, 893},
    {226, 1018, 893}, {289, 956, 925}, {290, 987, 925}, {291, 1018, 925}, {5, 956, 956},  {6, 987, 956},
    {216, 1018, 956}, {248, 1126, 413}, {249, 1155, 413}, {250, 1184, 413}, {251, 1213, 413}, {252, 1242, 413},
    {253, 1097, 413}, {254, 870, 890}, {255, 900, 906}, {256, 900, 938}, {257, 870, 954}, {258, 840, 938},
    {259, 840, 906}, {263, 758, 968}, {264, 708, 968}, {265, 378, 882}, {267, 564, 882}, {269, 691, 882},
    {268, 755, 882}, {270, 1073, 5},  {266, 1070, 442}, {215, 29, 919},  {288, 57, 919},  {287, 85, 919},
    {260, 15, 947},  {294, 43, 947},  {295, 71, 947},  {296, 99, 947},  {261, 43, 975},  {217, 71, 975},
    {218, 109, 982}, {kControlTableEnd, 0, 0},
};

// Compares the counts alone, the ending entries included. It stops the build when a control is
// added to one table only, but entries in a different order still pass, so the ids must be kept in
// step by hand.
static_assert(std::size(controls) == std::size(largeLayout), "one large-layout place per control");

}  // namespace

// Gives out the table itself, not a copy: resetControlStates writes through this pointer, and
// isMainScreenCurrent knows the screen by this address.
ControlRecord* mainScreenControls() { return controls; }

const ControlLayoutOverride* mainScreenLargeLayout() { return largeLayout; }

}  // namespace vostrel
