/*
 * Fills the popup page of a hex where reinforcements come in: counters of the units still on their
 * way, grouped by turns to wait, and the rules that close the hex or divert its arrivals. The
 * units are chosen by comparing their position with the popup's anchor hex. Each counter drawn is
 * also recorded in the popup state's grid with its unit index and pixel position, so the page and
 * the grid have to agree. The grid is cleared before the counters are placed and marked active
 * afterwards.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/geometry/battle_hex_numbers.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

// Units further ahead than this are not shown as waiting.
constexpr int kEntryLongestCountdown = 60;
// Four rows of four counters use grid slots 0 to 15, so raising either limit needs a grid with
// room for the product.
constexpr int kEntryRows = 4;
constexpr int kEntryCountersPerRow = 4;
constexpr int32_t kEntryFirstRowY = 14;
constexpr int32_t kEntryRowPitch = 28;
constexpr int32_t kEntryFirstCounterX = 101;
constexpr int32_t kEntryCounterPitch = 27;
constexpr int32_t kEntryNoticeCentreX = 329;

const char* entryPlural(int count, const char* many) { return count == 1 ? "" : many; }

// A unit that will come in at the hex on a turn of the game: not
// withdrawn, not held back for an OMA alert, counting down.
bool isEntryWaitingUnit(const UnitRecord& unit, int column, int row) {
  // For a unit this is a number of turns still to wait, not a turn of the game. On turn 10 a
  // countdown of 3 means turn 13, and the unit is left out if the last turn is 12. A countdown of
  // zero is not waiting.
  const int countdown = unit.arrivalTurn;
  return unit.column == column && unit.row == row && unit.withdrawn == 0 && countdown >= 1 &&
         countdown <= kEntryLongestCountdown && unit.alertStatus < kFirstHeldAlertStatus &&
         gameState().turn + countdown <= gameState().lastTurn;
}

// The distinct countdowns of the waiting units, soonest first.
std::vector<int> entryCountdowns(const std::vector<UnitRecord>& units, int column, int row) {
  std::vector<int> countdowns;
  for (const UnitRecord& unit : units) {
    if (isEntryWaitingUnit(unit, column, row)) countdowns.push_back(unit.arrivalTurn);
  }
  // The sort has to come first, because std::unique removes equal neighbours only: 5, 2, 5 becomes
  // 2, 5, 5 and then 2, 5.
  std::sort(countdowns.begin(), countdowns.end());
  countdowns.erase(std::unique(countdowns.begin(), countdowns.end()), countdowns.end());
  return countdowns;
}

// Draws one row for each of the soonest countdowns, scanning the full unit list again for every
// row. Countdowns after the fourth, and units after the fourth in a row, are not shown.
void addEntryWaitingUnits(InfoPopupState& state, InfoPage& page) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const std::vector<int> countdowns = entryCountdowns(units, state.anchorColumn, state.anchorRow);
  const size_t rows = std::min(countdowns.size(), static_cast<size_t>(kEntryRows));
  for (size_t line = 0; line < rows; ++line) {
    const int32_t y = kEntryFirstRowY + kEntryRowPitch * static_cast<int32_t>(line);
    addInfoText(page, 60, y + 6, infoFormat("+%d", countdowns[line]));
    int placed = 0;
    for (size_t index = 0; index < units.size() && placed < kEntryCountersPerRow; ++index) {
      const UnitRecord& unit = units[index];
      // Both tests are needed: a unit with the same countdown may belong to another hex or fail
      // one of the other waiting conditions.
      if (unit.arrivalTurn != countdowns[line] || !isEntryWaitingUnit(unit, state.anchorColumn, state.anchorRow))
        continue;
      const int32_t x = kEntryFirstCounterX + kEntryCounterPitch * placed;
      addInfoFigure(page, InfoItemKind::unitCounter, x, y, static_cast<int32_t>(index), 0);
      // The slot follows the row and the place in it: the third counter of the second row goes to
      // 1 * 4 + 2 = 6. Slots of a short row that are not reached keep their cleared value. The
      // index and position are narrowed to 16 bits, so they must fit.
      state.grid[line * kEntryCountersPerRow + static_cast<size_t>(placed)] = {
          static_cast<int16_t>(index), static_cast<int16_t>(x), static_cast<int16_t>(y)};
      ++placed;
    }
  }
}

// The first matching record in list order wins. With no match the caller leaves out the rules and
// the page keeps its counters.
const ReinforcementRecord* entryAtHex(int column, int row) {
  for (const ReinforcementRecord& entry : gameDatabase().reinforcements) {
    if (entry.column == column && entry.row == row) return &entry;
  }
  return nullptr;
}

void addEntryRules(const ReinforcementRecord& entry, InfoPage& page) {
  // An entry without a range never closes for a near enemy.
  if (entry.terminateRange != 0)
    addInfoText(page, 60, 133,
                infoFormat("Closes if enemy gets within %d hex%s", entry.terminateRange,
                           entryPlural(entry.terminateRange, "es")));
  // Both coordinates must be set and an objective must be found at that hex; otherwise the
  // three-line notice is left out as a whole.
  if (entry.objectiveColumn != 0 && entry.objectiveRow != 0) {
    const ObjectiveRecord* objective =
        recordAt(gameDatabase().objectives, findPlaceAtHex(entry.objectiveColumn, entry.objectiveRow));
    if (objective != nullptr) {
      const InfoTextStyle centred{.align = InfoAlign::centre};
      addInfoText(page, kEntryNoticeCentreX, 20, "Enemy occupation of", centred);
      addInfoText(page, kEntryNoticeCentreX, 40, objective->name, centred);
      addInfoText(page, kEntryNoticeCentreX, 60, "closes hex", centred);
    }
  }
  if (entry.alternateColumn != 0 && entry.alternateRow != 0) {
    std::string text = "Goes to hex " + battleHexText(entry.alternateColumn, entry.alternateRow);
    // A zero delay leaves the sentence at the hex number; a delay of 1 reads "with 1 turn delay"
    // and of 2 "with 2 turns delay".
    if (entry.jumpDelay != 0)
      text += infoFormat(" with %d turn%s delay", entry.jumpDelay, entryPlural(entry.jumpDelay, "s"));
    addInfoText(page, 60, 148, text);
  }
}

}  // namespace

void composeReinforcementEntryPage(InfoPopupState& state, InfoPage& page) {
  // Filling writes just the slots it uses, so without this reset the counters of an earlier page
  // would stay in the rest.
  state.grid.fill(InfoGridEntry{});
  // The page is drawn afresh: no counter's panel is showing yet.
  state.hoveredUnit = -1;
  addEntryWaitingUnits(state, page);
  state.gridActive = 1;
  if (const ReinforcementRecord* entry = entryAtHex(state.anchorColumn, state.anchorRow)) addEntryRules(*entry, page);
}

}  // namespace vostrel
