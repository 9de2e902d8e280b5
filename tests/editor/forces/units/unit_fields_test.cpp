/*
 * Checks how the units page shows a unit's fields and writes them back. Selecting a unit loads it
 * into the page's edit copy and fills the texts and lists; commitUnitEdit then stores the edit in
 * the unit list. Tests therefore change a record first, select it, alter the page's state and
 * commit. Values that do not fit their field, such as a long name, have to survive a visit until
 * someone edits them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/files/tables/unit_files.h"
#include "editor/scenario_save.h"
#include "editor/forces/units/units_page.h"
#include "editor/forces/units/units_page_fixture.h"
#include "editor/forces/units/units_selection.h"
#include "rules/formations/formation_rebuild.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {
namespace {

using UnitFieldsTest = UnitsPageTest;

// Gives the first unit of the type, or -1 when there is none; callers assert the result before
// they cast it to an unsigned index.
int findUnitOfType(uint8_t type) {
  for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
    if (gameDatabase().units[index].unitType == type) return static_cast<int>(index);
  }
  return -1;
}

TEST_F(UnitFieldsTest, AFreshOpeningErasesUnitsOfNoCountryAndClearsFieldsOfOtherClasses) {
  ASSERT_GE(units().size(), 3u);
  units()[0].country = 9;
  // Units are followed by id from here on, because erasing the first one moves the index of each
  // unit behind it.
  const uint16_t erasedId = units()[0].uniqueId;
  const size_t before = units().size();
  const int support = findUnitOfType(kUnitTypeSupport);
  const int combat = findUnitOfType(kUnitTypeCombat);
  // Index 0 is the unit about to be erased, so the two units compared later must stand behind it.
  ASSERT_GE(support, 1);
  ASSERT_GE(combat, 1);
  const uint16_t supportId = units()[static_cast<size_t>(support)].uniqueId;
  const uint16_t combatId = units()[static_cast<size_t>(combat)].uniqueId;
  // Both units get the same value, so the difference after opening comes from their class: support
  // loses canDetach and combat keeps it.
  units()[static_cast<size_t>(support)].canDetach = 1;
  units()[static_cast<size_t>(combat)].canDetach = 1;

  openUnitsPage(kUnitsScreen);

  ASSERT_EQ(units().size(), before - 1);
  const auto byId = [](uint16_t id) -> const UnitRecord& {
    return *std::find_if(units().begin(), units().end(), [id](const UnitRecord& unit) { return unit.uniqueId == id; });
  };
  EXPECT_TRUE(
      std::none_of(units().begin(), units().end(), [&](const UnitRecord& unit) { return unit.uniqueId == erasedId; }));
  EXPECT_EQ(byId(supportId).canDetach, 0);
  EXPECT_EQ(byId(combatId).canDetach, 1);
}

// The entry refuses a digit that would pass the field's maximum.
TEST_F(UnitFieldsTest, TypedValuesStayWithinTheirFieldsMaximum) {
  const int combat = findUnitOfType(kUnitTypeCombat);
  const int artillery = findUnitOfType(kUnitTypeArtillery);
  ASSERT_GE(combat, 0);
  ASSERT_GE(artillery, 0);
  // Under a maximum of 60, typing "75" stores 7, as the 5 would make 75 and is refused. In the
  // same way "40" under 30 leaves 4, while "60" and "30" reach the maximum exactly and are
  // accepted.
  const struct {
    int unit;
    const uint8_t* field;
    int16_t page;
    int16_t maximum;
    const char* typed;
    uint8_t stored;
    bool attack;
  } cases[] = {
      {combat, &state().editCopy.stepAttack[0], -99, 60, "75", 7, true},
      {combat, &state().editCopy.stepAttack[0], -99, 60, "60", 60, true},
      {artillery, &state().editCopy.stepDefence[0], -98, 30, "40", 4, false},
      {artillery, &state().editCopy.stepDefence[0], -98, 30, "30", 30, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    selectUnitsPageUnit(static_cast<int16_t>(test.unit), false);
    // The control is found by the address it edits, which is why the cases point into the page's
    // edit copy and not into the unit list.
    ControlRecord* field = fieldBoundTo(test.field, test.page);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->maximum, test.maximum);
    type(*field, test.typed);
    commitUnitEdit();
    const UnitRecord& stored = units()[static_cast<size_t>(test.unit)];
    EXPECT_EQ(test.attack ? stored.stepAttack[0] : stored.stepDefence[0], test.stored);
    cancelTextEntry();
  }
}

TEST_F(UnitFieldsTest, AHeadquartersLosesItsShockAndKeepsOneSupplyAtTheNextCommand) {
  UnitRecord& hq = units()[1];
  hq.unitType = kUnitTypeHeadquarters;
  hq.antiTankShock = 2;
  hq.supplyMax = 4;
  hq.supplyStart = 3;
  selectUnitsPageUnit(1, false);
  // The command applies the headquarters' limits: shock 2 becomes 0, the supply maximum 4 becomes
  // 1, and the starting supply 3 comes down to 1 with it.
  handleUnitsCommand(96, 0);
  EXPECT_EQ(units()[1].antiTankShock, 0);
  EXPECT_EQ(units()[1].supplyMax, 1);
  EXPECT_EQ(units()[1].supplyStart, 1);
}

TEST_F(UnitFieldsTest, TheFormationListOpensAroundTheUnitsFormationAndNoFormationClearsIt) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  ASSERT_FALSE(formations.empty());
  while (formations.size() < 40) formations.push_back(formations.front());
  const struct {
    int16_t formation;
    int32_t offset;
    uint8_t choice;
  } cases[] = {{30, 5, 26}, {25, 0, 26}, {-1, 0, 0}};
  // Row 0 is "No Formation", so the chosen row is formation - offset + 1: 30 - 5 + 1 = 26 and 25 -
  // 0 + 1 = 26. Index -1 selects row 0.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.formation);
    units()[0].formationIndex = test.formation;
    selectUnitsPageUnit(0, false);
    EXPECT_EQ(state().formationOffset, test.offset);
    EXPECT_EQ(state().formationChoice, test.choice);
  }

  units()[0].formationIndex = 2;
  units()[0].formationKey = 7;
  formations[2].formationKey = 7;
  selectUnitsPageUnit(0, false);
  state().formationChoice = 0;  // "No Formation     "
  // The choice goes into the edit copy first and commitUnitEdit then stores it, so the order
  // matters. Index and key are two halves of one link and have to be cleared together.
  commitUnitsFormationChoice();
  commitUnitEdit();
  EXPECT_EQ(units()[0].formationIndex, -1);
  EXPECT_EQ(units()[0].formationKey, 0);
  EXPECT_STREQ(unitsFormationItems()[0].text, "No Formation     ");
}

TEST_F(UnitFieldsTest, TheHeadquartersLineShowsTheResupplyAndTheSupportSaturates) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  ASSERT_FALSE(formations.empty());
  ASSERT_GE(units().size(), 2u);
  // With the other keys cleared, key 99 leads to the first formation alone, and its hqUnit to the
  // headquarters at index 1.
  for (FormationRecord& formation : formations) formation.formationKey = 0;
  formations[0].formationKey = 99;
  formations[0].hqUnit = 1;
  UnitRecord& hq = units()[1];
  hq.name = "H";
  hq.unitType = kUnitTypeHeadquarters;
  // Each resupply point adds 25%. For 8 OPs and 3 points that is 75%, or 6 extra, shown as a total
  // of 14. For 120 and 10 it is 250%, or 300 extra: the text shows 420, but the stored byte stops
  // at 255.
  const struct {
    uint8_t ops;
    uint8_t resupply;
    const char* text;
    uint8_t stored;
  } cases[] = {{8, 3, "75% [14 OPs] H", 6}, {120, 10, "250% [420 OPs] H", 255}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    units()[1].opsResupplyPercent = test.resupply;
    UnitRecord& unit = units()[0];
    unit.unitType = kUnitTypeCombat;
    unit.formationIndex = 0;
    unit.formationKey = 99;
    unit.unitOps = test.ops;
    EXPECT_EQ(unitsHqSupportText(unit), test.text);
    computeUnitHqSupport();
    EXPECT_EQ(units()[0].hqExtraOps, test.stored);
  }
}

TEST_F(UnitFieldsTest, AnAirDropReadsItsDropZoneOrIllegal) {
  UnitRecord unit;
  unit.arrivalStatus = 4;  // "By Air Drop"
  unit.column = 250;
  unit.row = 250;
  // The drop is illegal while no drop zone lies on the unit's hex; adding one at the same column
  // and row turns the text into its name.
  EXPECT_EQ(unitsDropZoneText(unit), "Illegal Parachute Drop");
  SupplySourceRecord zone;
  zone.kind = kSupplyKindDropZone;
  zone.column = 250;
  zone.row = 250;
  zone.name = "Meadow";
  gameDatabase().supplySources.push_back(zone);
  EXPECT_EQ(unitsDropZoneText(unit), "Drop Zone 'Meadow'");
  unit.arrivalStatus = 3;
  EXPECT_EQ(unitsDropZoneText(unit), "");
}

TEST_F(UnitFieldsTest, ALongNameSurvivesAVisitAndASaveUntilItsFieldIsEdited) {
  const std::string longName(40, 'N');
  units()[0].name = longName;
  selectUnitsPageUnit(0, false);
  EXPECT_EQ(std::string(state().nameField.data()), std::string(20, 'N'));
  commitUnitEdit();
  EXPECT_EQ(units()[0].name, longName);
  TempFolder saved;
  // Both folders are moved to a temporary one, so that the test saves and reads its own files.
  folders().scenarioFolder = saved.path().string();
  folders().battleFolder = saved.path().string();
  ASSERT_EQ(saveScenarioData(), 1);
  // Emptied before reading, so the long name can come only from the saved files.
  units().clear();
  ASSERT_TRUE(readUnitFiles());
  ASSERT_FALSE(units().empty());
  EXPECT_EQ(units()[0].name, longName);

  ControlRecord* field = nullptr;
  forEachControl(unitsPageControls(), [&](ControlRecord& control) {
    if (control.caption == state().nameField.data()) field = &control;
  });
  ASSERT_NE(field, nullptr);
  type(*field, "X");  // the first key replaces the shown name
  commitUnitEdit();
  EXPECT_EQ(units()[0].name, "X");
}

TEST_F(UnitFieldsTest, AFormationPastTheListReadsNotAllocatedAndIsKept) {
  units()[0].formationIndex = 900;
  units()[0].unitType = kUnitTypeCombat;
  selectUnitsPageUnit(0, false);
  EXPECT_EQ(state().status.formation, "Not Allocated");
  EXPECT_EQ(state().status.hqSupport, "No HQ");
  EXPECT_EQ(state().status.subFormation, "");
  // No row was picked, so committing the choice must keep 900 and not turn it into -1 as picking
  // "No Formation" would.
  commitUnitsFormationChoice();
  EXPECT_EQ(state().editCopy.formationIndex, 900);
}

TEST_F(UnitFieldsTest, TheUnknownGroupListShowsTheCountrysTypesAroundTheUnitsOwn) {
  UnitRecord& unit = units()[0];
  ASSERT_LT(unit.country, kCountryCount);
  std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  types.clear();
  for (uint32_t id = 100; id < 140; ++id) {
    UnknownTypeRecord type;
    type.typeId = id;
    type.typeCountry = unit.country;
    type.name = "Type " + std::to_string(id);
    types.push_back(type);
  }
  types[5].typeCountry = static_cast<uint8_t>((unit.country + 1) % kCountryCount);  // another country's
  unit.unknownTypeId = 121;
  state().country = unit.country;
  selectUnitsPageUnit(0, false);
  EXPECT_EQ(state().unknownTypes.size(), 39u);
  // Types 100 to 121 are 22, less 105, which now belongs to another country. Rows count from 1
  // after the offset, so 21 - 8 = 13, and after scrolling by one 21 - 9 = 12.
  EXPECT_EQ(state().unknownOffset, 8);  // 121 is the 21st
  EXPECT_EQ(state().unknownChoice, 13);
  EXPECT_STREQ(unitsUnknownGroupItems()[13].text, "121: Type 121");

  EXPECT_EQ(scrollUnitsFormationList(1, unitsUnknownGroupItems()), 1);
  EXPECT_EQ(state().unknownOffset, 9);
  EXPECT_EQ(state().unknownChoice, 12);
  EXPECT_STREQ(unitsUnknownGroupItems()[12].text, "121: Type 121");

  // Row 1 at offset 9 is the country's tenth type. With 105 left out that is 110.
  state().unknownChoice = 1;
  commitUnitEdit();
  EXPECT_EQ(units()[0].unknownTypeId, 110);
}

TEST_F(UnitFieldsTest, AnEmptyUnitListLeavesNothingToPlaceReportOrPick) {
  units().clear();
  selectUnitsPageUnit(0, false);
  EXPECT_EQ(state().currentUnit, -1);
  for (const int16_t id : {65, 73, 74}) EXPECT_EQ(queryUnitsControlState(id), kControlStateDisabled) << id;
  // With -1 as the current unit there is no record to store into, so the commit must leave the
  // empty list as it is.
  commitUnitEdit();
  EXPECT_TRUE(units().empty());
}

}  // namespace
}  // namespace vostrel::test
