/*
 * Turns a clicked counter into a line of status text, a moved highlight and a redrawn information
 * panel. The text is worked out first, from the unit's record and what the side to move may know,
 * and also decides whether the unit can be found on the map. The highlighted counter is remembered
 * in the screen state, so that the next click can erase its frames and redraw it. Stored positions
 * leave out the display offset, which is added at each drawing call.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/info/unit_info_screen_parts.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr uint8_t kLastArrivalCounted = 60;

// The text is centred on this point: 847 is the box's left edge 671 plus half its width of 352.
constexpr int32_t kStatusTextX = 847;
constexpr int32_t kStatusTextY = 504;
constexpr int32_t kStatusFont = 0;

// The three frames of the highlight, outermost first.
struct HighlightFrame {
  int32_t inset;
  int32_t side;
  ColourTriple colour;
};
// Each frame lies one pixel inside the one before: the left edges are 3, 2 and 1 pixels outside
// the counter's origin, the right edges at 28, 27 and 26 from it.
constexpr HighlightFrame kHighlightFrames[] = {{3, 32, kInfoGrey}, {2, 30, kDarkGreen}, {1, 28, kLightGreen}};
constexpr ColourTriple kColourKey{255, 0, 255};
// Margin and side repeat the outermost frame's values, so the invalidated rectangle covers all
// three frames; change them together.
constexpr int32_t kHighlightMargin = 3;
constexpr int32_t kHighlightSide = 32;

std::string hexText(const UnitRecord& unit) {
  return "(" + std::to_string(unit.column) + ", " + std::to_string(unit.row) + ")";
}

std::string omaName(int side, int slot) {
  const OmaRecord* oma = sideOmaRecord(side, slot);
  return oma != nullptr ? oma->name : std::string();
}

std::string lossText(const UnitRecord& unit) {
  std::string text = "Unit Kia'd on turn " + std::to_string(unit.removalTurn) + " at " + hexText(unit);
  // A hex without a named place yields no record, and the text then ends after the coordinates.
  const ObjectiveRecord* place = recordAt(gameDatabase().objectives, findPlaceAtHex(unit.column, unit.row));
  if (place != nullptr) text += " - " + place->name;
  return text;
}

std::string inactiveText(const UnitRecord& unit) {
  std::string text = "In hex " + hexText(unit);
  const CountryRecord* country = countryRecord(unit.country);
  // A reserves turn of 0 counts as no turn set, and the line then gives the hex alone.
  if (country != nullptr && country->reservesActivateTurn != 0) {
    text += ", activate turn " + std::to_string(country->reservesActivateTurn) + " or earlier";
  }
  return text;
}

// Erasing paints the same three frames in the colour key; it does not bring back what they
// covered, so showUnitInfoStatus redraws the old counter afterwards.
void drawHighlight(GraphicsSystem& graphics, const UnitInfoCounter& counter, bool erase) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  for (const HighlightFrame& frame : kHighlightFrames) {
    frameWorkArea(graphics, counter.x - frame.inset + state.offsetX, counter.y - frame.inset + state.offsetY,
                  frame.side, frame.side, erase ? kColourKey : frame.colour);
  }
  const int32_t x = counter.x - kHighlightMargin + state.offsetX;
  const int32_t y = counter.y - kHighlightMargin + state.offsetY;
  graphics.qvgsInvalidateRect(x, y, kHighlightSide, kHighlightSide);
}

void clearStatusBox(GraphicsSystem& graphics) {
  const UnitInfoScreenState& state = unitInfoScreenState();
  const int32_t x = kStatusBoxX + state.offsetX;
  const int32_t y = kStatusBoxY + state.offsetY;
  clearWorkToColourKey(graphics, x, y, kStatusBoxWidth, kStatusBoxHeight);
  graphics.qvgsInvalidateRect(x, y, kStatusBoxWidth, kStatusBoxHeight);
}

}  // namespace

// The tests run from the most to the least special case, and the first that fits supplies the
// text. findable starts false and is set just for a deactivated or ordinary unit whose position is
// not hidden, which includes an enemy with sighting 0.
std::string unitInfoStatusText(int16_t index, bool& findable) {
  findable = false;
  const UnitRecord* found = recordAt(gameDatabase().units, index);
  if (found == nullptr) return {};
  const UnitRecord& unit = *found;
  const bool enemy = unit.side != gameState().sideToMove;
  std::optional<int> omaSlot = unitOmaSlot(unit);
  bool hidden = enemy && unit.sighting != 0;
  // arrivalTurn counts turns from now, and a unit held on alert does not count as arriving even
  // with a turn in this range.
  const bool arriving = unit.arrivalTurn >= 1 && unit.arrivalTurn <= kLastArrivalCounted &&
                        unit.alertStatus < kFirstHeldAlertStatus;
  bool placed = isPlaced(unit);
  // Where an enemy unit waits to come on is as unknown as where it stands.
  if (omaSlot && enemy && !arriving) {
    // Dropping the slot and marking the unit placed carries it past the OMA answer below; unless a
    // more special state applies, it ends at the unknown position text.
    omaSlot.reset();
    placed = true;
    hidden = true;
  }
  if (!placed) {
    if (omaSlot) return "In OMA '" + omaName(unit.side, *omaSlot) + "'";
    return "Not used in this scenario";
  }
  if (unit.withdrawn != 0) return lossText(unit);
  if (unit.alertStatus == kAlertDeactivated) {
    if (hidden) return "Unit position unknown";
    findable = true;
    return inactiveText(unit);
  }
  if (arriving) {
    // On turn 5 an arrivalTurn of 3 reads as turn 8.
    return "Unit arriving on turn " + std::to_string(gameState().turn + unit.arrivalTurn) + " at " + hexText(unit);
  }
  if (unit.alertStatus >= kFirstHeldAlertStatus) {
    // Alert values from kFirstHeldAlertStatus upwards encode the holding OMA, the first of them
    // being slot 0.
    return "Alert unit in '" + omaName(unit.side, unit.alertStatus - kFirstHeldAlertStatus) + "'";
  }
  if (hidden) return "Unit position unknown";
  findable = true;
  return "Unit on map at " + hexText(unit);
}

void showUnitInfoStatus(const UnitInfoCounter& counter) {
  UnitInfoScreenState& state = unitInfoScreenState();
  // Reset before the record is checked, so a counter without a unit leaves nothing to find.
  state.unitToFind = -1;
  const UnitRecord* unit = recordAt(gameDatabase().units, counter.unit);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (unit == nullptr) return;
  bool findable = false;
  const std::string text = unitInfoStatusText(counter.unit, findable);
  if (findable) state.unitToFind = counter.unit;
  // This must be a copy, because the next line overwrites the stored counter. Both happen before
  // the graphics check, so the state follows the click even when nothing can be drawn.
  const UnitInfoCounter previous = state.highlighted;
  state.highlighted = counter;
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  clearStatusBox(*graphics);
  writeWorkText(*graphics, text, kStatusTextX + state.offsetX, kStatusTextY + state.offsetY, kStatusFont, kNoteEdge,
                kBitmapAlignCentre);
  // The old highlight goes before the new one is drawn; otherwise a second click on the same
  // counter would erase its own fresh frames.
  if (previous.unit != -1) {
    drawHighlight(*graphics, previous, true);
    drawInfoScreenCounter(*graphics, previous.unit, previous.x + state.offsetX, previous.y + state.offsetY);
  }
  drawHighlight(*graphics, counter, false);
  const int32_t panelX = kPanelBoxX + state.offsetX;
  const int32_t panelY = kPanelBoxY + state.offsetY;
  drawUnitInfoPanel(counter.unit, kScreenWorkPicture, panelX, panelY, false, unit->side != gameState().sideToMove,
                    false);
  graphics->qvgsInvalidateRect(panelX, panelY, kPanelBoxWidth, kPanelBoxHeight);
}

void clearUnitInfoStatus() {
  // The default counter has unit -1, so the next click finds no earlier highlight to erase.
  unitInfoScreenState().highlighted = UnitInfoCounter{};
  if (GraphicsSystem* graphics = readyGraphicsSystem()) {
    const DisplayLock lock(graphics);
    clearStatusBox(*graphics);
  }
}

}  // namespace vostrel
