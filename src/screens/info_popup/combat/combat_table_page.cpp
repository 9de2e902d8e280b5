/*
 * Lays out the battle's combat results table as a page, with a row for each roll and twelve odds
 * columns, and picks out by colour the battle's own column and the rows its die can reach.
 * composeCombatTablePage adds the backdrop, the table's name and the retreat line, then the
 * stripes, the row labels and the columns in turn. Labels and columns both read the record's
 * columnBase as the first of six reachable rows, so a change to that span has to be made in both.
 * The pop-up's state is not used.
 */
#include <string>

#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "screens/info_popup/combat/combat_page_terms.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int kCombatTableColumns = 12;  // odds levels 0 to 11
constexpr int32_t kCombatTablePitch = 44;
constexpr int32_t kCombatTableHeaderY = 41;
constexpr int32_t kCombatTableLabelX = 45;
constexpr int32_t kCombatTablePartsPicture = 30;
constexpr int32_t kCombatTableRetreatPicture = 48;
constexpr int32_t kCombatLegendX = 400;
constexpr int32_t kCombatLegendY = 5;
// A column's retreat code 7 is the table's special retreat, with its own icon.
constexpr int kCombatTableSpecialRetreat = 7;

int32_t combatTableRowY(int row) { return 63 + 20 * row; }
// The last column, 11, is centred on 89 + 44 * 11 = 573.
int32_t combatTableCellX(int column) { return 89 + kCombatTablePitch * column; }

InfoTextStyle combatTableCentred(InfoRgb colour) { return {colour, InfoAlign::centre}; }

// The retreat line lists the first reason the defenders cannot or must
// retreat; only without one does it add up the modifiers.
struct CombatRetreatLine {
  std::string text = "Retreat Effects:";
  bool modifiersListed = false;
};

// The order decides which text wins when several reasons hold: a battle that needs more units says
// so even if no retreat is allowed either. An empty result means that none holds and the modifiers
// count.
std::string combatTableRetreatReason(const BattleRecord& record, int16_t entrenchment, int16_t special) {
  if (battleNeedsMoreUnits(record)) return "  Need More Units";
  if (record.retreatLikelihood == 0) return "  No Retreats Allowed";
  if (bitsOf(record.stateFlags, kDefendersUnsupplied) != 0) return "  Units in Red - Auto Retreat";
  if (bitsOf(record.stateFlags, kPoliticalDefender) != 0) return "  Political Unit - No Retreat";
  if (entrenchment == kEntrenchedNeverRetreat) return "  Entrenchments - No Retreat";
  if (special == kSpecialAutoRetreat) return "  Special Attack - Auto Retreat";
  return {};
}

CombatRetreatLine combatTableRetreatLine(const BattleRecord& record) {
  CombatRetreatLine line;
  const int16_t entrenchment = defenderEntrenchmentRetreatBonus(record);
  const int16_t special = specialAttackRetreatCode(record);
  const std::string reason = combatTableRetreatReason(record, entrenchment, special);
  if (!reason.empty()) {
    line.text += reason;
    return line;
  }
  // Entrenchment can't be 6 nor the special attack 7 from here on, as either would have given a
  // reason above. What is left are plain amounts that can be added up.
  const int16_t artillery = targetArtilleryMarks(record);
  if (artillery != 0) line.text += infoFormat("  Artillery -%d", artillery);
  if (special != 0) line.text += infoFormat("  Special Attack -%d", special);
  if (entrenchment != 0) line.text += infoFormat("  Entrenchments +%d", entrenchment);
  // Stays true when the modifiers cancel out, and the page then colours the line yellow instead of
  // grey.
  line.modifiersListed = artillery != 0 || special != 0 || entrenchment != 0;
  if (!line.modifiersListed) {
    line.text += " None";
    return line;
  }
  // Entrenchments work against a retreat and the other two for it: entrenchment 3, artillery 1 and
  // special attack 1 give 3 - 1 - 1 = 1, shown as "+1". A negative total brings its own minus
  // sign.
  const int total = entrenchment - artillery - special;
  line.text += total > 0    ? infoFormat("  Total ( +%d )", total)
               : total == 0 ? std::string("  Total ( None )")
                            : infoFormat("  Total ( %d )", total);
  return line;
}

void addCombatTableStripes(InfoPage& page) {
  // Six stripes 88 wide run from x 23 to 23 + 88 * 6 = 551, where the last one, half as wide, goes
  // on to 595. A wide stripe thus spans two columns of 44.
  for (int stripe = 0; stripe < 6; ++stripe) {
    addInfoBlendedCell(page, kCombatTablePartsPicture, 444, 1, 88, 220, 23 + 88 * stripe, 35, 12);
  }
  addInfoBlendedCell(page, kCombatTablePartsPicture, 444, 1, 44, 220, 551, 35, 12);
}

// Rows 1 to 6 are what one die reads without a shift; the others are
// quoted, as only a shift brings the dice to them.
void addCombatTableRowLabels(InfoPage& page, const BattleRecord& record, bool needsMoreUnits) {
  addInfoText(page, kCombatTableLabelX, kCombatTableHeaderY, "Roll", combatTableCentred(kInfoYellow));
  const int firstReached = record.columnBase;
  for (int row = 0; row < kCrtRows; ++row) {
    // With a columnBase of 2, rows 2 to 7 are reached. A battle that needs more units has no
    // column of its own, so none of its rows is greyed.
    const bool reached = needsMoreUnits || (row >= firstReached && row <= firstReached + 5);
    const std::string label = row >= 1 && row <= 6 ? infoFormat("%d", row) : infoFormat("'%d'", row);
    addInfoText(page, kCombatTableLabelX, combatTableRowY(row), label,
                combatTableCentred(reached ? kInfoYellow : kInfoGrey));
  }
}

void addCombatTableColumn(InfoPage& page, const BattleRecord& record, int column, int battleColumn) {
  // The text calls count tables from 0, while the record's number counts from 1.
  const auto crt = static_cast<int16_t>(record.crtNumber - 1);
  const auto level = static_cast<int16_t>(column);
  const bool battles = column == battleColumn;
  addInfoText(page, 87 + kCombatTablePitch * column, kCombatTableHeaderY, std::string(getCrtResultText(crt, level)),
              combatTableCentred(battles ? kInfoGreen : kInfoLightGrey));

  const CrtRecord* table = combatPageTable(record);
  const bool used = isCombatColumnUsed(table, column);
  // A column that stands for no odds is not asked about overruns and keeps 0, which leaves it
  // without marks.
  const int16_t overrun = used ? checkOverrun(record, nullptr, level) : 0;
  const auto attackerCountry = static_cast<int16_t>(bitsOf(record.sidesWord, kAttackerCountry));
  const auto specialAttack = static_cast<int16_t>(bitsOf(record.stateFlags, kSpecialAttack));
  const int32_t x = combatTableCellX(column);
  const int firstReached = record.columnBase;
  for (int row = 0; row < kCrtRows; ++row) {
    const int32_t y = combatTableRowY(row);
    // A result other than 0 means there is text to show, and it is read from the shared text
    // buffer. The read has to come before the next formatCrtCell call.
    if (formatCrtCell(crt, level, static_cast<int16_t>(row), specialAttack, attackerCountry) != 0) {
      const bool reached = row >= firstReached && row <= firstReached + 5;
      // Only the battle's own column tells reached rows from the others; the remaining columns are
      // light grey from top to bottom.
      const InfoRgb colour = !battles ? kInfoLightGrey : reached ? kInfoYellow : kInfoGrey;
      addInfoText(page, x, y, sharedTextBuffer(), combatTableCentred(colour));
    }
    // The overrun value is one above the first row it marks, so 5 marks row 4 and the rows below
    // it on the page.
    if (overrun != 0 && row >= overrun - 1) addInfoCell(page, kCombatTablePartsPicture, 366, 37, 5, 5, x + 15, y + 4);
  }

  // Zero covers both an unused column and one without a retreat, and neither gets an icon.
  const int retreat = used ? table->retreatLikelihood[static_cast<size_t>(column)] : 0;
  if (retreat == 0) return;
  const bool specialRetreat = retreat == kCombatTableSpecialRetreat;
  // Ordinary icons stand 27 apart in the picture, so code 3 is found at 414 + 27 * 3 = 495. Code 7
  // would not fit that rule and has a place of its own.
  addInfoDataCell(page, kCombatTableRetreatPicture, specialRetreat ? 435 : 459,
                  specialRetreat ? 412 : 414 + 27 * retreat, 23, 26, x - 11, 260);
}

}  // namespace

void composeCombatTablePage(const InfoPopupState& /*state*/, InfoPage& page) {
  const BattleRecord& record = currentBattleRecord(0);
  InfoItem& backdrop = addInfoFigure(page, InfoItemKind::backdrop, 0, 0, kInfoPopupBackdropPicture, 0, 0);
  backdrop.width = kInfoPopupWidth;
  backdrop.height = kInfoPopupHeight;

  const CrtRecord* table = combatPageTable(record);
  addInfoText(page, 10, 5, infoFormat("CRT: %s", table != nullptr ? table->name.c_str() : ""), {.colour = kInfoYellow});
  const CombatRetreatLine retreat = combatTableRetreatLine(record);
  addInfoText(page, 10, 20, retreat.text, {.colour = retreat.modifiersListed ? kInfoYellow : kInfoGrey});

  const bool needsMoreUnits = battleNeedsMoreUnits(record);
  addCombatTableStripes(page);
  addCombatTableRowLabels(page, record, needsMoreUnits);
  // No column equals -1, so a battle that needs more units has none picked out.
  const int battleColumn = needsMoreUnits ? -1 : bitsOf(record.oddsWord, kOddsLevel);
  for (int column = 0; column < kCombatTableColumns; ++column) addCombatTableColumn(page, record, column, battleColumn);

  // This is the amount the odds page lists as its CRT adjustment. A table without one gets neither
  // icon nor number.
  if (table != nullptr && table->tacticalShift != 0) {
    addInfoFigure(page, InfoItemKind::oddsAdjustmentIcon, 26, 258);
    addInfoText(page, 47, 269, infoFormat("-%d", table->tacticalShift),
                {.colour = kInfoGreen, .align = InfoAlign::centre, .font = 0});
  }
  // The row of retreat icons takes the foot of the page, so the legend
  // stands in the head, right of the table's name.
  addInfoCell(page, kCombatTablePartsPicture, 366, 37, 5, 5, kCombatLegendX - 10, kCombatLegendY + 3);
  // The icon left of this text is the same 5 by 5 piece of the picture that addCombatTableColumn
  // puts beside overrun results.
  addInfoText(page, kCombatLegendX, kCombatLegendY, "means that result is an overrun", {.colour = kInfoGrey});
}

}  // namespace vostrel
