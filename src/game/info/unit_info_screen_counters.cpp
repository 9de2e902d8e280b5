/*
 * Draws a unit's counter for the information screen in a look that tells its state, and decides
 * which naval units the screen lists. Drawing takes a unit index, works out whether the unit has
 * an oma slot, then paints the body and either the withdrawn mark or a short label. The naval
 * filter works for the nation held in the screen's shared state and follows other rules in the
 * editor than in play.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/info/unit_info_screen_parts.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/orders/unit_evolution.h"

namespace vostrel {

namespace {

constexpr uint8_t kLastCountedArrival = 80;

// Tinted counters are drawn in a hex whose corner lies this far from the counter's.
constexpr int32_t kTintHexDx = 6;
constexpr int32_t kTintHexDy = 4;
constexpr int16_t kUnplacedTintLevel = 6;
constexpr int16_t kArrivingTintLevel = 10;
constexpr int16_t kUnseenTintLevel = 8;
// 0xBBGGRR.
constexpr uint32_t kBlackTint = 0x000000;
// Blue 0x40, green 0x40, red 0xFF: a light red.
constexpr uint32_t kArrivingTint = 0x4040FF;
constexpr uint32_t kUnseenTint = 0x808080;

constexpr SheetPoint kWithdrawnCell{82, 1};
constexpr int32_t kCounterLabelDx = 12;
constexpr int32_t kCounterLabelDy = 27;
constexpr int32_t kCounterLabelFont = 3;
constexpr ColourTriple kInfoWhite{255, 255, 255};
constexpr ColourTriple kInfoYellow{255, 255, 0};

// Links of the editor's chains that are not units of their own yet.
bool isLinkedFollower(uint8_t evolveKind) { return evolveKind == 2 || evolveKind == 4 || evolveKind == 6; }

bool isOwnOrSeen(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove || unit.sighting == 0;
}

// The first case that fits decides: an unplaced unit is darkened unless it has an oma slot, then
// arriving units turn red whatever their side, and the rest are judged by side and sighting.
void drawCounterBody(const UnitRecord& unit, bool inOma, int32_t x, int32_t y) {
  const auto tinted = [&](int16_t level, uint32_t colour) {
    drawUnitCounterTinted(unit, kScreenWorkPicture, x - kTintHexDx, y - kTintHexDy, level, colour);
  };
  if (!isPlaced(unit)) {
    if (inOma) {
      drawUnitCounter(unit, kScreenWorkPicture, x, y, -1, false);
    } else {
      tinted(kUnplacedTintLevel, kBlackTint);
    }
  } else if (unit.arrivalTurn != 0) {
    tinted(kArrivingTintLevel, kArrivingTint);
  } else if (isOwnOrSeen(unit)) {
    drawUnitCounter(unit, kScreenWorkPicture, x, y, -1, false);
  } else {
    tinted(kUnseenTintLevel, kUnseenTint);
  }
}

// The word under a counter that tells why it is not simply on the map.
void drawCounterLabel(GraphicsSystem& graphics, const UnitRecord& unit, bool inOma, int32_t x, int32_t y) {
  const bool arriving = unit.arrivalTurn >= 1 && unit.arrivalTurn <= kLastCountedArrival &&
                        unit.alertStatus < kFirstHeldAlertStatus;
  std::string label;
  ColourTriple edge = kInfoYellow;
  // One word at most is written, so the order ranks the reasons: a deactivated unit reads Res even
  // if it still has an arrival turn of 3, which could otherwise give +3.
  if (unit.alertStatus == kAlertDeactivated) {
    label = "Res";
    edge = kInfoWhite;
  } else if (arriving) {
    label = "+" + std::to_string(unit.arrivalTurn);
    if (!inOma) edge = kInfoWhite;
  } else if (unit.alertStatus >= kFirstHeldAlertStatus) {
    label = "Alert";
  } else if (inOma && unit.side == gameState().sideToMove) {
    label = "oma";
  } else {
    return;
  }
  writeWorkText(graphics, label, x + kCounterLabelDx, y + kCounterLabelDy, kCounterLabelFont, edge, kBitmapAlignCentre);
}

}  // namespace

// The stored omaIndex counts from 1, with 0 for none, so 3 gives slot 2. A unit under way is
// placed by its arrival status instead, the first travel status giving slot 0.
std::optional<int> unitOmaSlot(const UnitRecord& unit) {
  if (unit.omaIndex != 0) return unit.omaIndex - 1;
  if (unit.arrivalTurn != 0 && unit.arrivalStatus >= kFirstTravelStatus && unit.arrivalStatus <= kLastTravelStatus) {
    return unit.arrivalStatus - kFirstTravelStatus;
  }
  return std::nullopt;
}

void drawInfoScreenCounter(GraphicsSystem& graphics, int16_t index, int32_t x, int32_t y) {
  const UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr) return;
  const bool inOma = unitOmaSlot(*unit).has_value();
  drawCounterBody(*unit, inOma, x, y);
  if (unit->withdrawn != 0) {
    copyCell(graphics, kCounterWorkPicture, kWithdrawnCell, kCounterSide, kCounterSide, kScreenWorkPicture, x, y,
             true);
    return;
  }
  drawCounterLabel(graphics, *unit, inOma, x, y);
}

// With turn 5 and an arrival turn of 4 a unit comes on turn 9, so in a scenario of 8 turns it is
// left out, while an arrival turn of 3 just keeps it. kArrivalTurnHeld is exempt from this sum.
bool isListedNavalUnit(int16_t index) {
  const UnitRecord* unit = recordAt(gameDatabase().units, index);
  if (unit == nullptr || !isPlaced(*unit) || unit->country != unitInfoScreenState().nation || unit->onNavalLane == 0) {
    return false;
  }
  const GameState& state = gameState();
  // Units that come only after the last turn are left out unless all is shown.
  if (state.allVisible == 0 && unit->arrivalTurn != kArrivalTurnHeld &&
      state.turn + unit->arrivalTurn > activeScenario().turnCount) {
    return false;
  }
  if (editorActive() != 0) return !isLinkedFollower(unit->evolveKind);
  return !isUnitLinkOpen(index) && unit->arrivalTurn != kArrivalTurnClosed;
}

}  // namespace vostrel
