/*
 * Lays out the popup page of one strong point from top to bottom: supply, combat table, repair,
 * garrison, steps, victory points and direct defence. composeStrongPointPage keeps a running
 * height and hands it to the helpers, which draw at the position given and do not move it
 * themselves. Optional blocks after the supply block add to the height just when they are drawn,
 * so the later ones close up. With the editor active, the steps are updated before they are drawn.
 */
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "rules/map/geometry/battle_hex_numbers.h"
#include "rules/units/steps/strong_point_steps.h"
#include "rules/units/steps/unit_steps.h"
#include "screens/info_popup/hex/hex_page_heading.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int32_t kStrongPointIconSheet = 17;
constexpr int32_t kStrongPointBarSheet = 48;
constexpr int32_t kStrongPointDefenceSheet = 30;
constexpr int32_t kStrongPointSupplyIconSide = 36;
constexpr int32_t kStrongPointSupplyMarkSide = 26;
constexpr int32_t kStrongPointBarWidth = 146;
constexpr int32_t kStrongPointBarHeight = 27;
constexpr int32_t kStrongPointDefenceIconWidth = 16;
constexpr int32_t kStrongPointDefenceIconHeight = 18;
constexpr int32_t kStrongPointDefenceIconPitch = 19;
// Supply given to the hex: plain, or with replacements.
constexpr uint8_t kStrongPointSuppliesHex = 1;
constexpr uint8_t kStrongPointSuppliesReplacements = 2;
constexpr int32_t kStrongPointStepPitch = 18;
constexpr int32_t kStrongPointStrengthPitch = 28;
constexpr int32_t kStrongPointStrengthFont = 5;

const char* strongPointPlural(int count) { return count == 1 ? "" : "s"; }

// Any other supplySource value counts as giving no supply. The answer decides both the supply line
// and the picture of the strength bar.
bool suppliesItsHex(const StrongPointRecord& strongPoint) {
  return strongPoint.supplySource == kStrongPointSuppliesHex ||
         strongPoint.supplySource == kStrongPointSuppliesReplacements;
}

std::string strongPointTableText(const StrongPointRecord& strongPoint) {
  // The ground condition picks one of two table numbers: combatCrt in good conditions, combatCrt2
  // in all others.
  const int number = groundCondition(gameState()) == kConditionGood ? strongPoint.combatCrt : strongPoint.combatCrt2;
  const std::vector<CrtRecord>& tables = gameDatabase().crts;
  if (number == 0) return "No CRT defined";
  // Table numbers count from one, so with five tables number 5 reads the last entry and 6 gives
  // the error text. The cast turns a negative number into a very large one, which this test
  // catches too. Zero has to be handled before this point, as it would index before the first
  // table.
  if (static_cast<size_t>(number) > tables.size()) return "** CRT error **";
  return infoFormat("CRT: %s", tables[static_cast<size_t>(number) - 1].name.c_str());
}

void addStrongPointSupply(InfoPage& page, const StrongPointRecord& strongPoint, int32_t y) {
  if (!suppliesItsHex(strongPoint)) return;
  addInfoCell(page, kStrongPointIconSheet, 611, 38, kStrongPointSupplyIconSide, kStrongPointSupplyIconSide, 59, y);
  // The row of the mark on the sheet tells the two kinds of supply apart: 267 with replacements,
  // 240 without.
  const int32_t markRow = strongPoint.supplySource == kStrongPointSuppliesReplacements ? 267 : 240;
  addInfoCell(page, kStrongPointIconSheet, 606, markRow, kStrongPointSupplyMarkSide, kStrongPointSupplyMarkSide, 250,
              y + 5);
  addInfoText(page, 110, y + 13, "Supplies this Hex");
}

// The step tiles, the strength bar after the steps there are, and on it
// the strength of each step, dimmed for a step that is not intact.
void addStrongPointSteps(InfoPage& page, int16_t index, const StrongPointRecord& strongPoint, int32_t x, int32_t y) {
  addInfoFigure(page, InfoItemKind::strongPointSteps, x, y, index);
  // Every step whose state is not kStepNone counts, intact or not, so the bar starts after all of
  // the tiles. With x at 65 and three such steps it starts at 65 + 3 * 18 = 119.
  int32_t steps = 0;
  for (const uint8_t state : strongPoint.stepStates) steps += state != kStepNone ? 1 : 0;
  const int32_t barX = x + kStrongPointStepPitch * steps;
  addInfoCell(page, kStrongPointBarSheet, 162, suppliesItsHex(strongPoint) ? 660 : 718, kStrongPointBarWidth,
              kStrongPointBarHeight, barX, y);
  int32_t shown = 0;
  // Strengths of zero are skipped without leaving a gap, since the position follows the count
  // shown and not the step number. Strengths 4, 0, 3 put the 4 at barX + 48 and the 3 at barX +
  // 76. The states are read with the same index, so stepStates must be at least as long as
  // stepDefence.
  for (size_t step = 0; step < strongPoint.stepDefence.size(); ++step) {
    const uint8_t strength = strongPoint.stepDefence[step];
    if (strength == 0) continue;
    const bool intact = strongPoint.stepStates[step] == kStepPresent;
    addInfoText(page, barX + 48 + kStrongPointStrengthPitch * shown, y + 6, infoFormat("%d", strength),
                {.colour = intact ? kInfoTextColour : kInfoDarkGrey,
                 .align = InfoAlign::right,
                 .font = kStrongPointStrengthFont});
    ++shown;
  }
}

// The level selects the icon by its height on the sheet, 19 pixels for each level: level 2 starts
// at 311 + 38 = 349. The caller draws no icon for level zero.
void addStrongPointDefenceIcon(InfoPage& page, uint8_t level, int32_t x, int32_t y) {
  addInfoDataCell(page, kStrongPointDefenceSheet, 389, 311 + kStrongPointDefenceIconPitch * level,
                  kStrongPointDefenceIconWidth, kStrongPointDefenceIconHeight, x, y);
}

}  // namespace

void composeStrongPointPage(const InfoPopupState& state, int16_t strongPoint, InfoPage& page) {
  addHexCoordinatesHeading(state, page);
  // This check has to stay ahead of the step update and of the dereference below, which both rely
  // on the index naming a record.
  if (recordAt(gameDatabase().strongPoints, strongPoint) == nullptr) return;
  // The editor shows the steps as its values make them.
  if (editorActive() != 0) updateStrongPointSteps(strongPoint, true);
  const StrongPointRecord& record = *recordAt(gameDatabase().strongPoints, strongPoint);
  const UnitRecord* garrison = unitRecordAt(record.garrisonUnit);
  // With a garrison the text starts further left, beside the unit panel drawn at 280.
  const int32_t x = garrison != nullptr ? 65 : 110;
  // Running height of the next block. With neither repair nor garrison the table stands at 61, the
  // steps at 86 and the victory points at 121; with both, the steps move down to 136.
  int32_t y = 11;
  addStrongPointSupply(page, record, y);
  // The supply block keeps its space even when nothing is drawn in it, so the table text always
  // stands at the same height.
  y += 50;
  addInfoText(page, x, y, strongPointTableText(record));
  y += 25;
  if (record.autoRepair != 0) {
    addInfoText(page, x, y,
                infoFormat("Auto repair in %d turn%s", record.autoRepair, strongPointPlural(record.autoRepair)));
    y += 25;
  }
  if (garrison != nullptr) {
    addInfoText(page, x, y, "Released in " + battleHexText(garrison->column, garrison->row));
    // The panel has a fixed place and does not follow the running height; the 25 added below is
    // for the text line alone.
    addInfoFigure(page, InfoItemKind::unitInfoPanel, 280, 52, record.garrisonUnit);
    y += 25;
  }
  addStrongPointSteps(page, strongPoint, record, x, y);
  y += 35;
  if (record.victoryPoints != 0) {
    addInfoText(page, x, y + 8, infoFormat("%d VP's", record.victoryPoints));
    y += 35;
  }
  // Last block of the page, so the height is not moved on. A block added after it would have to do
  // that first.
  if (record.dfDefense != 0) {
    addInfoText(page, x, y + 3, "Direct defense");
    addStrongPointDefenceIcon(page, record.dfDefense, x + 85, y);
  }
}

}  // namespace vostrel
