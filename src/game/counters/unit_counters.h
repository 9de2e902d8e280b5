#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;

// A unit's counter and its companions, drawn on `surface` at (x, y). The
// caller holds the display lock. True when something was drawn.
bool drawUnitCounter(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int32_t number, bool alt);
bool drawUnitCounterByIndex(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, int32_t number, bool alt);
// The counter in a tinted hex whose top-left is (x, y); `colour` is 0xBBGGRR.
bool drawUnitCounterHighlighted(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t level,
                                uint32_t colour);
bool drawUnitCounterTinted(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t level,
                           uint32_t colour);
bool drawNationBlankCounter(int16_t country, int32_t surface, int32_t x, int32_t y, int32_t number);
bool drawCounterPictureEntry(int16_t country, int16_t picture, int32_t surface, int32_t x, int32_t y, bool withStrip,
                             bool withSideTile, bool withLabel);
bool drawUnitTypeSymbol(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, int16_t bar);
bool drawFormationBadge(int16_t country, int16_t badge, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                        bool withNumber, bool blend);
bool drawUnitFormationBadge(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                            bool withNumber, bool blend);
bool drawUnitFormationBadgeByIndex(int16_t unitIndex, int32_t surface, int32_t x, int32_t y, bool zoom2x,
                                   bool withNumber, bool blend);
void drawUnitSideTile(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, bool shaded, bool marked);
bool drawUnitWithSteps(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y);
// The refit pip of counter sheet `sheet` with its shadow, beside the step tile
// whose slot starts at x: the pip at (x - 5, y - 1), the shadow at (x - 3, y + 1).
void drawRefitPip(GraphicsSystem& graphics, int32_t sheet, int32_t surface, int32_t x, int32_t y);

// Status bits of a stack's units, as the pips show them.
inline constexpr uint16_t kStatusPresent = 0x01;
inline constexpr uint16_t kStatusAttackReady = 0x02;
inline constexpr uint16_t kStatusUsedSupply = 0x04;
inline constexpr uint16_t kStatusOutOfSupply = 0x10;
inline constexpr uint16_t kStatusEmbarked = 0x20;
inline constexpr uint16_t kStatusReady = 0x40;

// The status word of unit `index` of the game's list (the record `unit`).
uint16_t unitStatusWord(int16_t index, const UnitRecord& unit);
// Which of the seven status pips (0-6) a unit's status word shows; the unit
// information panel shows the same.
int16_t statusPipIndex(uint16_t status);
// The pip that status word `status` shows, its top-left at (x, y) of `surface`.
bool drawUnitStatusPip(GraphicsSystem& graphics, uint16_t status, int32_t surface, int32_t x, int32_t y);
// The stack's count picture and, with `statuses` (four words), its pips.
bool drawStackCountAndStatus(const UnitRecord& unit, int32_t surface, int32_t x, int32_t y, int16_t count,
                             const uint16_t* statuses);
void drawMovementClassIcon(const UnitRecord& unit, int16_t row, int32_t surface, int32_t x, int32_t y,
                           int16_t colourGroup);
// The editor's class of the current cell's counter picture (0-5).
int16_t counterPictureClass(int16_t country);
void deriveUnitClassFromPicture(UnitRecord& unit);

}  // namespace vostrel
