/*
 * Turns pointer events over the panel into hover frames and selections. An event is moved into
 * panel coordinates, matched to a zone, drawn as hover, and acted on only if it is a press. The
 * zones rely on the panel state that drawing has filled in. Presses on counters walk up and down
 * the command chain, with the way back kept in each formation's stateWord; presses on area slots
 * change the picked area, and presses on group members select that unit.
 */
#include "data/game_database.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/selection/stack_selection.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

enum class Zone { None, UpperCounter, LowerCounter, AreaSlot };

struct Hover {
  Zone zone = Zone::None;
  int slot = -1;  // the area slot under the pointer
};

constexpr SheetPoint kCounterFrame{205, 1};
constexpr int32_t kCounterFrameSize = 32;
constexpr SheetPoint kSlotFrame{468, 264};
// The counter frame stands 3 pixels up and left of the counter.
constexpr int32_t kCounterFrameInset = 3;
// Inclusive, so the member row takes presses from row 55 to row 68.
constexpr int32_t kMemberRowBottom = 68;

// Both ends count as inside.
bool isWithin(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

// The upper counter covers x 170 to 195 and y 7 to 32, the lower one y 40 to 65, so they never
// overlap.
bool isOnCounter(int32_t x, int32_t y, int32_t top) {
  return isWithin(x, kCounterLeft, kCounterLeft + kCounterReach) && isWithin(y, top, top + kCounterReach);
}

// Faces are 25 wide but 27 apart: slot 0 covers x 5 to 29, 30 and 31 belong to no slot, and slot 1
// starts at 32. An empty slot gives -1 like a miss, so it can be neither framed nor picked.
int areaSlotAt(int32_t x, int32_t y) {
  const FormationRecord* formation = panelFormationRecord(formationPanelState().panelFormation);
  if (formation == nullptr || !isWithin(y, kAreaSlotTop, kAreaSlotTop + kAreaSlotHeight - 1)) return -1;
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    if (x >= areaSlotLeft(slot) && x < areaSlotLeft(slot) + kAreaSlotWidth) {
      return formationSlotArea(*formation, slot) != nullptr ? slot : -1;
    }
  }
  return -1;
}

// The area slots and the way back down belong to a headquarters' panel.
Hover hoveredZone(int32_t x, int32_t y, const UnitRecord* shown) {
  const FormationPanelState& panel = formationPanelState();
  // A greyed headquarters is off the map and fails this test, so it does not react to the pointer.
  if (isOnCounter(x, y, kUpperCounterTop) && isPanelUnitOnMap(panel.panelUpperHq)) return {Zone::UpperCounter};
  // For a unit that is no headquarters this leaves the member row, which overlaps the area slots'
  // rows, to pickGroupMember.
  if (shown != nullptr && shown->unitType != kUnitTypeHeadquarters) return {};
  if (const int slot = areaSlotAt(x, y); slot != -1) return {Zone::AreaSlot, slot};
  if (isOnCounter(x, y, kLowerCounterTop) && panel.panelMemberUnit != -1) return {Zone::LowerCounter};
  return {};
}

void drawHover(const Hover& hover) {
  FormationPanelState& panel = formationPanelState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const ScreenPlace origin = formationPanelOrigin();
  // Clears the panel's area first, so at most one frame stands there at a time.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, origin.x, origin.y, kFormationPanelWidth,
                         kFormationPanelHeight, 0);
  const bool onCounter = hover.zone == Zone::UpperCounter || hover.zone == Zone::LowerCounter;
  if (onCounter) {
    // The frame is placed by the counter's corner less the inset: x 170 - 3 = 167, and y 4 for the
    // upper counter or 37 for the lower.
    const int32_t top = hover.zone == Zone::UpperCounter ? kUpperCounterTop : kLowerCounterTop;
    graphics->qvgsTrans(kFormationSheetPicture, kCounterFrame.x, kCounterFrame.y, kCounterFrameSize, kCounterFrameSize,
                        kScreenWorkPicture, origin.x + kCounterLeft - kCounterFrameInset,
                        origin.y + top - kCounterFrameInset);
  } else if (hover.zone == Zone::AreaSlot) {
    graphics->qvgsTrans(kFormationSheetPicture, kSlotFrame.x, kSlotFrame.y, kAreaSlotWidth, kAreaSlotHeight,
                        kScreenWorkPicture, origin.x + areaSlotLeft(hover.slot), origin.y + kAreaSlotTop);
  }
  panel.panelHoverShown = onCounter ? 1 : 0;
  graphics->qvgsInvalidateRect(origin.x, origin.y, kFormationPanelWidth, kFormationPanelHeight);
}

// The counters lead along the command chain: going up remembers where the
// walk came from, so that going down again returns there.
void climbToUpperHq(int16_t shownUnit, const UnitRecord& shown) {
  const int16_t upperHq = formationPanelState().panelUpperHq;
  const UnitRecord* upper = panelUnitRecord(upperHq);
  // The memory must go into the formation that will be shown after the climb. For an ordinary unit
  // that is its own formation, whose headquarters comes next; for a headquarters it is the one the
  // upper headquarters belongs to. If unit 40 of formation 3 climbs to headquarters 7 of the same
  // formation, formation 3 remembers 40; if 7 then climbs to a headquarters of formation 1,
  // formation 1 remembers 7.
  const int16_t formationIndex = shown.unitType == kUnitTypeHeadquarters && upper != nullptr
                                     ? upper->formationIndex
                                     : shown.formationIndex;
  if (FormationRecord* formation = recordAt(gameDatabase().formations, formationIndex)) {
    formation->stateWord = shownUnit;
  }
  selectStackAt(0, 0, upperHq);
}

// Reads the word that climbToUpperHq wrote, one step per press, so a climb of two levels is undone
// in reverse order. A word that names no unit does nothing.
void descendToMember(const UnitRecord& shown) {
  const FormationRecord* formation = panelFormationRecord(shown.formationIndex);
  if (formation != nullptr && panelUnitRecord(formation->stateWord) != nullptr) {
    selectStackAt(0, 0, formation->stateWord);
  }
}

void pickAreaSlot(int slot, int16_t shownUnit) {
  setPanelAreaSlot(static_cast<int16_t>(slot));
  markUnitFormationArea(shownUnit);
  // isAreaObjectiveHex answers from the picked slot, so a new pick can change hexes anywhere on
  // the map; hence the request covers all of them.
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
  requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
}

void pickGroupMember(int32_t x, int32_t y, int16_t shownUnit, const UnitRecord& shown) {
  if (x < 0 || x >= kFormationPanelWidth || !isWithin(y, kMemberSymbolTop, kMemberRowBottom)) return;
  const FormationRecord* formation = panelFormationRecord(shown.formationIndex);
  // Pixels left of the row need their own test: at x = 0 the division below would round -1 / 17 to
  // 0 and pick the first member.
  if (formation == nullptr || shown.subFormation >= kFormationEntryCount || x < kMemberLeft) return;
  // At x = 35 this gives (35 - 1) / 17 = 2, the third slot, matching where drawMember puts it.
  const int32_t place = (x - kMemberLeft) / kMemberPitch;
  if (place >= kEntrySlotCount) return;
  const int16_t member = formation->entrySlots[static_cast<size_t>(shown.subFormation)][static_cast<size_t>(place)];
  // Pressing the shown unit itself, an empty slot or a member off the map changes nothing.
  if (member != shownUnit && isPanelUnitOnMap(member)) selectStackAt(0, 0, member);
}

bool isPress(const InputEvent& event) { return event.type == kEventLeftDown || event.type == kEventPress; }

}  // namespace

void formationPanelPointerEvent(InputEvent& event) {
  const ScreenPlace origin = formationPanelOrigin();
  // All the zone tests work in coordinates relative to the panel's corner, the same ones used for
  // composing it.
  const int32_t x = event.x - origin.x;
  const int32_t y = event.y - origin.y;
  int16_t slot = 0;
  const int16_t shownUnit = shownPanelUnit(slot);
  const UnitRecord* shown = panelUnitRecord(shownUnit);
  const Hover hover = hoveredZone(x, y, shown);
  // Hover is handled before the press test, so moving the pointer is enough to show a frame.
  if (hover.zone != Zone::None || formationPanelState().panelHoverShown != 0) drawHover(hover);
  if (!isPress(event) || shown == nullptr) return;
  switch (hover.zone) {
    case Zone::UpperCounter: climbToUpperHq(shownUnit, *shown); return;
    case Zone::LowerCounter: descendToMember(*shown); return;
    case Zone::AreaSlot: pickAreaSlot(hover.slot, shownUnit); return;
    case Zone::None: break;
  }
  // Reached only when no zone was hit. A headquarters has no member row, so such a press ends here
  // for it.
  if (shown->unitType != kUnitTypeHeadquarters) pickGroupMember(x, y, shownUnit, *shown);
}

}  // namespace vostrel
