#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/supply/pinning.h"
#include "rules/units/values/unit_held_back.h"

namespace vostrel {

namespace {

// The box dims the step rows in the middle of the page with its clean
// background. The lines stand below the rows, where the page is free, rather
// than on the box: over the rows' bars and figures they could not be read.
// They are centred left of the place a linked unit's counter takes (x 316).
constexpr SheetPoint kAlertBoxPlace{57, 94};
constexpr int32_t kAlertBoxWidth = 326;
constexpr int32_t kAlertBoxHeight = 124;
constexpr int32_t kBoxBlendLevel = 6;
constexpr int32_t kLinesCentreX = 185;
constexpr int32_t kFirstLineY = 228;
constexpr int32_t kSecondLineY = 244;
constexpr int32_t kThirdLineY = 260;
constexpr int32_t kFourthLineY = 276;

void drawBox(const UnitReportView& view, int32_t backdrop) {
  blendCell(view.graphics, backdrop, {view.origin.x + kAlertBoxPlace.x, view.origin.y + kAlertBoxPlace.y},
            kAlertBoxWidth, kAlertBoxHeight, view.surface, view.origin.x + kAlertBoxPlace.x,
            view.origin.y + kAlertBoxPlace.y, true, kBoxBlendLevel);
}

void drawLine(const UnitReportView& view, const std::string& text, int32_t y, uint16_t edge) {
  drawReportText(view, text, kLinesCentreX, y, kReportTextFont, edge, kBitmapAlignCentre);
}

void drawInactive(const UnitReportView& view) {
  const uint16_t white = reportColour(view, 255, 255, 255);
  drawLine(view, "Unit will be released by", kFirstLineY, white);
  drawLine(view, "Alert Warning", kSecondLineY, white);
  const CountryRecord* country = countryRecord(view.unit.country);
  if (country != nullptr && country->reservesActivateTurn != 0) {
    drawLine(view, "or on turn " + std::to_string(country->reservesActivateTurn), kThirdLineY, white);
  }
}

void drawSurprised(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  const int distance = activationDistance(unit.side);
  const bool enemyNear = isEnemyWithinRange(unit.column, unit.row, unit.side);
  const uint16_t edge = enemyNear ? reportColour(view, 0, 192, 0) : reportColour(view, 255, 64, 64);
  drawLine(view, "This unit is surprised", kFirstLineY, edge);
  if (distance == 0) {
    drawLine(view, "It will become active this turn", kSecondLineY, edge);
    return;
  }
  const std::string hexes = std::to_string(distance) + " hexes";
  drawLine(view, enemyNear ? "Will activate next turn as an" : "It will become active if an", kSecondLineY, edge);
  drawLine(view, "enemy controlled hex is within", kThirdLineY, edge);
  drawLine(view, enemyNear ? hexes : hexes + " or on turn " + std::to_string(firstTurnWithoutSurprise(unit.side)),
           kFourthLineY, edge);
}

}  // namespace

void drawUnitReportAlert(const UnitReportView& view, int32_t backdrop) {
  if (view.unit.alertStatus == kAlertDeactivated) {
    drawBox(view, backdrop);
    drawInactive(view);
  } else if (view.unit.pinned != 0) {
    drawBox(view, backdrop);
    drawSurprised(view);
  }
}

}  // namespace vostrel
