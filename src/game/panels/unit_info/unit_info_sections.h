#pragma once

#include <cstdint>
#include <string>

#include "data/records/forces/unit_record.h"
#include "game/counters/counter_sheet_cells.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

class GraphicsSystem;

// The parts of the unit information panel, each composed into the panel work
// picture in the order the panel draws them.

inline constexpr int32_t kPanelWorkPicture = 46;
inline constexpr int32_t kUnitPanelWidth = 203;
inline constexpr int32_t kUnitPanelHeight = 109;

// The value row and the bottom row sit here, each 193 x 28 from the panel
// parts picture.
inline constexpr SheetPoint kValueRowPlace{7, 48};
inline constexpr SheetPoint kBottomRowPlace{7, 77};
inline constexpr int32_t kPanelRowWidth = 193;
inline constexpr int32_t kPanelRowHeight = 28;
// The font of the values the rows show.
inline constexpr int32_t kUnitInfoValueFont = 5;

// What the panel's parts share about the unit being shown.
struct UnitPanelView {
  GraphicsSystem& graphics;
  int16_t index;
  UnitRecord& unit;
  bool templateView;
  bool battlePanelOpen;
  bool lit = false;    // shown with its attack supply in hand
  bool ready = false;  // may still act this turn
  int attack = 0;
  int defence = 0;
  int fireNumber = 0;  // 0 for a unit that does not fire
};

// Steps 6-9: the status pip, the step tiles, the replacement count and the strip.
void drawUnitPanelHeader(const UnitPanelView& view);
// Record corrections, the values and the readiness the rows are drawn with.
void prepareUnitPanelValues(UnitPanelView& view);
// The value row by the unit's type; sets the fire number.
void drawUnitPanelValueRow(UnitPanelView& view);
// A headquarters' value row with its ratings, refits and die bonuses.
void drawHeadquartersRow(const UnitPanelView& view);
// The bottom row: entrenchment, operations, fire numbers, quality, supply,
// the headquarters badge and shift, and the movement points.
void drawUnitPanelBottom(const UnitPanelView& view);
// The fire and defensive-fire numbers, and the attack and defence qualities.
void drawUnitPanelFireNumbers(const UnitPanelView& view);
void drawUnitPanelQuality(const UnitPanelView& view);

// Shared by the parts: a text on the panel work picture, black faced and shadowed.
void drawPanelText(const UnitPanelView& view, const std::string& text, int32_t x, int32_t y, int32_t font,
                   uint16_t edge, int32_t alignment);
void copyPanelPart(const UnitPanelView& view, SheetPoint cell, int32_t width, int32_t height, int32_t x, int32_t y,
                   bool keyed);
uint16_t panelColour(const UnitPanelView& view, uint8_t red, uint8_t green, uint8_t blue);
// A 20 x 20 icon of the panel parts at `place` of the panel work picture with
// `count` written on it: a unit's replacements, a strong point's repairs.
void drawCountedIcon(GraphicsSystem& graphics, SheetPoint icon, SheetPoint place, int count);

}  // namespace vostrel
