#pragma once

#include <cstdint>
#include <string>

#include "data/records/forces/unit_record.h"
#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

class GraphicsSystem;

// The parts of the unit report, each drawn straight onto the page.

// What the parts share about the unit being shown.
struct UnitReportView {
  GraphicsSystem& graphics;
  int16_t index;
  const UnitRecord& unit;
  int32_t surface;
  SheetPoint origin;
  bool enemy;        // its side is not the side to move: its points are not shown
  StepBytes steps;   // the step states as shown
};

inline constexpr int32_t kReportTextFont = 1;
inline constexpr int32_t kReportValueFont = 5;
// How far below a step row's top its quality icons and digits stand.
inline constexpr int32_t kReportIconDrop = 15;
inline constexpr int32_t kReportDigitDrop = 14;

// The page's row of step slot 0..3 (the top slot is the highest row); units
// other than combat units use the row of slot 0.
int32_t reportStepRow(int slot);

// The name, the formation, the link or withdrawal, and the counter with its steps.
void drawUnitReportHeader(const UnitReportView& view);
// The grid of what the unit can do, its operation points and entrenchment.
void drawUnitReportAbilities(const UnitReportView& view);
// The type's value rows; the slot of the first full row of a combat unit,
// else 0.
int drawUnitReportValues(const UnitReportView& view);
// A combat unit's row per step; the slot of its first full row (0 when none).
int drawCombatReportRows(const UnitReportView& view);
// A headquarters' ratings, power, penalties and bonuses.
void drawHeadquartersReport(const UnitReportView& view);
// The supply dots beside the row of `supplySlot`, the movement class and the
// victory points.
void drawUnitReportStatus(const UnitReportView& view, int supplySlot);
// The box over a unit that is inactive or surprised.
void drawUnitReportAlert(const UnitReportView& view, int32_t backdrop);

// Shared by the parts; positions are relative to the report's origin.
void drawReportText(const UnitReportView& view, const std::string& text, int32_t x, int32_t y, int32_t font,
                    uint16_t edge, int32_t alignment);
// A cell of the panel parts picture.
void drawReportCell(const UnitReportView& view, SheetPoint cell, int32_t width, int32_t height, int32_t x, int32_t y,
                    bool keyed);
uint16_t reportColour(const UnitReportView& view, uint8_t red, uint8_t green, uint8_t blue);
// The edge colour of the grid's and the headquarters' texts.
uint16_t reportOlive(const UnitReportView& view);
// The defence half of the value row at `row`: the plain face, the face of a
// unit that can dig in here, or the face of a lost step.
enum class ReportDefenceFace { kPlain, kEntrenching, kLost };
void drawReportDefenceHalf(const UnitReportView& view, int32_t row, ReportDefenceFace face);
// The defence quality icon and digit of the value row at `row`, for the
// unit's `drawnSteps` (-1: the unit as a whole); nothing without a quality.
void drawReportDefenceQuality(const UnitReportView& view, int32_t row, int drawnSteps);
// The attack supply dots, the first at (x, y) and the rest leftward.
void drawReportAttackSupplyDots(const UnitReportView& view, int32_t x, int32_t y);
// "+1 Hex", "+2 Hexes"...
std::string extraHexesText(int count);

}  // namespace vostrel
