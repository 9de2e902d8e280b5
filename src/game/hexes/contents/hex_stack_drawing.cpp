/*
 * Draws the stack on one hex: the top unit's counter, tinted or highlighted by its state, and then
 * the count and pips of the stack. How well the watching player sees the top unit decides whether
 * anything is drawn and whether the counter is the generic one. That decision travels to the
 * counter routines in a flag on the unit record, set before the drawing and cleared after it. The
 * highlight colours depend on the formation chosen in the shared hex contents state.
 */
#include <array>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/hexes/contents/hex_contents.h"
#include "game/hexes/contents/hex_contents_drawing.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/map_view_services.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

constexpr int16_t kCounterTintLevel = 6;
constexpr int32_t kCounterOffsetX = 6;
constexpr int32_t kCounterOffsetY = 4;

bool eliminatedUnitsShown() { return mapView().isEliminatedUnitsViewOn(); }

// How much of the unit the watching player may see: during a computer turn
// or a replay the watcher is the side not moving, otherwise the side to move.
int16_t visibilityLevel(const UnitRecord& unit) {
  const bool playback = playbackState() != kNormalPlay;
  const bool unitOfMovingSide = unit.side == gameState().sideToMove;
  int16_t level = kSightingSeen;
  // The two flags are equal in just the cases where the unit is not the watcher's: an enemy of the
  // moving side in normal play, or a unit of the moving side during playback. Such a unit shows by
  // its sighting; the watcher's own stay fully seen.
  if (playback == unitOfMovingSide && sideOption(unit.side, kOptionAlwaysVisible) == 0) level = unit.sighting;
  const bool bothComputerPlayed =
      sideOption(1, kOptionComputerLevel) != 0 && sideOption(2, kOptionComputerLevel) != 0;
  // Applied last, so it lifts whatever limit the sighting has set.
  if (bothComputerPlayed || eliminatedUnitsShown()) level = kSightingSeen;
  return level;
}

void drawTinted(const HexInDrawing& hex, const UnitRecord& unit, MarkColour colour) {
  // The tinted and highlighted routines are given the hex's corner, while the plain counter and
  // the stack count are given the counter's own corner, offset by (6, 4).
  drawUnitCounterTinted(unit, hex.picture, hex.x, hex.y, kCounterTintLevel, tintColour(colour));
}

// The colour of a highlighted formation's unit, or none for any other unit.
bool formationHighlight(const UnitRecord& unit, MarkColour& colour) {
  const int16_t formation = getCurrentFormation();
  // Must come before the comparison below, where a unit whose formationIndex is -1 would otherwise
  // match.
  if (formation == -1) return false;
  // Tested before membership, so a headquarters that meets both conditions turns white.
  if (isHqUnderHighlightedFormation(unit)) {
    colour = kWhite;
    return true;
  }
  if (unit.formationIndex != formation) return false;
  // Any attachment other than kAttachedInRange gives yellow, whatever the range flag says; the
  // flag then chooses between blue and cyan.
  colour = unit.attachedToHq != kAttachedInRange ? kYellow : unit.inHqRange != 0 ? kBlue : kCyan;
  return true;
}

void drawTopCounter(const HexInDrawing& hex, const UnitRecord& unit) {
  const bool placementMode = displaySwitchOn(SWITCH_PLACEMENT_MODE);
  MarkColour highlight;
  // The first condition that holds decides the look, so the order is a ranking: placement marks,
  // moved units, fixed units, deactivated units, pinned units and last the formation highlight. A
  // moved and pinned unit of the side to move is thus black while darkening is on.
  if (placementMode && hexField(hex.cell, kDimMark) != 0) {
    drawTinted(hex, unit, kBlack);
  } else if (placementMode && hexField(hex.cell, kAiAttackTargetMark) != 0) {
    drawTinted(hex, unit, kGreen);
  } else if (placementMode && hexField(hex.cell, kContentsDrawerMark6) != 0) {
    drawTinted(hex, unit, kYellow);
  } else if (displaySwitchOn(SWITCH_DARKEN_MOVED) && unit.side == gameState().sideToMove &&
             (unit.movedThisTurn != 0 || unit.doneFlag != 0)) {
    drawTinted(hex, unit, kBlack);
  } else if (unit.arrivalStatus == kArrivalFixedInStrongPoint) {
    drawTinted(hex, unit, kGrey);
    // The one case with two passes: the red is drawn after the grey. A deactivated unit that is
    // pinned shows its deactivated tint alone.
    if (unit.pinned != 0) drawTinted(hex, unit, kLightRed);
  } else if (unit.alertStatus == kAlertDeactivated) {
    drawTinted(hex, unit, unit.side == 1 ? kTeal : kKhaki);
  } else if (unit.pinned != 0) {
    drawTinted(hex, unit, kLightRed);
  } else if (formationHighlight(unit, highlight)) {
    drawUnitCounterHighlighted(unit, hex.picture, hex.x, hex.y, kCounterTintLevel, tintColour(highlight));
  } else {
    drawUnitCounter(unit, hex.picture, hex.x + kCounterOffsetX, hex.y + kCounterOffsetY, -1, false);
  }
}

// The count of the units the watcher knows of, and their pips. The pips are
// the moving player's own business, shown only on that player's stacks.
void drawStackCount(const HexInDrawing& hex, const UnitRecord& top) {
  std::array<uint16_t, kUnitSlotCount> statuses{};
  int16_t count = 0;
  const int16_t sideToMove = gameState().sideToMove;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(hex.cell, slot);
    const UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit == nullptr) continue;
    if (!eliminatedUnitsShown() && unit->side != sideToMove && unit->sighting == kSightingHidden) continue;
    // Statuses keep their slot positions, and skipped slots stay 0, so the number of entries
    // filled can be smaller than the array.
    statuses[static_cast<size_t>(slot)] = unitStatusWord(index, *unit);
    ++count;
  }
  const bool showPips = top.side == sideToMove && playbackState() == kNormalPlay;
  drawStackCountAndStatus(top, hex.picture, hex.x + kCounterOffsetX, hex.y + kCounterOffsetY, count,
                          showPips ? statuses.data() : nullptr);
}

}  // namespace

void drawHexStack(const HexInDrawing& hex) {
  if (displaySwitchOn(SWITCH_HIDE_UNITS) || mapMarkFlags().hexMarkersHidden != 0) return;
  UnitRecord* top = recordAt(gameDatabase().units, topUnit(hex.cell));
  if (top == nullptr) return;
  const int16_t level = visibilityLevel(*top);
  // The counter routines show a partly seen unit as the generic counter.
  top->genericCounter = level == kSightingPartlySeen || top->alwaysGeneric != 0 ? 1 : 0;
  // The top unit decides for the whole stack: if it is hidden, no count appears either, even when
  // units below it are known.
  if (level != kSightingHidden) {
    drawTopCounter(hex, *top);
    drawStackCount(hex, *top);
  }
  // The record is shared with the rest of the game, so the flag must not outlast this hex. A
  // return added between setting and clearing it would leave the unit generic.
  top->genericCounter = 0;
}

}  // namespace vostrel
