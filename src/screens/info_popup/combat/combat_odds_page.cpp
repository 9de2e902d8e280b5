/*
 * Composes the two tabs of the combat odds page from the current battle record: the odds
 * calculation, or the details of the attacker's special attack. composeCombatOddsPage settles
 * which tab may be shown, lays the common frame and then fills in that tab. In the calculation one
 * CombatOddsLines object carries the shift from line to line, so the terms have to be added in the
 * order in which they appear. The final line takes its odds from the record, while the term lines
 * work theirs out again from attack, defence and running shift.
 */
#include <string>

#include "data/game_database.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_setup.h"
#include "rules/battles/resolution/combat_table_texts.h"
#include "rules/map/geometry/battle_hex_numbers.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/info_popup/combat/combat_page_terms.h"
#include "screens/info_popup/combat/special_attack_details.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

constexpr int16_t kCombatOddsCalculationTab = 0;
constexpr int16_t kCombatOddsSpecialTab = 1;
constexpr int32_t kCombatOddsLabelX = 75;
constexpr int32_t kCombatOddsTextX = 200;
constexpr int32_t kCombatOddsValueX = 210;
constexpr int32_t kCombatOddsRunningX = 550;
// A battle at level 12 has no next column to quote.
constexpr int kCombatOddsLastLevel = 12;
constexpr int32_t kCombatOddsButtonsPicture = 13;
constexpr int32_t kCombatOddsShiftHexCell = 9;

int32_t combatOddsLineY(int line) { return 50 + 20 * line; }

// A negative value brings its own minus sign, so 2 gives "+2", -2 gives "-2" and 0 gives a bare
// dash.
std::string combatOddsSigned(int value) {
  if (value > 0) return infoFormat("+%d", value);
  return value < 0 ? infoFormat("%d", value) : std::string("-");
}

// Takes the size of a reduction, not a signed shift: 2 is written "-2", and the caller negates the
// value itself when it moves the shift.
std::string combatOddsLowering(int value) { return value != 0 ? infoFormat("-%d", value) : std::string("-"); }

std::string combatOddsBracket(std::string_view odds) { return "[ " + std::string(odds) + " ]"; }

// The lines of the calculation, and the odds as they stand after each term.
class CombatOddsLines {
public:
  // The strengths and the need for more units are read once, so the odds of later lines differ
  // only by the shift. The page is held by reference and must outlive this object.
  CombatOddsLines(InfoPage& page, const BattleRecord& record, int16_t attack)
      : page_(page), attack_(attack), defence_(record.defenceStrength), needsMoreUnits_(battleNeedsMoreUnits(record)) {}

  void label(int line, const std::string& text, InfoRgb colour = kInfoWhite) {
    addInfoText(page_, kCombatOddsLabelX, combatOddsLineY(line), text, {.colour = colour});
  }
  void value(int line, int32_t x, const std::string& text) {
    addInfoText(page_, x, combatOddsLineY(line), text, {.colour = kInfoWhite});
  }
  void oddsText(int line, std::string_view odds, InfoRgb colour = kInfoWhite) {
    addInfoText(page_, kCombatOddsRunningX, combatOddsLineY(line), combatOddsBracket(odds),
                {.colour = colour, .align = InfoAlign::right});
  }
  // Moves the running shift and shows the odds it gives.
  void shiftBy(int line, int change) {
    // The change adds to what earlier calls left. An HQ bonus of 2, a tactical bonus of 1 and a
    // table adjustment of 1 take the shift to 2, then 3, then back to 2.
    shift_ += change;
    // An attack that needs more units shows the worst odds after each term, whatever the shift has
    // come to.
    oddsText(line, needsMoreUnits_ ? oddsName(kWorstOdds) : oddsName(runningIndex()));
  }

  int16_t runningIndex() const { return oddsIndex(attack_, defence_, shift()); }
  int16_t shift() const { return static_cast<int16_t>(shift_); }
  int16_t attack() const { return attack_; }
  int16_t defence() const { return defence_; }

private:
  InfoPage& page_;
  int16_t attack_;
  int16_t defence_;
  bool needsMoreUnits_;
  int shift_ = 0;
};

void addCombatOddsFrame(InfoPopupState& state, InfoPage& page, const BattleRecord& record) {
  // Emptied first, so that no tab of an earlier pop-up stays beside the two set below.
  state.tabs.fill({});
  state.kind = kInfoPopupCombatOdds;
  addInfoPopupTab(state, page, kCombatOddsCalculationTab, kCombatOddsTab, 0);
  addInfoPopupTab(state, page, kCombatOddsSpecialTab, kSpecialAttackTab, 0);
  addInfoFigure(page, InfoItemKind::terrainHexCell, infoTabX(kCombatOddsCalculationTab) + 3,
                infoTabY(kCombatOddsCalculationTab) + 3, kCombatOddsShiftHexCell);
  // The icon is taken from another place in the picture, 85 instead of 1, when the attacking
  // country has no special attacks. composeCombatOddsPage turns the tab down in the same case.
  addInfoCell(page, kCombatOddsButtonsPicture, 362, attackerHasSpecialAttacks(record) ? 1 : 85, 27, 27,
              infoTabX(kCombatOddsSpecialTab) + 8, infoTabY(kCombatOddsSpecialTab) + 5);
  addInfoText(page, 10, 18, battleHexText(record.targetCol, record.targetRow));
}

// One combat unit among the defenders is enough. Entries whose unit number gives no record are
// passed over.
bool combatOddsDefenderIsCombatUnit(const BattleRecord& record) {
  for (const BattleDefenderEntry& entry : record.defenders) {
    const UnitRecord* unit = unitRecordAt(entry.unit);
    if (unit != nullptr && unit->unitType == kUnitTypeCombat) return true;
  }
  return false;
}

// The side that lays the mines the attack runs into is the defender's, so
// the attacker's side gets its combat value from the mines.
int combatOddsMinefieldValue(const BattleRecord& record) {
  if (bitsOf(record.sidesWord, kMinefieldInTarget) == 0) return 0;
  // The word names the defender's side and the attacker is the other one: 2 gives side 1, anything
  // else gives side 2.
  const SideRecord* attacker = sideRecord(bitsOf(record.sidesWord, kDefenderSide) == 2 ? 1 : 2);
  return attacker != nullptr ? attacker->mineCombatShift : 0;
}

// Whether the battle could reach a better column of its table at all.
bool combatOddsNextColumnOpen(const BattleRecord& record, const CrtRecord* table) {
  const int level = bitsOf(record.oddsWord, kOddsLevel);
  // The table may be null here, as isCombatColumnUsed then answers false.
  return !battleNeedsMoreUnits(record) && level != kCombatOddsLastLevel && isCombatColumnUsed(table, level + 1);
}

std::string combatOddsStrengths(const BattleRecord& record, const CrtRecord* table, int16_t attack) {
  std::string text = infoFormat("Attack %d    Defense %d", attack, record.defenceStrength);
  if (!combatOddsNextColumnOpen(record, table)) return text;
  // The shift is 0 because this line stands before the other terms. The hint tells what the bare
  // strengths need, not what the final odds need.
  const int16_t extra = extraAttackToChangeOdds(attack, record.defenceStrength, 0);
  return extra != 0 ? text + infoFormat(" ( +%d for next )", extra) : text;
}

// Reads the running shift from `lines`, so it has to be called after the last shiftBy; called
// earlier, it would leave later terms out of the extra attack.
std::string combatOddsFinalLabel(const BattleRecord& record, const CrtRecord* table, const CombatOddsLines& lines) {
  std::string text = "Final Combat Odds";
  if (!combatOddsNextColumnOpen(record, table)) return text;
  const int next = bitsOf(record.oddsWord, kOddsLevel) + 1;
  // The table is not null from here on, since combatOddsNextColumnOpen is false without one. The
  // text lookup counts tables from 0, hence crtNumber - 1.
  const std::string nextOdds(getCrtResultText(static_cast<int16_t>(record.crtNumber - 1), static_cast<int16_t>(next)));
  const int16_t target = table->columnOdds[static_cast<size_t>(next)];
  // Zero means that the target odds are met already or that no added attack meets them, so the
  // label then names the next odds without an amount.
  const int16_t extra = extraAttackToReachOdds(lines.attack(), lines.defence(), lines.shift(), target);
  return text + (extra != 0 ? infoFormat(" ( next is [ %s ] need + %d)", nextOdds.c_str(), extra)
                            : infoFormat(" ( next is [ %s ])", nextOdds.c_str()));
}

void addCombatOddsCalculation(InfoPage& page, const BattleRecord& record) {
  addInfoText(page, 80, 10, "COMBAT ODDS CALCULATION");
  addInfoText(page, 550, 10,
              infoFormat("Overruns against this target expends %s bullet%s",
                         combatOddsDefenderIsCombatUnit(record) ? "1" : "no",
                         recordAt(gameDatabase().strongPoints, record.strongPoint) != nullptr ? "s" : ""),
              {.colour = kInfoGreen, .align = InfoAlign::right});

  const CrtRecord* table = combatPageTable(record);
  // Uncommitted attackers are left out, so the strength can be lower than the sum over the
  // record's entries.
  const CommittedAttack attack = readCommittedAttack(record);
  CombatOddsLines lines(page, record, attack.strength);

  lines.label(0, "Units Strengths");
  lines.value(0, kCombatOddsTextX, combatOddsStrengths(record, table, attack.strength));
  // A change of 0 prints the odds of the bare strengths, from which the terms below start.
  lines.shiftBy(0, 0);

  lines.label(1, "HQ Bonus");
  lines.value(1, kCombatOddsValueX, record.hqShiftBonus != 0 ? infoFormat("+%d", record.hqShiftBonus) : "-");
  lines.shiftBy(1, record.hqShiftBonus);

  // The values of the legal hexsides are summed first, and the tactical shift is worked out from
  // that sum.
  const int16_t tactical = computeTacticalShift(attackingHexsideValue(record, attack), record, 1);
  lines.label(2, "Tactical Bonus");
  lines.value(2, kCombatOddsValueX, combatOddsSigned(tactical));
  lines.shiftBy(2, tactical);

  // The table's amount lowers the odds: 1 is shown as "-1" and moves the shift by -1. Without a
  // table it counts as 0.
  const int adjustment = table != nullptr ? table->tacticalShift : 0;
  lines.label(3, "CRT Adjustment");
  lines.value(3, kCombatOddsValueX, combatOddsLowering(adjustment));
  lines.shiftBy(3, -adjustment);

  const bool eliteDefender = bitsOf(record.stateFlags, kEliteDefender) != 0;
  lines.label(4, "Unit Quality");
  lines.value(4, kCombatOddsTextX,
              infoFormat("Attack %s    Defense %s", attack.eliteAttacker ? "+1" : "0", eliteDefender ? "-1" : "0"));
  // Elite units on both sides cancel out, 1 - 1 = 0, though the line still shows both values.
  lines.shiftBy(4, (attack.eliteAttacker ? 1 : 0) - (eliteDefender ? 1 : 0));

  const bool minefield = bitsOf(record.sidesWord, kMinefieldInTarget) != 0;
  const int mines = combatOddsMinefieldValue(record);
  lines.label(5, "Minefield Effect");
  // The flag decides on the dash, not the value, so a minefield worth 0 is shown as "+0".
  lines.value(5, kCombatOddsValueX, minefield ? (mines < 0 ? infoFormat("%d", mines) : infoFormat("+%d", mines)) : "-");
  lines.shiftBy(5, mines);

  lines.label(6, "Entrenchment Effect");
  lines.value(6, kCombatOddsValueX, combatOddsLowering(record.entrenchmentShift));
  lines.shiftBy(6, -record.entrenchmentShift);

  lines.label(7, "Minimum Combat Odds", kInfoYellow);
  // Column 0 holds the table's lowest odds. This line only informs and leaves the running shift
  // alone.
  lines.oddsText(7, getCrtResultText(static_cast<int16_t>(record.crtNumber - 1), 0), kInfoYellow);

  // The special attack's shift counts toward the battle's odds as every
  // other term does, so the extra attack the next column needs counts it too.
  const CountryRecord* country = combatPageAttackerCountry(record);
  const int special =
      bitsOf(record.stateFlags, kSpecialAttack) != 0 && country != nullptr ? country->specialShiftEffect : 0;
  lines.label(8, "Special Attack Effect");
  lines.value(8, kCombatOddsValueX, special != 0 ? infoFormat("+%d", special) : "-");
  lines.shiftBy(8, special);

  lines.label(9, combatOddsFinalLabel(record, table, lines));
  // The level stored in the record decides here, not the running index of the lines above.
  const std::string_view finalOdds = battleNeedsMoreUnits(record)
                                         ? oddsName(kWorstOdds)
                                         : getCrtResultText(static_cast<int16_t>(record.crtNumber - 1),
                                                            static_cast<int16_t>(bitsOf(record.oddsWord, kOddsLevel)));
  lines.oddsText(9, finalOdds);

  lines.label(10, "Combat Table Used");
  lines.value(10, kCombatOddsTextX, table != nullptr ? table->name : "");
}

}  // namespace

// Returns false when nothing was composed. An unknown tab number leaves the state as it was.
bool composeCombatOddsPage(InfoPopupState& state, int16_t tab, InfoPage& page) {
  if (tab != kCombatOddsCalculationTab && tab != kCombatOddsSpecialTab) return false;
  const BattleRecord& record = currentBattleRecord(0);
  // A refused special tab still sets the current tab back to the calculation, but the page gets no
  // items until a further call asks for that tab.
  if (tab == kCombatOddsSpecialTab && !attackerHasSpecialAttacks(record)) {
    state.currentTab = kCombatOddsCalculationTab;
    return false;
  }
  state.currentTab = tab;
  addCombatOddsFrame(state, page, record);
  if (tab == kCombatOddsSpecialTab) {
    addSpecialAttackDetails(page, static_cast<int16_t>(bitsOf(record.sidesWord, kAttackerCountry)));
  } else {
    addCombatOddsCalculation(page, record);
  }
  return true;
}

}  // namespace vostrel
