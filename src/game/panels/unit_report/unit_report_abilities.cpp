/*
 * Draws what the unit can do: a grid of ability icons, two point boxes and the entrenchment
 * values, all taken from the unit's record and a few rule lookups. Icons go through drawAbility,
 * which puts a blank cell where an ability is lacking, and their captions through drawAbilityText,
 * which places them relative to the icon. Some places depend on the unit type and are left
 * untouched, not blanked, for types they do not concern. The groups use separate places on the
 * page and pass nothing to one another.
 */
#include <string>

#include "data/game_database.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Every ability has a 27 x 27 cell; one the unit lacks shows the blank cell.
constexpr int32_t kAbilitySide = 27;
constexpr SheetPoint kBlank{165, 778};
// Measured from the icon's corner: 30 across leaves 3 pixels after the 27 wide icon.
constexpr SheetPoint kTextOffset{30, 9};

// The icon places form a grid with columns 35 apart from x 404 and rows 32 apart from y 94, so a
// new icon has to take a free square of it.
constexpr SheetPoint kReplacementPlace{404, 94};
constexpr SheetPoint kInfantryReplacements{137, 834};
constexpr SheetPoint kMechanizedReplacements{109, 834};
constexpr SheetPoint kBridgeEngineerPlace{439, 94};
constexpr SheetPoint kBridgeEngineer{137, 806};
constexpr SheetPoint kDetachPlace{474, 94};
constexpr SheetPoint kDetach{221, 778};
constexpr SheetPoint kExtraRangePlace{509, 158};
constexpr SheetPoint kExtraRange{193, 778};

constexpr int32_t kTransportRow = 126;
constexpr int32_t kFirstTransportColumn = 404;
constexpr int32_t kTransportPitch = 35;
constexpr SheetPoint kFirstTransport{193, 806};
constexpr int32_t kTransportCellPitch = 28;
constexpr SheetPoint kLivesPlace{509, 126};
constexpr SheetPoint kLives{221, 834};
constexpr uint8_t kOneLife = 1;
constexpr SheetPoint kSupportActionPlace{509, 94};
constexpr SheetPoint kSupportAction{277, 778};
constexpr SheetPoint kSupportNumberPlace{544, 94};
constexpr SheetPoint kArmourPlace{509, 190};
constexpr SheetPoint kArmour{277, 834};

constexpr SheetPoint kOperationsCell{162, 747};
constexpr SheetPoint kAllowanceCell{218, 747};
constexpr int32_t kPointsCellWidth = 46;
constexpr int32_t kPointsCellHeight = 28;
constexpr SheetPoint kOperationsPlace{404, 158};
constexpr SheetPoint kAllowancePlace{455, 158};
constexpr SheetPoint kPointsTextOffset{40, 5};

constexpr SheetPoint kEntrenchPlace{315, 53};
constexpr SheetPoint kHedgehog{165, 834};
constexpr SheetPoint kDigIn{81, 834};
constexpr SheetPoint kEntrenchTextPlace{355, 62};

void drawAbility(const UnitReportView& view, bool has, SheetPoint cell, SheetPoint place) {
  drawReportCell(view, has ? cell : kBlank, kAbilitySide, kAbilitySide, place.x, place.y, false);
}

void drawAbilityText(const UnitReportView& view, const std::string& text, SheetPoint place) {
  drawReportText(view, text, place.x + kTextOffset.x, place.y + kTextOffset.y, kReportTextFont, reportOlive(view),
                 kBitmapAlignLeft);
}

// Replacements and bridge repair concern support and combat units, detaching and extra range
// combat units alone. For other types this returns before drawing, so not even blank cells appear.
void drawSupportAndCombatAbilities(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  const bool combat = unit.unitType == kUnitTypeCombat;
  if (unit.unitType != kUnitTypeSupport && !combat) return;
  const uint8_t replacements = unit.replacementClass;
  // Class 1 picks the infantry cell and class 2 the mechanized one. For other classes the choice
  // made here does not matter, because the blank cell is drawn instead.
  drawAbility(view, replacements == 1 || replacements == 2,
              replacements == 1 ? kInfantryReplacements : kMechanizedReplacements, kReplacementPlace);
  drawAbility(view, unit.canRepairBridge == 1, kBridgeEngineer, kBridgeEngineerPlace);
  if (!combat) return;
  drawAbility(view, unit.canDetach == 1, kDetach, kDetachPlace);
  drawAbility(view, unit.reconBonus != 0, kExtraRange, kExtraRangePlace);
  if (unit.reconBonus != 0) drawAbilityText(view, extraHexesText(unit.reconBonus), kExtraRangePlace);
}

void drawTransportAndLives(const UnitReportView& view) {
  for (int kind = kTransportByTrucks; kind <= kTransportByShips; ++kind) {
    // The kind's distance from the first one sets both the sheet cell and the page column: the
    // second kind uses cell x 221 and page x 439. The kinds must therefore stay consecutive and in
    // the order of the sheet.
    const int32_t column = kind - kTransportByTrucks;
    drawAbility(view, unitTransportStatus(view.index, kind, false, true) != 0,
                {kFirstTransport.x + kTransportCellPitch * column, kFirstTransport.y},
                {kFirstTransportColumn + kTransportPitch * column, kTransportRow});
  }
  // Zero shows the blank cell without a caption, 1 reads "One Life" and other values read
  // "Unlimited".
  const uint8_t lives = view.unit.kiaStatus;
  drawAbility(view, lives != 0, kLives, kLivesPlace);
  if (lives != 0) drawAbilityText(view, lives == kOneLife ? "One Life" : "Unlimited", kLivesPlace);
}

void drawSupportAction(const UnitReportView& view) {
  // Units of other types count as 0 whatever their aaFire holds, which gives them the blank cell.
  const int number = view.unit.unitType == kUnitTypeSupport ? view.unit.aaFire : 0;
  drawAbility(view, number != 0, kSupportAction, kSupportActionPlace);
  // A number of kNeverHits or more still shows the icon, but no figure beside it.
  if (number >= 1 && number < kNeverHits) {
    drawReportCell(view, fireNumberCell(number, true), kNumberCellWidth, kNumberCellHeight, kSupportNumberPlace.x,
                   kSupportNumberPlace.y, true);
  }
}

// A ship's operation points are its lane's movement.
int operationPoints(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  if (unit.onNavalLane == 0) return unit.unitOps + unit.hqExtraOps;
  const int lane = unitTerrainFeatureCode(view.index, nullptr);
  // Guards the table index below. The 0 returned for a unit without a valid lane is printed as "*"
  // by drawPoints.
  if (lane < 0 || lane >= kLaneCount) return 0;
  return gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)].moveCostGood[0];
}

// The box is drawn first and the figure on top of it, its right edge 40 from the box's left: at
// place x 404 the number ends at 444, however many digits it has.
void drawPoints(const UnitReportView& view, SheetPoint cell, SheetPoint place, int points) {
  drawReportCell(view, cell, kPointsCellWidth, kPointsCellHeight, place.x, place.y, false);
  drawReportText(view, points != 0 ? std::to_string(points) : "*", place.x + kPointsTextOffset.x,
                 place.y + kPointsTextOffset.y, kReportValueFont, reportOlive(view), kBitmapAlignRightEdge);
}

void drawArmour(const UnitReportView& view) {
  const uint8_t armour = view.unit.directArmor;
  drawAbility(view, armour != 0, kArmour, kArmourPlace);
  if (armour != 0) drawAbilityText(view, "+" + std::to_string(armour) + " to armor", kArmourPlace);
}

// "+bonus/percentage%", or "*" for the bonus when there is none.
std::string entrenchValues(int bonus, int percentage) {
  return (bonus != 0 ? "+" + std::to_string(bonus) : std::string{"*"}) + "/" + std::to_string(percentage) + "%";
}

// There are three outcomes: a headquarters leaves the place untouched, a unit that never
// entrenches gets the blank cell, and the rest get an icon with their country's values.
void drawEntrenchment(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  if (unit.unitType == kUnitTypeHeadquarters) return;
  if (unit.entrenchRule == kNeverEntrenches) {
    drawReportCell(view, kBlank, kAbilitySide, kAbilitySide, kEntrenchPlace.x, kEntrenchPlace.y, false);
    return;
  }
  const bool hedgehog = unit.canHedgehog != 0;
  drawReportCell(view, hedgehog ? kHedgehog : kDigIn, kAbilitySide, kAbilitySide, kEntrenchPlace.x, kEntrenchPlace.y,
                 false);
  const CountryRecord* country = countryRecord(unit.country);
  // Without a country record the icon stays on the page and just the values are left out.
  if (country == nullptr) return;
  // A unit that can hedgehog shows the fort values in brackets before the dug-in ones, as in
  // "[+3/40%] +2/20%"; the others show the dug-in part alone.
  const std::string prefix =
      hedgehog ? "[" + entrenchValues(country->fortCombatShift, country->fortStrengthBonus) + "] " : std::string{};
  drawReportText(view, prefix + entrenchValues(country->dugInCombatShift, country->dugInStrengthBonus),
                 kEntrenchTextPlace.x, kEntrenchTextPlace.y, kReportTextFont, reportOlive(view), kBitmapAlignLeft);
}

}  // namespace

void drawUnitReportAbilities(const UnitReportView& view) {
  drawSupportAndCombatAbilities(view);
  drawTransportAndLives(view);
  drawSupportAction(view);
  // The first box includes the headquarters' extra points or a ship's lane movement, the second is
  // the bare unitOps. With unitOps 6 and hqExtraOps 2, a land unit shows 8 and 6.
  drawPoints(view, kOperationsCell, kOperationsPlace, operationPoints(view));
  drawPoints(view, kAllowanceCell, kAllowancePlace, view.unit.unitOps);
  drawArmour(view);
  drawEntrenchment(view);
}

}  // namespace vostrel
