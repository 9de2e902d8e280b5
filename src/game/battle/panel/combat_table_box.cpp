/*
 * Builds the marks of the combat table box. readCombatTableFigures asks the rules for the result
 * text, shift, retreat likelihood and losses per row, and combatTableBoxMarks lays them out with
 * what it reads straight from the record. Both need the same record in the same state, because
 * figures that do not apply stay at zero and the layout tests the same conditions again. The order
 * of the add functions is the drawing order, so the table strip goes first and the rest lies over
 * it.
 */
#include "game/battle/panel/combat_table_box.h"

#include "data/game_database.h"
#include "game/battle/panel/battle_record_reading.h"
#include "game/counters/counter_sheets.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/resolution/battle_retreats.h"
#include "rules/battles/resolution/combat_table_texts.h"

namespace vostrel {

namespace {

// Loss texts, overrun cells, the retreat column and the sliding table strip all step by this
// pitch, which keeps their rows in line.
constexpr int32_t kRowPitch = 19;
// The first text is not shown, since addSupportTier writes a percentage only for a tier other than
// 0.
constexpr std::array<const char*, 5> kSupportTierTexts = {"-", "25%", "50%", "75%", "100%"};

bool hasNoOddsColumn(const BattleRecord& record) { return hasFlag(record.oddsWord, kNoAttack); }
bool lossesAreShown(const BattleRecord& record) { return !hasNoOddsColumn(record) && record.crtNumber != 0; }
// Gives a table row counted from 1, while the drawing loop counts from 0. A die of 4 with a
// columnBase of 2 reaches row 6, which is loop index 5.
int firstDieRow(const BattleRecord& record) { return bitsOf(record.oddsWord, kDie1) + record.columnBase; }
// The -1 for a missing second die matches no row, as the rows compared with it start at 1.
int secondDieRow(const BattleRecord& record) {
  return hasFlag(record.oddsWord, kSecondDie) ? bitsOf(record.oddsWord, kDie2) + record.columnBase : -1;
}

// Without a table or an odds column there are no rows to overrun from.
int overrunRow(const BattleRecord& record, const CombatTableFigures& figures) {
  return lossesAreShown(record) ? figures.overrunColumn : 0;
}

PanelCopy boxCell(int32_t picture, SheetPoint cell, int32_t width, int32_t height, ScreenPlace at) {
  return {picture, cell, width, height, at.x, at.y, true};
}

PanelText tableText(std::string text, ScreenPlace at, uint32_t shadowColour, int32_t alignment) {
  return {std::move(text), at.x, at.y, kPanelTableFont, shadowColour, true, alignment};
}

void addTableStrip(PanelMarks& marks, const BattleRecord& record, ScreenPlace box) {
  // This strip slides down with the rows the dice can reach: a columnBase of 2 puts it 32 + 38 =
  // 70 below the box's origin. The second strip stays where it is.
  marks.emplace_back(boxCell(kPanelSheetPicture, {513, 300}, 141, 116,
                             offsetPlace(box, 4, 32 + kRowPitch * record.columnBase)));
  marks.emplace_back(boxCell(kPanelSheetPicture, {601, 418}, 53, 116, offsetPlace(box, 146, 51)));
}

void addResult(PanelMarks& marks, const BattleRecord& record, const CombatTableFigures& figures, ScreenPlace box) {
  const bool noOdds = hasNoOddsColumn(record);
  marks.emplace_back(tableText(noOdds ? "****" : figures.resultText, offsetPlace(box, 65, 8),
                               noOdds ? kPanelGrey : kPanelOlive, kBitmapAlignCentre));
}

void addSupportTier(PanelMarks& marks, const BattleRecord& record, ScreenPlace box) {
  const size_t tier = bitsOf(record.defenceWord, kSecondDieTier);
  // The left cell is the same for every tier; the right one repeats it when there is a tier and
  // differs when there is none.
  const SheetPoint right = tier != 0 ? SheetPoint{411, 412} : SheetPoint{435, 412};
  marks.emplace_back(boxCell(kInterfaceSheetPicture, {411, 412}, 23, 26, offsetPlace(box, 98, 4)));
  marks.emplace_back(boxCell(kInterfaceSheetPicture, right, 23, 26, offsetPlace(box, 122, 4)));
  // A tier beyond the five texts leaves the cells without a percentage instead of reading past the
  // array.
  if (tier != 0 && tier < kSupportTierTexts.size()) {
    const ScreenPlace at = offsetPlace(box, 120, 10);
    marks.emplace_back(
        PanelText{kSupportTierTexts[tier], at.x, at.y, kPanelTableFont, kPanelWhite, false, kBitmapAlignCentre});
  }
}

void addColumnShift(PanelMarks& marks, const BattleRecord& record, const CombatTableFigures& figures,
                    ScreenPlace box) {
  if (figures.columnShift == 0) return;
  const int32_t sheet = kFirstDataPicture + bitsOf(record.sidesWord, kAttackerCountry);
  const SheetPoint cell = figures.hasStrongPoint ? SheetPoint{385, 165} : SheetPoint{331, 165};
  marks.emplace_back(boxCell(sheet, cell, 26, 12, offsetPlace(box, 4, 5)));
  const ScreenPlace at = offsetPlace(box, 17, 23);
  marks.emplace_back(PanelText{signedNumberText(figures.columnShift), at.x, at.y, kPanelFigureFont, kPanelYellow,
                               false, kBitmapAlignCentre});
}

// Rows from the likelihood down end in a retreat ("DR"); a likelihood of 7
// never does, unless the retreat is automatic.
void addRetreatColumn(PanelMarks& marks, const BattleRecord& record, const CombatTableFigures& figures,
                      ScreenPlace box) {
  const bool resolved = isBattleResolved(record);
  // Once resolved, the value comes from the record: readCombatTableFigures runs the retreat check
  // only before that and afterwards leaves its own likelihood at 0.
  const int likelihood = resolved ? record.retreatCheckValue : figures.retreatLikelihood;
  if (likelihood == 0) return;
  const bool automatic = isAutomaticRetreat(record);
  for (int i = 0; i < kRetreatRows; ++i) {
    // A likelihood of 5 gives "*" in the first four rows and "DR" in the last two; an automatic
    // retreat gives "DR" in all six.
    const bool retreats = automatic || (likelihood != 7 && i + 1 >= likelihood);
    const uint32_t shadow = !resolved ? kPanelRed : i + 1 == record.retreatDie ? kPanelYellow : kPanelGrey;
    marks.emplace_back(
        tableText(retreats ? "DR" : "*", offsetPlace(box, 171, 54 + kRowPitch * i), shadow, kBitmapAlignCentre));
  }
}

// Once resolved, the rows the dice reached stand out among the six reachable
// ones; before, the colour tells what the attack would bring about.
uint32_t lossRowShadow(const BattleRecord& record, int row, int overrunFrom) {
  if (isBattleResolved(record)) {
    // With a columnBase of 2 the loop indices 2 to 7 are the reachable rows, and the rest stay
    // grey.
    const int first = record.columnBase;
    if (row < first || row >= first + kRetreatRows) return kPanelGrey;
    return row + 1 == firstDieRow(record) || row + 1 == secondDieRow(record) ? kPanelYellow : kPanelGrey;
  }
  if (isAutomaticRetreat(record)) return kPanelRed;
  // overrunFrom counts from 1, so 8 turns the indices 7 to 9 green. The automatic retreat is
  // tested first, and its red wins over this green.
  return overrunFrom != 0 && row >= overrunFrom - 1 ? kPanelGreen : kPanelWhite;
}

std::string defenderLossText(const BattleRecord& record, int losses) {
  // Tested before the surrender, so a row without defender losses shows "*" even when the
  // defenders gave up.
  if (losses == 0) return "*";
  if (defendersSurrendered(record)) return "Sur";
  return "D" + std::to_string(losses);
}

void addLossRows(PanelMarks& marks, const BattleRecord& record, const CombatTableFigures& figures, ScreenPlace box) {
  const int overrunFrom = overrunRow(record, figures);
  const bool shown = lossesAreShown(record);
  const bool specialResult = hasFlag(record.shiftWord, kNoCombatDefender) || defendersSurrendered(record);
  const int32_t overrunCell = specialResult ? 553 : 535;
  for (int i = 0; i < kCombatTableRows; ++i) {
    const size_t row = static_cast<size_t>(i);
    const int32_t textY = 37 + kRowPitch * i;
    const uint32_t shadow = shown ? lossRowShadow(record, i, overrunFrom) : kPanelGrey;
    // Without a table or an odds column both losses count as 0, and every row reads "* - *" in
    // grey.
    const int attacker = shown ? figures.attackerLosses[row] : 0;
    const int defender = shown ? figures.defenderLosses[row] : 0;
    marks.emplace_back(tableText(attacker != 0 ? "A " + std::to_string(attacker) + " - " : "* - ",
                                 offsetPlace(box, 67, textY), shadow, kBitmapAlignRightEdge));
    marks.emplace_back(tableText(defenderLossText(record, defender), offsetPlace(box, 72, textY), shadow,
                                 kBitmapAlignLeft));
    if (overrunFrom == 0 || i < overrunFrom - 1) continue;
    // The four cells lie 18 apart on the sheet: 535 and 553, then 571 and 589 for their dimmed
    // forms. After the battle only the first die's row keeps the undimmed cell; the second die
    // does not count here.
    const bool dimmed = isBattleResolved(record) && i + 1 != firstDieRow(record);
    marks.emplace_back(boxCell(kPanelSheetPicture, {621, overrunCell + (dimmed ? 36 : 0)}, 33, 17,
                               offsetPlace(box, 102, 34 + kRowPitch * i)));
  }
}

}  // namespace

CombatTableFigures readCombatTableFigures(const BattleRecord& record) {
  CombatTableFigures figures;
  // Table numbers are stored from 1 and passed on from 0, so a record without a table hands over
  // -1.
  figures.resultText = getCrtResultText(static_cast<int16_t>(record.crtNumber - 1),
                                        static_cast<int16_t>(bitsOf(record.oddsWord, kOddsLevel)));
  figures.columnShift = computeColumnShift(record);
  figures.hasStrongPoint = recordAt(gameDatabase().strongPoints, record.strongPoint) != nullptr;
  if (!isBattleResolved(record)) {
    int16_t retreat = 0;
    figures.retreatLikelihood = retreatCheck(record, retreat);
  }
  if (!lossesAreShown(record)) return figures;
  figures.overrunColumn = checkOverrun(record, nullptr, -1);
  // The rules count table rows from 1 and the arrays from 0, hence the row + 1.
  for (size_t row = 0; row < figures.attackerLosses.size(); ++row) {
    figures.attackerLosses[row] = attackerLosses(record, static_cast<int16_t>(row + 1));
    figures.defenderLosses[row] = defenderLossesAt(record, static_cast<int16_t>(row + 1));
  }
  return figures;
}

PanelMarks combatTableBoxMarks(const BattleRecord& record, const CombatTableFigures& figures, ScreenPlace box) {
  PanelMarks marks;
  addTableStrip(marks, record, box);
  addResult(marks, record, figures, box);
  // This cell shares its corner with the column shift's icon, which is added later and so lies
  // over it when both are present.
  if (hasFlag(record.stateFlags, kPoliticalDefender)) {
    marks.emplace_back(boxCell(kPanelSheetPicture, {47, 255}, 19, 19, offsetPlace(box, 6, 6)));
  }
  addSupportTier(marks, record, box);
  addColumnShift(marks, record, figures, box);
  addRetreatColumn(marks, record, figures, box);
  addLossRows(marks, record, figures, box);
  return marks;
}

}  // namespace vostrel
