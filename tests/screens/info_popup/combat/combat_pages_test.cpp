/*
 * Checks the combat results page and the combat odds page of the info popup by the list of items
 * each composes, without drawing anything. The fixture builds a small map, one battle with a
 * defender between two possible attackers, and one results table, all in globals. A test changes a
 * few of these words and then composes a page, which reads them afresh. Texts are looked up by
 * exact position, so the coordinates in the checks are part of what is tested. Composing the odds
 * page also changes the popup state it is given, and the last tests check that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/records/battle_record.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/info_pages.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace combat_pages_test {
namespace {

constexpr int16_t kTargetColumn = 2;
constexpr int16_t kTargetRow = 2;
// Unit numbers are positions in the layout's unit list in SetUp, so the order there has to match
// these three.
constexpr int16_t kDefender = 0;
constexpr int16_t kEastAttacker = 1;
constexpr int16_t kWestAttacker = 2;

// Finds the first text at exactly this place, or null when there is none. The pointer leads into
// the page's own items, so the page must outlive it.
const InfoItem* textAt(const InfoPage& page, int32_t x, int32_t y) {
  for (const InfoItem& item : page.items) {
    if (item.kind == InfoItemKind::text && item.x == x && item.y == y) return &item;
  }
  return nullptr;
}

// Gives a missing text a value of its own, so that a failed comparison prints "(none)" instead of
// reading through a null pointer.
std::string textOrNone(const InfoPage& page, int32_t x, int32_t y) {
  const InfoItem* item = textAt(page, x, y);
  return item != nullptr ? item->text : "(none)";
}

bool anyTextContains(const InfoPage& page, const std::string& part) {
  for (const InfoItem& item : page.items) {
    if (item.kind == InfoItemKind::text && item.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// The odds page's running odds, line by line (y 50, 70 ... 250).
std::vector<std::string> runningOdds(const InfoPage& page) {
  // Entry n is the text at y 50 + 20 * n, so entry 7 is the line at y 190 and entry 10 the one at
  // y 250.
  std::vector<std::string> odds;
  for (int line = 0; line <= 10; ++line) odds.push_back(textOrNone(page, 550, 50 + 20 * line));
  return odds;
}

// Columns 0 to 12 stand for 1 - 1, 1.5 - 1, 2 - 1, 3 - 1, 4 - 1, 5 - 1,
// 7 - 1, 8 - 1 ... 14 - 1.
CrtRecord openGroundTable() {
  CrtRecord table;
  table.name = "Open Ground";
  // The odds are stored as codes: 4 is 1 - 1, 6 is 2 - 1 and 9 is 5 - 1. Code 10 is left out, so
  // column 5 at 5 - 1 is followed directly by column 6 at 7 - 1. Tests rely on that gap to tell a
  // step in codes from a step in columns.
  table.columnOdds = {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};
  // Each column holds ten results, one for each row from 0 to 9. Row 0 costs the attacker 2 and
  // the defender 0, which the page prints as "2 - *".
  for (auto& column : table.defenderResults) column = {0, 1, 1, 1, 2, 2, 2, 3, 3, 4};
  for (auto& column : table.attackerResults) column = {2, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  return table;
}

class CombatPagesTest : public ::testing::Test {
protected:
  // The battle starts at plain 2 - 1: one committed attacker of strength 20 against 10, with level
  // 2 naming the same column. No shifts apply, so a test sees only the terms it adds itself.
  void SetUp() override {
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {0, 6, 0, 6};
    layout.controlRows = {"111111", "111111", "112111"};
    layout.units = {
        {.side = 2, .country = 1, .column = kTargetColumn, .row = kTargetRow, .steps = 1},
        {.side = 1, .country = 0, .column = 3, .row = 2, .steps = 2},
        {.side = 1, .country = 0, .column = 1, .row = 2, .steps = 2},
    };
    buildSmallMap(layout);
    for (int country = 0; country < 2; ++country) {
      CountryRecord& rules = *countryRecord(country);
      // Country 0 belongs to side 1 and country 1 to side 2, matching the units in the layout
      // above.
      rules.side = static_cast<uint8_t>(country + 1);
      // The stored value is the shift plus 7, so 8 means +1 and 9 means +2.
      rules.tacticalShifts.fill(7);  // no shift for any number of hexsides
    }
    // Quality 2 adds nothing to the odds for either side, but it is good enough for the tactical
    // bonus.
    for (UnitRecord& unit : gameDatabase().units) unit.troopQuality = 2;
    gameDatabase().crts = {openGroundTable()};

    BattleRecord& record = battle();
    clearBattleRecord(record);
    record.targetCol = kTargetColumn;
    record.targetRow = kTargetRow;
    // Table numbers count from 1, so this names the first entry of the list filled above.
    record.crtNumber = 1;
    record.columnBase = 1;
    record.retreatLikelihood = 3;
    record.defenceStrength = 10;
    setBits(record.sidesWord, kAttackerCountry, 0);
    setBits(record.sidesWord, kDefenderSide, 2);
    setBits(record.oddsWord, kOddsLevel, 2);
    record.defenders[0].unit = kDefender;
    // This has to come after the map is built, because commit looks up the unit's position to find
    // the hexside it attacks from.
    commit(0, kEastAttacker, 20);

    state_.open = 1;
    state_.kind = kInfoPopupTurn;
    state_.subject = kCombatOddsArea;
  }

  void TearDown() override {
    resetBattleState();
    resetInfoPopupState();
    resetGameGlobals();
  }

  static BattleRecord& battle() { return battleState().currentBattle; }

  // Fills one attacker slot of the battle. The hexside is the direction from the target hex to the
  // unit's own hex, so the unit must already be on the map. Calling it again for the same slot
  // replaces the strength, which the tests use to change the attack.
  static void commit(size_t slot, int16_t unit, uint8_t strength, bool committed = true) {
    BattleAttackerEntry& entry = battle().attackers[slot];
    entry.unit = unit;
    entry.strength = strength;
    const UnitRecord& record = gameDatabase().units[static_cast<size_t>(unit)];
    setBits(entry.flags, kAttackerCommitted, committed ? 1 : 0);
    setBits(entry.flags, kAttackerHexside,
            static_cast<uint16_t>(hexDirection(kTargetColumn, kTargetRow, record.column, record.row)));
  }

  InfoPage tablePage() {
    InfoPage page;
    composeCombatTablePage(state_, page);
    return page;
  }

  // For tabs that can be shown: it expects the composer to accept the tab. Tests of a refused tab
  // call the composer directly.
  InfoPage oddsPage(int16_t tab = 0) {
    InfoPage page;
    EXPECT_TRUE(composeCombatOddsPage(state_, tab, page));
    return page;
  }

  // Each test gets its own popup state, but it carries over between pages composed within one
  // test, so later calls see the kind and tabs the earlier ones set.
  InfoPopupState state_;
};

TEST_F(CombatPagesTest, ABattleThatNeedsMoreUnitsShowsNoOddsAnywhere) {
  // The no-attack bit rules out any odds. The level is put at 0 as well, yet it must not be shown
  // as 1 - 1 on the final line.
  setBits(battle().oddsWord, kNoAttack, 1);
  setBits(battle().oddsWord, kOddsLevel, 0);

  const InfoPage odds = oddsPage();
  const std::vector<std::string> running = runningOdds(odds);
  for (const int line : {0, 1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(running[static_cast<size_t>(line)], "[ **** ]") << line;
  EXPECT_EQ(running[7], "[ 1 - 1 ]");  // the table's lowest odds stay shown
  EXPECT_FALSE(anyTextContains(odds, "next"));
  EXPECT_EQ(textOrNone(odds, 75, 230), "Final Combat Odds");

  const InfoPage table = tablePage();
  const InfoItem* retreat = textAt(table, 10, 20);
  ASSERT_NE(retreat, nullptr);
  EXPECT_EQ(retreat->text, "Retreat Effects:  Need More Units");
  EXPECT_EQ(retreat->colour, kInfoGrey);
  // The page has room for 12 of the table's 13 columns. Column headings start at x 87 and cells at
  // x 89, both 44 apart, and rows start at y 63, 20 apart. Column 11 therefore has its heading at
  // x 571, and row 9 lies at y 243.
  for (int column = 0; column < 12; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(textAt(table, 87 + 44 * column, 41)->colour, kInfoLightGrey);
    for (int row = 0; row < 10; ++row)
      EXPECT_EQ(textAt(table, 89 + 44 * column, 63 + 20 * row)->colour, kInfoLightGrey);
  }
}

// The pages' backdrop is one ground from corner to foot: the table page lays
// the whole of it, once, under every row, the retreat icons and the legend.
TEST_F(CombatPagesTest, TheTablePageLaysTheWholeBackdropOnce) {
  const InfoPage page = tablePage();
  std::vector<const InfoItem*> backdrops;
  for (const InfoItem& item : page.items) {
    if (item.kind == InfoItemKind::backdrop) backdrops.push_back(&item);
  }
  ASSERT_EQ(backdrops.size(), 1u);
  const InfoItem& backdrop = *backdrops[0];
  // Compares addresses, which shows that the backdrop is the very first item and not merely
  // somewhere in the list.
  EXPECT_EQ(&backdrop, &page.items.front());
  EXPECT_EQ(backdrop.a, kInfoPopupBackdropPicture);
  EXPECT_EQ((std::array<int32_t, 6>{backdrop.x, backdrop.y, backdrop.b, backdrop.c, backdrop.width, backdrop.height}),
            (std::array<int32_t, 6>{0, 0, 0, 0, 619, 298}));
}

// The number needed is the next column's odds times the defence, less the attack. At level 5 the
// next column is 7 - 1, so 7 * 10 - 20 = 50. At level 1 the next is 2 - 1, which 20 against 10
// already reaches, so no number follows. The strengths line works from the strengths alone and
// says +10 at every level, but it drops its hint too when the table has no further column.
TEST_F(CombatPagesTest, TheNextColumnIsOfferedOnlyWhileTheTableHasOne) {
  struct Case {
    const char* name;
    int level;
    bool nextUnused;
    uint8_t attack;
    uint8_t defence;
    std::string strengths;
    std::string finalLabel;
  };
  // Attack 20 against 10 is 2 - 1; 30 makes it 3 - 1. Column 3 (3 - 1)
  // needs 10 more, column 6 (7 - 1) 50 more; column 12 is the last. One
  // against one is 1 - 1 and two against one 2 - 1: one more point steps
  // past 1.5 - 1, and that reaches column 1 all the same.
  const std::vector<Case> cases{
      {"level 2", 2, false, 20, 10, "Attack 20    Defense 10 ( +10 for next )",
       "Final Combat Odds ( next is [ 3 - 1 ] need + 10)"},
      {"level 5", 5, false, 20, 10, "Attack 20    Defense 10 ( +10 for next )",
       "Final Combat Odds ( next is [ 7 - 1 ] need + 50)"},
      {"level 1, its odds passed", 1, false, 20, 10, "Attack 20    Defense 10 ( +10 for next )",
       "Final Combat Odds ( next is [ 2 - 1 ])"},
      {"a step past the next odds", 0, false, 1, 1, "Attack 1    Defense 1 ( +1 for next )",
       "Final Combat Odds ( next is [ 1.5 - 1 ] need + 1)"},
      {"level 5, column 6 unused", 5, true, 20, 10, "Attack 20    Defense 10", "Final Combat Odds"},
      {"level 12", 12, false, 20, 10, "Attack 20    Defense 10", "Final Combat Odds"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Every row starts from a whole table, since one row strikes out a column.
    gameDatabase().crts = {openGroundTable()};
    // Odds of 0 mark a column as unused, so the table ends at column 5.
    if (test.nextUnused) gameDatabase().crts[0].columnOdds[6] = 0;
    commit(0, kEastAttacker, test.attack);
    battle().defenceStrength = test.defence;
    setBits(battle().oddsWord, kOddsLevel, static_cast<uint16_t>(test.level));
    const InfoPage page = oddsPage();
    EXPECT_EQ(textOrNone(page, 200, 50), test.strengths);
    EXPECT_EQ(textOrNone(page, 75, 230), test.finalLabel);
  }
}

// The running odds move along the odds codes and not along the columns. From 2 - 1, code 6, the
// terms +2, +1, -1, +1, +2 and -3 give 8, 9, 8, 9, 11 and 8. The last step is the telling one:
// code 8 is 4 - 1, whereas three columns back from 7 - 1 would be 3 - 1. The special attack's +1
// then gives code 9, which is 5 - 1.
TEST_F(CombatPagesTest, EachTermMovesTheRunningOdds) {
  battle().hqShiftBonus = 2;
  // The table's own shift counts against the attacker: 1 here is shown as -1.
  gameDatabase().crts[0].tacticalShift = 1;
  // The index is the number of attacking hexsides, and only one attacker is committed.
  countryRecord(0)->tacticalShifts[1] = 8;  // one attacking hexside: +1
  battle().hexsideAttackAllowed.fill(1);
  gameDatabase().units[kEastAttacker].troopQuality = 3;
  setBits(battle().sidesWord, kMinefieldInTarget, 1);
  gameDatabase().sideRules.axisRules.mineCombatShift = 2;
  battle().entrenchmentShift = 3;
  setBits(battle().stateFlags, kSpecialAttack, 1);
  countryRecord(0)->specialAttackActive = 1;
  countryRecord(0)->specialShiftEffect = 1;
  // The page takes the final odds from this level and does not work them out from the terms, so it
  // is set by hand to column 5, the 5 - 1 the terms lead to.
  setBits(battle().oddsWord, kOddsLevel, 5);

  const InfoPage page = oddsPage();
  const std::vector<std::string> values{
      textOrNone(page, 210, 70),  textOrNone(page, 210, 90),  textOrNone(page, 210, 110), textOrNone(page, 200, 130),
      textOrNone(page, 210, 150), textOrNone(page, 210, 170), textOrNone(page, 210, 210)};
  EXPECT_EQ(values, (std::vector<std::string>{"+2", "+1", "-1", "Attack +1    Defense 0", "+2", "-3", "+1"}));
  EXPECT_EQ(runningOdds(page),
            (std::vector<std::string>{"[ 2 - 1 ]", "[ 4 - 1 ]", "[ 5 - 1 ]", "[ 4 - 1 ]", "[ 5 - 1 ]", "[ 7 - 1 ]",
                                      "[ 4 - 1 ]", "[ 1 - 1 ]", "[ 5 - 1 ]", "[ 5 - 1 ]", "(none)"}));
  // This line quotes the table's lowest odds and is no step of the sum, which is why the running
  // odds drop to 1 - 1 here and return to 5 - 1 on the next line.
  EXPECT_EQ(textAt(page, 550, 190)->colour, kInfoYellow);
  // The terms leave a shift of 3, so 4 - 1 of the strengths makes 7 - 1.
  EXPECT_EQ(textOrNone(page, 75, 230), "Final Combat Odds ( next is [ 7 - 1 ] need + 20)");
  EXPECT_EQ(textOrNone(page, 200, 250), "Open Ground");
}

TEST_F(CombatPagesTest, TheAttackCountsCommittedStrengthUpTo255) {
  commit(1, kWestAttacker, 200);
  commit(2, kEastAttacker, 100);
  commit(3, kWestAttacker, 90, false);
  // Committed strengths of 20, 200 and 100 add up to 320, which is shown as 255. The last column
  // is chosen so that no hint about the next odds follows the numbers.
  setBits(battle().oddsWord, kOddsLevel, 12);
  EXPECT_EQ(textOrNone(oddsPage(), 200, 50), "Attack 255    Defense 10");
}

TEST_F(CombatPagesTest, OnlyBetterThanSubStandardAttackersEarnTheTacticalBonus) {
  countryRecord(0)->tacticalShifts[1] = 9;
  battle().hexsideAttackAllowed.fill(1);
  for (const int quality : {1, 2, 3}) {
    SCOPED_TRACE(quality);
    gameDatabase().units[kEastAttacker].troopQuality = static_cast<uint8_t>(quality);
    // The stored 9 is a shift of +2. Quality 1 earns none of it and shows a dash, while 2 and 3
    // both earn it in full.
    EXPECT_EQ(textOrNone(oddsPage(), 210, 90), quality == 1 ? "-" : "+2");
  }
}

TEST_F(CombatPagesTest, TheOverrunLineCountsBulletsForCombatDefendersAndStrongPoints) {
  EXPECT_EQ(textOrNone(oddsPage(), 550, 10), "Overruns against this target expends 1 bullet");
  gameDatabase().units[kDefender].unitType = 4;
  // The battle refers to its strong point by index, so a record has to exist before index 0 is
  // set. Left at its default values it adds no bullet.
  gameDatabase().strongPoints.resize(1);
  battle().strongPoint = 0;
  const InfoPage page = oddsPage();
  EXPECT_EQ(textOrNone(page, 550, 10), "Overruns against this target expends no bullets");
  EXPECT_EQ(textAt(page, 550, 10)->colour, kInfoGreen);
}

// A reason that settles the retreat replaces the sum, and the rows fix which reason wins. A column
// without retreats comes before units in red, those before a political unit, and that before a
// special attack of 5 or an entrenchment bonus of 6. Otherwise the modifiers are added with
// artillery and special attack counted as negative: -1 and +2 make +1, and -1 and -2 make -3.
TEST_F(CombatPagesTest, TheRetreatLineNamesTheReasonOrAddsUpTheModifiers) {
  struct Case {
    const char* name;
    int artillery;
    int dugInBonus;
    int hedgehogBonus;
    int specialRetreat;  // 0 no special attack
    int likelihood;
    bool unsupplied;
    bool political;
    std::string line;
    InfoRgb colour;
  };
  // The colour separates the cases too: a line with modifiers is yellow even when they cancel to
  // None, while a named reason or no effect at all is grey.
  const std::vector<Case> cases{
      {"artillery and entrenchment", 1, 2, 0, 0, 3, false, false,
       "Retreat Effects:  Artillery -1  Entrenchments +2  Total ( +1 )", kInfoYellow},
      {"they cancel", 2, 2, 0, 0, 3, false, false, "Retreat Effects:  Artillery -2  Entrenchments +2  Total ( None )",
       kInfoYellow},
      {"special attack", 1, 0, 0, 2, 3, false, false, "Retreat Effects:  Artillery -1  Special Attack -2  Total ( -3 )",
       kInfoYellow},
      {"nothing", 0, 0, 0, 0, 3, false, false, "Retreat Effects: None", kInfoGrey},
      {"special attack 5", 1, 2, 0, 5, 3, false, false, "Retreat Effects:  Special Attack - Auto Retreat", kInfoGrey},
      {"hedgehog 6", 1, 2, 6, 0, 3, false, false, "Retreat Effects:  Entrenchments - No Retreat", kInfoGrey},
      {"political", 0, 6, 0, 5, 3, false, true, "Retreat Effects:  Political Unit - No Retreat", kInfoGrey},
      {"units in red", 0, 6, 0, 5, 3, true, true, "Retreat Effects:  Units in Red - Auto Retreat", kInfoGrey},
      {"no retreat in the column", 1, 2, 0, 0, 0, true, false, "Retreat Effects:  No Retreats Allowed", kInfoGrey},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The artillery modifier is read from the target hex and not from the battle record.
    setHexField(*hexAt(gameDatabase().hexMap, kTargetColumn, kTargetRow), kUnitHitCount,
                static_cast<uint16_t>(test.artillery));
    CountryRecord& defender = *countryRecord(1);
    defender.dugInRetreatBonus = static_cast<uint8_t>(test.dugInBonus);
    defender.fortRetreatBonus = static_cast<uint8_t>(test.hedgehogBonus);
    // The entrenchment class chooses which of the country's two bonuses counts: 1 takes the dug-in
    // bonus and 2 the hedgehog one. In the hedgehog row both are set, and only the 6 may decide.
    gameDatabase().units[kDefender].entrenchClass = test.hedgehogBonus != 0 ? 2 : 1;
    setBits(battle().stateFlags, kSpecialAttack, test.specialRetreat != 0 ? 1 : 0);
    countryRecord(0)->specialRetreatEffect = static_cast<uint8_t>(test.specialRetreat);
    // A likelihood of 0 means the column allows no retreat. Every row writes all of these words,
    // so nothing is left over from the row before.
    battle().retreatLikelihood = static_cast<uint8_t>(test.likelihood);
    setBits(battle().stateFlags, kDefendersUnsupplied, test.unsupplied ? 1 : 0);
    setBits(battle().stateFlags, kPoliticalDefender, test.political ? 1 : 0);

    const InfoPage page = tablePage();
    const InfoItem* line = textAt(page, 10, 20);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, test.line);
    EXPECT_EQ(line->colour, test.colour);
  }
}

TEST_F(CombatPagesTest, TheTableQuotesTheRowsOneDieNeverReadsAndLightsTheReachableOnes) {
  // The base is the row a roll of 1 reads, so a roll of 6 reads row 2 + 5 = 7.
  battle().columnBase = 2;  // the dice read rows 2 to 7
  const InfoPage page = tablePage();
  // The quotes are fixed to the row numbers and do not follow the base. Row 7 is quoted although
  // this battle can reach it, and row 1 is plain although it cannot.
  const std::vector<std::string> labels{"'0'", "1", "2", "3", "4", "5", "6", "'7'", "'8'", "'9'"};
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    const int32_t y = 63 + 20 * row;
    const bool reached = row >= 2 && row <= 7;
    const InfoItem* label = textAt(page, 45, y);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, labels[static_cast<size_t>(row)]);
    EXPECT_EQ(label->colour, reached ? kInfoYellow : kInfoGrey);
    // Only the column of the current level, 2, shows which rows can be reached. The column beside
    // it stays light grey in every row.
    EXPECT_EQ(textAt(page, 89 + 44 * 2, y)->colour, reached ? kInfoYellow : kInfoGrey);
    EXPECT_EQ(textAt(page, 89 + 44 * 3, y)->colour, kInfoLightGrey);
  }
  EXPECT_EQ(textOrNone(page, 10, 5), "CRT: Open Ground");
  EXPECT_EQ(textAt(page, 87 + 44 * 2, 41)->text, "2 - 1");
  EXPECT_EQ(textAt(page, 87 + 44 * 2, 41)->colour, kInfoGreen);
  EXPECT_EQ(textAt(page, 87 + 44 * 1, 41)->colour, kInfoLightGrey);
  EXPECT_EQ(textAt(page, 89, 63)->text, "2 - *");
}

TEST_F(CombatPagesTest, OverrunDotsRetreatIconsAndTheAdjustmentFollowTheTable) {
  CrtRecord& table = gameDatabase().crts[0];
  // The dots belong to the rows from one below the threshold down to the foot of the table, and
  // the other columns get none.
  table.overrunThreshold[1] = 8;
  table.retreatLikelihood[0] = 7;
  table.retreatLikelihood[1] = 2;
  // Column 12 exists in the table but has no place on the page, so its retreat chance must not
  // produce an icon.
  table.retreatLikelihood[12] = 3;  // beyond the shown columns
  table.tacticalShift = 2;
  const InfoPage page = tablePage();

  std::vector<std::pair<int32_t, int32_t>> dots;
  std::vector<std::array<int32_t, 4>> retreats;
  // Dots and retreat icons are both cells and are told apart by their a, b and c values. The
  // page's other cells are passed over.
  for (const InfoItem* cell : infoItemsOfKind(page, InfoItemKind::cell)) {
    if (cell->a == 30 && cell->b == 366 && cell->c == 37) dots.emplace_back(cell->x, cell->y);
    if (cell->a == 48) retreats.push_back({cell->b, cell->c, cell->x, cell->y});
  }
  // Threshold 8 marks rows 7 to 9 of column 1; then the legend's dot, in the
  // page's head beside its text, above the table and clear of the retreat
  // icons along the page's foot.
  EXPECT_EQ(dots, (std::vector<std::pair<int32_t, int32_t>>{{148, 207}, {148, 227}, {148, 247}, {390, 8}}));
  // The icon changes with the likelihood, 7 or 2 here, and its x follows the column: 78 for column
  // 0 and 78 + 44 = 122 for column 1.
  EXPECT_EQ(retreats, (std::vector<std::array<int32_t, 4>>{{435, 412, 78, 260}, {459, 468, 122, 260}}));
  const InfoItem* legend = findInfoText(page, "means that result is an overrun");
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->x, 400);
  EXPECT_EQ(legend->y, 5);

  const std::vector<const InfoItem*> icons = infoItemsOfKind(page, InfoItemKind::oddsAdjustmentIcon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->x, 26);
  EXPECT_EQ(icons[0]->y, 258);
  const InfoItem* adjustment = textAt(page, 47, 269);
  ASSERT_NE(adjustment, nullptr);
  // The table's shift of 2 is shown with its sign turned round, as on the odds page.
  EXPECT_EQ(adjustment->text, "-2");
  EXPECT_EQ(adjustment->font, 0);
  EXPECT_EQ(adjustment->colour, kInfoGreen);
}

TEST_F(CombatPagesTest, AMissingTableLeavesThePageEmptyOfResults) {
  // Only table 1 is loaded, so number 9 finds none. The page must still be composed, with an empty
  // name, starred headings and no result cells.
  battle().crtNumber = 9;
  const InfoPage table = tablePage();
  EXPECT_EQ(textOrNone(table, 10, 5), "CRT: ");
  EXPECT_EQ(textOrNone(table, 87, 41), "****");
  EXPECT_EQ(textAt(table, 89, 63), nullptr);
  EXPECT_TRUE(infoItemsOfKind(table, InfoItemKind::oddsAdjustmentIcon).empty());
  const InfoPage odds = oddsPage();
  EXPECT_EQ(textOrNone(odds, 75, 230), "Final Combat Odds");
  EXPECT_EQ(textOrNone(odds, 550, 190), "[ **** ]");
}

TEST_F(CombatPagesTest, TheOddsPageTurnsThePopupIntoItsTwoTabs) {
  // A tab left over from the turn popup, placed beyond the two that the odds page sets, so that
  // its clearing can be seen.
  state_.tabs[5] = {kTurnTab, 1};
  const InfoPage page = oddsPage();
  EXPECT_EQ(state_.kind, kInfoPopupCombatOdds);
  EXPECT_EQ(state_.tabs[0].kind, kCombatOddsTab);
  EXPECT_EQ(state_.tabs[1].kind, kSpecialAttackTab);
  EXPECT_EQ(state_.tabs[5].kind, kNoTab);
  EXPECT_EQ(textOrNone(page, 10, 18), "(2, 2)");
  EXPECT_EQ(textOrNone(page, 80, 10), "COMBAT ODDS CALCULATION");
  bool greyedSpecialCell = false;
  for (const InfoItem* cell : infoItemsOfKind(page, InfoItemKind::cell)) {
    // One matching cell anywhere on the page is enough, so the answers are joined with an or
    // across all cells.
    greyedSpecialCell |= cell->a == 13 && cell->b == 362 && cell->c == 85 && cell->x == 17 && cell->y == 91;
  }
  EXPECT_TRUE(greyedSpecialCell);
  InfoPage other;
  // There are only tabs 0 and 1. A higher number is refused and nothing is added to the page.
  EXPECT_FALSE(composeCombatOddsPage(state_, 2, other));
  EXPECT_TRUE(other.items.empty());
}

TEST_F(CombatPagesTest, TheSpecialAttackTabOfACountryWithoutOneChangesNothing) {
  // The popup starts on the tab that is about to be refused. Refusal sends it back to tab 0 but
  // leaves its kind and tabs as the turn popup had them.
  state_.currentTab = 1;
  InfoPage page;
  EXPECT_FALSE(composeCombatOddsPage(state_, 1, page));
  EXPECT_TRUE(page.items.empty());
  EXPECT_EQ(state_.currentTab, 0);
  EXPECT_EQ(state_.kind, kInfoPopupTurn);
  EXPECT_EQ(state_.tabs[0].kind, kNoTab);
}

TEST_F(CombatPagesTest, TheSpecialAttackTabDescribesTheCountrysAttack) {
  struct Case {
    int attacker, defender, shift, retreat, overrun;
    std::vector<std::string> values;
  };
  // The two step-loss effects are codes with separate meanings for each side. For the attacker 2
  // is -2, 4 is +2 and 5 is none; for the defender 1 is +1, 2 is +2 and 3 is none. The shift,
  // retreat and overrun words are plain amounts, where 0 reads "No Effect".
  const std::vector<Case> cases{
      {2,
       1,
       2,
       1,
       3,
       {"Storm", "-2 to Step Losses", "+1 to Step Losses", "+2 Odds Column Shifts", "+1 to Retreat Chance",
        "+3 to Overrun Threshhold"}},
      {4, 2, 0, 0, 0, {"Storm", "+2 to Step Losses", "+2 to Step Losses", "No Effect", "No Effect", "No Effect"}},
      {5, 3, 0, 0, 0, {"Storm", "No Effect", "No Effect", "No Effect", "No Effect", "No Effect"}},
  };
  gameDatabase().sideRules.countryTexts2[0] = "Storm";
  CountryRecord& country = *countryRecord(0);
  // Without this word the composer refuses the tab, and the expectation inside oddsPage would
  // fail.
  country.specialAttackActive = 1;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.attacker);
    country.specialAttackerEffect = static_cast<uint8_t>(test.attacker);
    country.specialDefenderEffect = static_cast<uint8_t>(test.defender);
    country.specialShiftEffect = static_cast<uint8_t>(test.shift);
    country.specialRetreatEffect = static_cast<uint8_t>(test.retreat);
    country.specialOverrunEffect = static_cast<uint8_t>(test.overrun);
    const InfoPage page = oddsPage(1);
    EXPECT_EQ(state_.currentTab, 1);
    EXPECT_EQ(textOrNone(page, 80, 10), "SPECIAL ATTACK DETAILS");
    EXPECT_EQ(textOrNone(page, 220, 70), "Attacker Effect");
    // The labels are right-aligned at x 220, so they end just before the values, which begin at x
    // 250.
    EXPECT_EQ(textAt(page, 220, 70)->align, InfoAlign::right);
    std::vector<std::string> values;
    for (int line = 0; line < 6; ++line) values.push_back(textOrNone(page, 250, 50 + 20 * line));
    EXPECT_EQ(values, test.values);
  }
}

}  // namespace
}  // namespace combat_pages_test
}  // namespace vostrel::test
