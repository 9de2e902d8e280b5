#include <array>

#include "data/records/forces/unit_record.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// The artists mark each counter picture with coloured pixels right of its
// side tile: the unit class at (113, 0), the grade at (113, 9) and the
// movement class along row 12.
constexpr SheetPoint kClassPixel{113, 0};
constexpr SheetPoint kGradePixel{113, 9};
constexpr int32_t kMovementPixelRow = 12;

struct ClassColour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// Classes 1 to 5 (supply, support, artillery, headquarters, combat).
constexpr std::array<ClassColour, 5> kClassColours{
    {{30, 112, 242}, {123, 123, 123}, {200, 28, 11}, {10, 250, 10}, {142, 137, 38}}};

// The movement pixels along the marker row, and the movement class of each.
// The last one lit gives the class.
struct MovementPixel {
  int32_t x;
  uint8_t moveClass;
};
constexpr std::array<MovementPixel, 5> kMovementPixels{
    {{113, kMoveClassLeg}, {116, kMoveClassHorse}, {119, kMoveClassWheel}, {122, kMoveClassTrack},
     {126, kMoveClassMech}}};
// Packed colours that agree in all but their last three decimal digits count
// as the same marker colour, which absorbs what the packing drops.
constexpr int32_t kClassColourTolerance = 1000;

constexpr uint8_t kEliteGrade = 3;
constexpr uint8_t kSubStandardGrade = 1;
constexpr uint8_t kNormalGrade = 2;

// Black when the pixel cannot be read.
ColourTriple markerPixel(GraphicsSystem& graphics, int16_t country, int32_t x, int32_t y) {
  ColourTriple triple;
  if (!graphics.qvgsGetPixelColor(counterSheetPicture(country), x, y, triple)) return {};
  return triple;
}

bool anyComponent(const ColourTriple& triple) { return triple.red != 0 || triple.green != 0 || triple.blue != 0; }

uint8_t gradeOf(const ColourTriple& triple) {
  if (triple.green != 0) return kEliteGrade;
  return triple.red != 0 ? kSubStandardGrade : kNormalGrade;
}

// The colour group's tens of a movement pixel: green 0, red 10, blue 20.
uint8_t colourGroupTens(const ColourTriple& triple) {
  if (triple.green != 0) return 0;
  return triple.red != 0 ? 10 : 20;
}

}  // namespace

int16_t counterPictureClass(int16_t country) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || countryRecord(country) == nullptr) return 0;
  const CurrentCounterCell& cell = currentCounterCell();
  // An unreadable pixel reads black, which matches no class colour.
  const ColourTriple triple = markerPixel(*graphics, country, cell.x + kClassPixel.x, cell.y + kClassPixel.y);
  const bool rgb555 = graphics->qvgsIsRgb555();
  const int32_t marker = packColourTriple(rgb555, triple) / kClassColourTolerance;
  for (size_t index = 0; index < kClassColours.size(); ++index) {
    const ClassColour& colour = kClassColours[index];
    if (packColour(rgb555, colour.red, colour.green, colour.blue) / kClassColourTolerance == marker) {
      return static_cast<int16_t>(index + 1);
    }
  }
  return 0;
}

void deriveUnitClassFromPicture(UnitRecord& unit) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Without a picture of its own there are no marker pixels to read, and the
  // unit keeps the class it has.
  if (graphics == nullptr || selectCounterSheet(unit.country, unit.counterSymbol, false) == 0) return;
  const int32_t x0 = currentCounterCell().x;
  const int32_t y0 = currentCounterCell().y;
  unit.unitType = static_cast<uint8_t>(counterPictureClass(unit.country));
  unit.movementCode = 0;
  unit.troopQuality = gradeOf(markerPixel(*graphics, unit.country, x0 + kGradePixel.x, y0 + kGradePixel.y));
  const MovementPixel* lastLit = nullptr;
  uint8_t tens = 0;
  for (const MovementPixel& pixel : kMovementPixels) {
    const ColourTriple triple = markerPixel(*graphics, unit.country, x0 + pixel.x, y0 + kMovementPixelRow);
    if (!anyComponent(triple)) continue;
    lastLit = &pixel;
    tens = colourGroupTens(triple);
  }
  if (lastLit == nullptr) {
    unit.moveClass = kMoveClassLeg;
    return;
  }
  unit.moveClass = lastLit->moveClass;
  unit.movementCode = static_cast<uint8_t>(tens + lastLit->moveClass);
}

}  // namespace vostrel
