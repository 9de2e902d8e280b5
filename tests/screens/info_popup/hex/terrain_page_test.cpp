/*
 * Checks the terrain page of the hex popup: ground, movement costs, combat table, supply, sea
 * lanes, control flags, the close-up and the headquarters in reach. Tests write to the fields of
 * the hex shown, to its terrain record or to the game state, then compose the page and look up
 * texts and cells by their exact place. Much of the page depends on the side to move, so several
 * tests give both sides different values and then switch sides. Terrain record 1 is the ground of
 * the hex, and changing it changes what the page says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hex_popup_fixture.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel::test::hex_popup {
namespace {

InfoPage terrainPage() {
  InfoPage page;
  composeTerrainPage(infoPopupState(), page);
  return page;
}

// Collects one row of the page in the order the items were added. For the movement classes that is
// from left to right, and a class without a text leaves no gap in the result.
std::vector<std::string> textsAtY(const InfoPage& page, int32_t y) {
  std::vector<std::string> texts;
  for (const InfoItem& item : page.items) {
    if (item.kind == InfoItemKind::text && item.y == y) texts.push_back(item.text);
  }
  return texts;
}

using TerrainPageTest = HexPopupTest;

// The hex's tabs along the bottom (y 250 to 287, from x 9 to 376) are drawn
// before the page: nothing opaque of the terrain page may be laid over them,
// or the player could not see or pick the hex's other pages.
TEST_F(TerrainPageTest, NothingOpaqueCoversTheBottomTabs) {
  const InfoPage page = terrainPage();
  for (const InfoItem& item : page.items) {
    if (item.kind != InfoItemKind::backdrop) continue;
    // Right and lower edges are exclusive: a backdrop that ends at x 9 or begins at x 377 just
    // clears the tabs. Lying wholly beyond one side is enough.
    const bool clear = item.x + item.width <= 9 || item.x >= 377 || item.y + item.height <= 250 || item.y >= 288;
    EXPECT_TRUE(clear) << "a backdrop at (" << item.x << ", " << item.y << "), " << item.width << " x " << item.height;
  }
}

// One hex as the Axis sees it: the penalty, the two ways of knowing it, and an enemy next to the
// hex that can take that knowledge away.
struct PenaltyCase {
  const char* name;
  uint16_t value;
  bool onFringe;
  bool opponentAlwaysSeen;
  uint8_t neighbourSighting;  // an Allied unit next to the hex; 9 none
  const char* text;
};

TEST_F(TerrainPageTest, PenaltyShowsOnlyWhatTheSideToMoveMayKnow) {
  // A value of 0 reads as a dash whatever is known. Any other value needs the fringe or the
  // always-see option to be shown, and a neighbour with sighting 1 turns it back into a question
  // mark.
  const std::vector<PenaltyCase> cases = {
      {"no penalty", 0, false, false, 9, "Axis Penalty [ - ]"},
      {"known on the fringe", 6, true, false, 9, "Axis Penalty [ 6 ]"},
      {"known by the always-see word", 6, false, true, 9, "Axis Penalty [ 6 ]"},
      {"not known", 6, false, false, 9, "Axis Penalty [ ? ]"},
      {"known but the enemy next to it partly sighted", 6, true, false, 1, "Axis Penalty [ ? ]"},
      {"known and the enemy next to it sighted", 6, true, false, 0, "Axis Penalty [ 6 ]"},
      {"no penalty whatever the enemy next to it", 0, false, false, 2, "Axis Penalty [ - ]"},
  };
  for (const PenaltyCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A fresh scenario per case, as otherwise the Allied unit of one case would still stand next
    // to the hex in the following ones.
    SetUp();
    // The Axis pays the penalty its enemy exerts.
    setHexField(anchorHex(), kPenaltyValueS2, test.value);
    // A different value on the other side's field: reading the wrong one would show 11 and not 6.
    setHexField(anchorHex(), kPenaltyValueS1, 11);
    setHexField(anchorHex(), kFringeS1, test.onFringe ? 1 : 0);
    // The option is read from the opponent's side, not from the side that is looking.
    gameState().sideOptions[kSideAllied][kOptionAlwaysVisible] = test.opponentAlwaysSeen ? 1 : 0;
    if (test.neighbourSighting != 9) unit(addUnit(kSideAllied, 2, 3)).sighting = test.neighbourSighting;
    EXPECT_TRUE(textAt(terrainPage(), test.text, 248, 68));
    TearDown();
  }
}

TEST_F(TerrainPageTest, TheAlliedSideReadsTheAxisPenaltyOnItsOwnFringe) {
  gameState().sideToMove = kSideAllied;
  // The mirror image of the test above: the Allied side pays the value of side 1 and needs to be
  // on the fringe of side 2.
  setHexField(anchorHex(), kPenaltyValueS1, 4);
  setHexField(anchorHex(), kFringeS2, 1);
  EXPECT_TRUE(textAt(terrainPage(), "Allied Penalty [ 4 ]", 248, 68));
}

TEST_F(TerrainPageTest, HexWithoutControllingSideOrTerrainAllowsNoMovement) {
  struct Case {
    const char* name;
    uint16_t terrain;
    uint16_t control;
  };
  for (const Case& test : {Case{"no controlling side", 1, 0}, Case{"no terrain", 0, 1}}) {
    SCOPED_TRACE(test.name);
    // Both fields are written in each round, so the second case does not inherit the missing
    // control of the first.
    setHexField(anchorHex(), kTerrain, test.terrain);
    setHexField(anchorHex(), kControl, test.control);
    const InfoPage page = terrainPage();
    EXPECT_TRUE(textsAtY(page, 262).empty());
    // The five movement classes stand 33 pixels apart. Each has the cell of forbidden movement,
    // and a red asterisk takes the place of its cost.
    for (int32_t x : {395, 428, 461, 494, 527}) EXPECT_TRUE(hasCellAt(page, 1, 340, 48, x, 234)) << x;
    EXPECT_EQ(textsAtY(page, 264), (std::vector<std::string>{"*", "*", "*", "*", "*"}));
    EXPECT_EQ(findInfoText(page, "*")->colour, kInfoRed);
  }
}

TEST_F(TerrainPageTest, MovementCostsOfClassesOneToFiveByGround) {
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
  // Entry 0 belongs to no class that is shown. Its 9 would turn up in the row if the page counted
  // from the wrong end of the array.
  clear.moveCostGood = {9, 2, 3, 4, 5, 6};
  clear.moveCostBad = {9, 7, 8, 9, 10, 11};
  // Forbids class 3 on good ground alone, so its cost 4 is absent from the first row, and all five
  // costs are back on bad ground.
  clear.moveIllegalGood = {0, 0, 0, 1, 0, 0};
  InfoPage page = terrainPage();
  EXPECT_EQ(textsAtY(page, 262), (std::vector<std::string>{"2", "3", "5", "6"}));
  // A cost stands 13 pixels into its column: 395 + 13 = 408 for class 1, and 395 + 4 * 33 + 13 =
  // 540 for class 5.
  EXPECT_TRUE(textAt(page, "2", 408, 262));
  EXPECT_TRUE(textAt(page, "6", 540, 262));
  EXPECT_TRUE(hasCellAt(page, 1, 340, 48, 461, 234));
  // The icon's sheet row is 193 + 17 * class: 210 for class 1 and 278 for class 5.
  EXPECT_TRUE(hasCellAt(page, 17, 173, 210, 395, 239));
  EXPECT_TRUE(hasCellAt(page, 17, 173, 278, 527, 239));

  // From here the page must read moveCostBad and its own list of forbidden classes.
  setGroundCondition(gameState(), 2);
  page = terrainPage();
  EXPECT_EQ(textsAtY(page, 262), (std::vector<std::string>{"7", "8", "9", "10", "11"}));
}

TEST_F(TerrainPageTest, ACheaperRoadIsShownAndTheLastOneNamed) {
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
  // A cost of 0 still loses to a road of any cost above 0.
  clear.moveCostGood = {0, 0, 5, 5, 5, 1};
  // Roads have terrain records of their own. The flags on the hex below decide whether their costs
  // are considered at all.
  gameDatabase().terrainTypes[kTerrainMinorRoad].moveCostGood = {9, 4, 4, 0, 6, 9};
  gameDatabase().terrainTypes[kTerrainRailway].moveCostGood = {9, 9, 2, 9, 3, 9};
  setHexField(anchorHex(), kMinorRoad, 1);
  setHexField(anchorHex(), kRailroad, 1);

  const InfoPage page = terrainPage();

  // Leg: the road beats the terrain's 0; horse and track: the railroad;
  // wheel: a road of cost 0 does not count; mot. leg: the terrain is cheapest.
  EXPECT_EQ(textsAtY(page, 224), (std::vector<std::string>{"4", "2", "3"}));
  // The costs stay in the columns of their classes: 408 is class 1, 441 class 2 and 507 class 4,
  // while classes 3 and 5 have nothing in this row.
  EXPECT_TRUE(textAt(page, "4", 408, 224, kInfoLightGrey));
  EXPECT_TRUE(textAt(page, "2", 441, 224, kInfoLightGrey));
  EXPECT_TRUE(textAt(page, "3", 507, 224, kInfoLightGrey));
  // One name stands for the whole row. It is the railroad, although the 4 of class 1 comes from
  // the minor road.
  EXPECT_TRUE(textAt(page, "Using Railroad", 435, 209, kInfoLightGrey));
  EXPECT_TRUE(hasCellAt(page, 17, 173, 295, 395, 204));
}

TEST_F(TerrainPageTest, NoRoadLineWhenNoRoadIsCheaper) {
  // The road costs 2 against 1 in each class, so neither a cost nor a name may appear.
  gameDatabase().terrainTypes[1].moveCostGood = {1, 1, 1, 1, 1, 1};
  setHexField(anchorHex(), kMajorRoad, 1);
  gameDatabase().terrainTypes[kTerrainMajorRoad].moveCostGood = {2, 2, 2, 2, 2, 2};
  const InfoPage page = terrainPage();
  EXPECT_TRUE(textsAtY(page, 224).empty());
  EXPECT_TRUE(textsAtY(page, 209).empty());
}

TEST_F(TerrainPageTest, TheCombatTableLineNamesOnlyATableThatExists) {
  struct Case {
    uint8_t table;
    const char* line;  // nullptr: no line
  };
  // The small scenario holds the tables "Open Ground" and "Assault".
  for (const Case& test : {Case{2, "CRT: Assault"}, Case{1, "CRT: Open Ground"}, Case{3, nullptr}, Case{0, nullptr}}) {
    SCOPED_TRACE(test.table);
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    clear.crtGood = test.table;
    // The other side's table stays at 1 throughout, so the Axis cases show that it is not read for
    // them.
    clear.crtGoodSide2 = 1;
    const InfoPage page = terrainPage();
    if (test.line != nullptr)
      EXPECT_EQ(textsAtY(page, 153), std::vector<std::string>{test.line});
    else
      EXPECT_TRUE(textsAtY(page, 153).empty());
  }
  // The loop ends with crtGood at 0, so this line can come only from crtGoodSide2.
  gameState().sideToMove = kSideAllied;
  EXPECT_TRUE(textAt(terrainPage(), "CRT: Open Ground", 68, 153));
}

TEST_F(TerrainPageTest, TerrainFactsReadTheTerrainRecord) {
  struct Case {
    uint8_t hiddenBonus;
    uint8_t antiTank;
    uint8_t fireModifier;
    uint8_t noHedgehog;
    std::vector<std::string> lines;  // y 116, 171, 189, 207
  };
  // Each fact has its own wording for 0. The anti-tank value is shown as a bonus and the fire
  // modifier as a deduction, and the hidden bonus has a singular for 1 hex.
  const std::vector<Case> cases = {
      {1, 2, 3, 1, {"+2", "IF modifier -3", "No Hedgehog Allowed", "Hidden Bonus: - 1 Hex"}},
      {2, 0, 0, 0, {"None", "No IF modifier", "Hedgehog Ok", "Hidden Bonus: - 2 Hexes"}},
      {0, 0, 0, 0, {"None", "No IF modifier", "Hedgehog Ok", "No Hidden Bonus"}},
  };
  for (const Case& test : cases) {
    TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
    clear.hiddenBonus = test.hiddenBonus;
    clear.antiTankGood = test.antiTank;
    clear.indirectFireModifier = test.fireModifier;
    clear.noHedgehog = test.noHedgehog;
    const InfoPage page = terrainPage();
    EXPECT_TRUE(textAt(page, test.lines[0], 123, 116, kInfoWhite));
    EXPECT_EQ(findInfoText(page, test.lines[0])->font, 3);
    EXPECT_TRUE(textAt(page, test.lines[1], 68, 171));
    EXPECT_TRUE(textAt(page, test.lines[2], 68, 189));
    EXPECT_TRUE(textAt(page, test.lines[3], 68, 207));
  }
}

// Whether the side uses special attacks at all is decided before the terrain has a say, as the
// steps below show one by one.
TEST_F(TerrainPageTest, HeightAndSpecialAttacksOfTheSideToMove) {
  TerrainTypeRecord& clear = gameDatabase().terrainTypes[1];
  clear.name = "Steppe";
  clear.noSpecialAttacks = 1;
  EXPECT_TRUE(textAt(terrainPage(), "Steppe", 68, 135));
  // The terrain forbids special attacks, but no Axis country has them active yet, so the text is
  // that they are not used.
  EXPECT_TRUE(textAt(terrainPage(), "Special Attacks Not Used", 68, 225));

  // An area number above 0 puts the height in front of the terrain's name.
  setHexField(anchorHex(), kAreaNumber, 3);
  gameDatabase().countries[1].specialAttackActive = 1;  // an Axis country
  EXPECT_TRUE(textAt(terrainPage(), "Height 3: Steppe", 68, 135));
  EXPECT_TRUE(textAt(terrainPage(), "Special Attacks Not Allowed", 68, 225));
  clear.noSpecialAttacks = 0;
  EXPECT_TRUE(textAt(terrainPage(), "Special Attacks Allowed", 68, 225));
  // The active country belongs to the Axis, so for the Allied side the answer goes back to not
  // used, although the terrain now allows it.
  gameState().sideToMove = kSideAllied;
  EXPECT_TRUE(textAt(terrainPage(), "Special Attacks Not Used", 68, 225));
}

TEST_F(TerrainPageTest, SeaLanesAreNumberedInBoxes) {
  setHexField(anchorHex(), laneFlagField(2), 1);
  setHexField(anchorHex(), laneFlagField(5), 1);
  InfoPage page = terrainPage();
  EXPECT_TRUE(hasCellAt(page, 17, 559, 240, 490, 8));
  // Boxes are filled from the left, 19 pixels apart, and not placed by lane number: lane 5 has the
  // second box at 509, and its number is centred 8 pixels further, at 517.
  EXPECT_TRUE(hasCellAt(page, 17, 559, 240, 509, 8));
  EXPECT_EQ(findInfoText(page, "2")->x, 498);
  EXPECT_EQ(findInfoText(page, "5")->x, 517);
  EXPECT_TRUE(textAt(page, "Sealanes", 440, 8, kInfoCyan));

  // With lane 5 alone the heading changes to the singular.
  setHexField(anchorHex(), laneFlagField(2), 0);
  page = terrainPage();
  EXPECT_TRUE(textAt(page, "Sealane", 440, 8, kInfoCyan));
}

TEST_F(TerrainPageTest, AHexTakenThisTurnShowsTheNewHoldersFlagOverTheOld) {
  struct Case {
    uint16_t control;
    std::vector<std::array<int32_t, 3>> flags;  // x, y, side
  };
  // 1 and 2 are a side holding the hex, 3 and 4 a hex that has just changed hands. For 3 the old
  // flag is side 1 and the new one side 2, drawn second and shifted by (5, -4) so that both can be
  // seen.
  const std::vector<Case> cases = {
      {0, {}}, {1, {{64, 14, 1}}}, {2, {{64, 14, 2}}}, {3, {{64, 14, 1}, {69, 10, 2}}}, {4, {{64, 14, 2}, {69, 10, 1}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.control);
    setHexField(anchorHex(), kControl, test.control);
    const InfoPage page = terrainPage();
    std::vector<std::array<int32_t, 3>> flags;
    for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::sideFlag))
      flags.push_back({item->x, item->y, item->a});
    EXPECT_EQ(flags, test.flags);
  }
}

TEST_F(TerrainPageTest, SupplyOfTheCurrentCountry) {
  // Without supply the status icon is in row 1 and there is no mark beside it.
  InfoPage page = terrainPage();
  EXPECT_TRUE(hasCellAt(page, 17, 611, 1, 230, 25));
  EXPECT_FALSE(hasCellAt(page, 17, 606, 240, 274, 31));

  // Level 1 of country 0 changes the icon to row 38 and adds the mark in row 240. Level 3 below
  // moves the mark to row 267.
  setHexField(anchorHex(), supplyLevelField(0), 1);
  page = terrainPage();
  EXPECT_TRUE(hasCellAt(page, 17, 611, 38, 230, 25));
  EXPECT_TRUE(hasCellAt(page, 17, 606, 240, 274, 31));

  setHexField(anchorHex(), supplyLevelField(0), 3);
  EXPECT_TRUE(hasCellAt(terrainPage(), 17, 606, 267, 274, 31));
}

TEST_F(TerrainPageTest, TheCloseUpMarksAVisibleEnemy) {
  struct Case {
    const char* name;
    uint8_t sighting;         // of an Allied unit on the hex; 9 none
    uint8_t strongPointSide;  // 0 none
    bool editor;
    int32_t enemyFlag;
  };
  // Sighting 0 and 1 both count as visible and 2 as hidden. A strong point counts when it is the
  // enemy's, and in the editor nothing is marked.
  const std::vector<Case> cases = {
      {"empty hex", 9, 0, false, 0},
      {"sighted enemy", 0, 0, false, 1},
      {"partly sighted enemy", 1, 0, false, 1},
      {"hidden enemy", 2, 0, false, 0},
      {"enemy strong point", 9, 2, false, 1},
      {"own strong point", 9, 1, false, 0},
      {"sighted enemy in the editor", 0, 0, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    if (test.sighting != 9) unit(addUnit(kSideAllied)).sighting = test.sighting;
    if (test.strongPointSide != 0) {
      StrongPointRecord strongPoint;
      strongPoint.side = test.strongPointSide;
      gameDatabase().strongPoints.push_back(strongPoint);
      // The hex refers to the strong point by index, and in the fresh scenario of this case the
      // record just added is number 0.
      setStrongPoint(anchorHex(), 0);
    }
    editorActive() = test.editor ? 1 : 0;
    const InfoPage page = terrainPage();
    const std::vector<const InfoItem*> closeUps = infoItemsOfKind(page, InfoItemKind::hexCloseUp);
    ASSERT_EQ(closeUps.size(), 1u);
    EXPECT_EQ(closeUps[0]->x, 420);
    EXPECT_EQ(closeUps[0]->y, 65);
    // The close-up carries the mark in its field c, while its place is the same in each case.
    EXPECT_EQ(closeUps[0]->c, test.enemyFlag);
    TearDown();
  }
}

class TerrainPageHqTest : public TerrainPageTest {
protected:
  // A formation of `side` whose headquarters stands at (column, row) and
  // whose current area of operations holds the anchor hex.
  static void addFormationHoldingTheAnchor(uint8_t side, int column, int row) {
    // Builds the chain the page follows: the formation's current slot picks an entry of
    // areaIndexes, and that entry names an area in the global list, whose hexes include the anchor
    // (2, 2).
    const int16_t hq = addUnit(side, column, row);
    unit(hq).unitType = kUnitTypeHeadquarters;
    FormationAreaRecord area;
    area.hexes = {{1, 1}, {2, 2}};
    std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
    areas.push_back(area);
    FormationRecord formation;
    formation.side = side;
    formation.hqUnit = hq;
    formation.currentAreaSlot = 1;
    // Read after the area was added, so size - 1 is the index of this very area.
    formation.areaIndexes[1] = static_cast<int16_t>(areas.size() - 1);
    gameDatabase().formations.push_back(formation);
  }
};

TEST_F(TerrainPageHqTest, HeadquartersWhoseAreaHoldsTheHexAreListed) {
  addFormationHoldingTheAnchor(kSideAxis, 4, 5);
  addFormationHoldingTheAnchor(kSideAllied, 3, 3);
  addFormationHoldingTheAnchor(kSideAxis, 1, 1);
  // Unit 2 is the headquarters of the third formation. Withdrawing it does not take it off the
  // list; its place is given as Off Map in place of coordinates.
  unit(2).withdrawn = 1;

  const InfoPage page = terrainPage();

  EXPECT_TRUE(textAt(page, "Valid HQs for this Hex", 240, 107));
  const std::vector<const InfoItem*> counters = infoItemsOfKind(page, InfoItemKind::unitCounter);
  // The Allied headquarters, unit 1, is left out although its area holds the hex as well. The two
  // that remain are 27 pixels apart.
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_EQ(counters[0]->a, 0);
  EXPECT_EQ(counters[0]->x, 240);
  EXPECT_EQ(counters[0]->y, 127);
  EXPECT_EQ(counters[1]->a, 2);
  EXPECT_EQ(counters[1]->y, 154);
  EXPECT_NE(findInfoText(page, "(4, 5)"), nullptr);
  EXPECT_NE(findInfoText(page, "Off Map"), nullptr);
}

TEST_F(TerrainPageHqTest, NoListWithoutAreasOrOutsideTheArea) {
  addFormationHoldingTheAnchor(kSideAxis, 4, 5);
  // This setting turns areas of operations off for the Axis, so even a headquarters whose area
  // holds the hex is not listed.
  gameState().sideOptions[kSideAxis][kOptionAreasOfOps] = 12;
  EXPECT_EQ(findInfoText(terrainPage(), "Valid HQ for this Hex"), nullptr);

  gameState().sideOptions[kSideAxis][kOptionAreasOfOps] = 0;
  // Shows that the setup does give a list, and in the singular, so the absences around it mean
  // something.
  EXPECT_NE(findInfoText(terrainPage(), "Valid HQ for this Hex"), nullptr);
  // Slot 100 leads to no area, so the formation has none that could hold the hex.
  gameDatabase().formations[0].currentAreaSlot = 100;
  EXPECT_EQ(findInfoText(terrainPage(), "Valid HQ for this Hex"), nullptr);
  gameDatabase().formations[0].currentAreaSlot = 1;
  // Moves the popup to (3, 2), which is not among the area's hexes.
  infoPopupState().anchorColumn = 3;
  EXPECT_EQ(findInfoText(terrainPage(), "Valid HQ for this Hex"), nullptr);
}

TEST_F(TerrainPageHqTest, ASeventhHeadquartersStartsTheSecondColumn) {
  // One more than fits: two columns of six take twelve, and the thirteenth is not drawn.
  for (int formation = 0; formation < 13; ++formation) addFormationHoldingTheAnchor(kSideAxis, 4, 5);
  const InfoPage page = terrainPage();
  std::vector<std::array<int32_t, 2>> places;
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::unitCounter)) places.push_back({item->x, item->y});
  ASSERT_EQ(places.size(), 12u);
  EXPECT_EQ(places[5], (std::array<int32_t, 2>{240, 262}));
  // The second column starts again at the top, 81 pixels to the right. The sixth place above it
  // ends the first column at 127 + 5 * 27 = 262.
  EXPECT_EQ(places[6], (std::array<int32_t, 2>{321, 127}));
  EXPECT_EQ(places[11], (std::array<int32_t, 2>{321, 262}));
}

}  // namespace
}  // namespace vostrel::test::hex_popup
