/*
 * Drives the formation data page through its command handler, as button presses would, and checks
 * the formations, the units' links to them and the texts on the page. A test fills the game
 * database before it opens the page, because the page's links, captions and edit fields are built
 * from those records. A unit belongs to a formation by key, while its formationIndex is the
 * formation's place in the list and must be worked out again when the list changes. Typed values
 * wait in the page's text buffers until a command stores them.
 */
#include "editor/forces/formations/formation_data_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/editor_page_fixture.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/scenario_variants.h"
#include "gfx/system/ready_graphics.h"
#include "support/graphics/recorded_texts.h"
#include "ui/control_table/control_record.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

// Control numbers of the page, repeated here by value. They have to match the page's own numbers,
// or a test presses a different control than its name says.
constexpr int16_t kFormationNextButton = 36;
constexpr int16_t kFormationNewButton = 38;
constexpr int16_t kFormationCopyButton = 39;
constexpr int16_t kFormationPasteButton = 40;
constexpr int16_t kFormationDeleteButton = 41;
constexpr int16_t kFormationRenumberTest = 47;
constexpr int16_t kFormationAiDataButton = 69;
constexpr int16_t kFormationGoBackButton = 75;
constexpr uint8_t kFormationTestCountry = 0;

class FormationDataPageTest : public EditorPageTest {
protected:
  // Units and variant copies are emptied so that captions, slots and renumbering see just the
  // units a test adds. The loaded formations stay until makeFormations replaces them.
  void SetUp() override {
    EditorPageTest::SetUp();
    resetFormationPageState();
    gameDatabase().units.clear();
    gameGlobals().formationVariants = FormationVariantSet{};
  }
  void TearDown() override {
    resetFormationPageState();
    EditorPageTest::TearDown();
  }

  // Formations told apart by their names "F0", "F1", .. and keys 1, 2, ..
  static void makeFormations(int count) {
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    formations.clear();
    for (int index = 0; index < count; ++index) {
      FormationRecord formation;
      formation.name = "F" + std::to_string(index);
      // Ids start at 100 so that an id, a key and a list position cannot be confused in a check:
      // F1 has id 101, key 2 and index 1.
      formation.uniqueId = static_cast<uint16_t>(100 + index);
      formation.formationKey = static_cast<uint8_t>(index + 1);
      formation.country = kFormationTestCountry;
      formations.push_back(formation);
    }
  }

  // Links the unit by key alone and leaves it to the page to find the formation's index. The
  // returned reference points into the units vector, so it must be used before the next addUnit,
  // which may move the records.
  static UnitRecord& addUnit(uint8_t key, uint8_t entry, uint8_t type) {
    UnitRecord unit;
    unit.formationKey = key;
    unit.subFormation = entry;
    unit.unitType = type;
    unit.country = kFormationTestCountry;
    gameDatabase().units.push_back(unit);
    return gameDatabase().units.back();
  }

  // The page counts as open once control 44 is in the screen's table. A failed ASSERT_NE leaves
  // this helper only; the calling test goes on.
  static void openPage() {
    openFormationDataPage(kFormationDataScreen);
    ASSERT_NE(findScreenControl(44), nullptr) << "the page did not open";
  }

  static std::vector<std::string> names() {
    std::vector<std::string> result;
    for (const FormationRecord& formation : gameDatabase().formations) result.push_back(formation.name);
    return result;
  }
};

TEST_F(FormationDataPageTest, NewLandsAfterTheCurrentFormationWithTheLowestFreeKey) {
  makeFormations(3);
  gameDatabase().formations[1].formationKey = 5;  // keys 1, 5, 3: 2 is free
  addUnit(5, 2, kUnitTypeCombat);
  formationPageState().current = 0;
  openPage();

  // The new formation goes in at index 0 + 1 and becomes the current one, which pushes F1 from
  // index 1 to 2.
  EXPECT_EQ(handleFormationDataCommand(kFormationNewButton, 0), 2);

  EXPECT_EQ(names(), (std::vector<std::string>{"F0", "Div Name", "F1", "F2"}));
  const FormationPageState& state = formationPageState();
  EXPECT_EQ(state.current, 1);
  EXPECT_EQ(gameDatabase().formations[1].formationKey, 2);
  EXPECT_EQ(gameDatabase().formations[1].entryNames[2], "Sub Formation 1");
  // The unit follows its formation to its new place.
  EXPECT_EQ(gameDatabase().units[0].formationIndex, 2);
}

TEST_F(FormationDataPageTest, WithoutACurrentFormationNewLandsAtTheEndAndNextSelectsTheFirst) {
  makeFormations(2);
  openPage();
  // With -1 nothing is selected. The neighbours treat that as standing before the list, so next is
  // 0, and New has no formation to land after, so it appends at index 2.
  EXPECT_EQ(formationPageState().current, -1);
  EXPECT_EQ(formationPageState().neighbours.next, 0);
  handleFormationDataCommand(kFormationNewButton, 0);
  EXPECT_EQ(names(), (std::vector<std::string>{"F0", "F1", "Div Name"}));
  EXPECT_EQ(formationPageState().current, 2);
}

TEST_F(FormationDataPageTest, EntryCaptionsCountTheirUnits) {
  makeFormations(1);
  for (int count = 0; count < 3; ++count) addUnit(1, 2, kUnitTypeCombat);
  addUnit(1, 3, kUnitTypeCombat);
  addUnit(1, 3, kUnitTypeCombat).evolveKind = 2;
  addUnit(1, 3, kUnitTypeSupport);
  for (int count = 0; count < 13; ++count) addUnit(1, 4, kUnitTypeSupport);
  addUnit(1, 12, kUnitTypeCombat);  // names no entry
  addUnit(1, 0, kUnitTypeHeadquarters);
  formationPageState().current = 0;
  openPage();

  // Entry 2 shows its count of three. Entry 3 also has three units, but one with an evolveKind
  // replaces the count by "Evolving Regt". Thirteen units in entry 4 give the error text, and
  // entry 5 has no units and so no count. Entry 0 keeps its fixed caption although the
  // headquarters is in it.
  const auto& captions = formationPageState().entryCaptions;
  EXPECT_STREQ(captions[0].data(), "Assets");
  EXPECT_STREQ(captions[2].data(), "Sub I [ 3 ]");
  EXPECT_STREQ(captions[3].data(), "Evolving Regt");
  EXPECT_STREQ(captions[4].data(), "error 13 units");
  EXPECT_STREQ(captions[5].data(), "Sub IV");
}

// A formation chosen in the list shows its own entry captions and names:
// the assets page's fields and captions are drawn again, each caption as
// wide as its new text.
TEST_F(FormationDataPageTest, AFormationChosenInTheListRedrawsTheAssetsPage) {
  makeFormations(2);
  for (int count = 0; count < 3; ++count) addUnit(2, 2, kUnitTypeCombat);
  gameDatabase().formations[1].entryNames[2] = "Grenadier Regiment";
  openPage();
  // The page is drawn and polled before the command, so the checks below concern a change on a
  // page already in view.
  drawFormationDataPage();
  pollControlStates();

  EXPECT_EQ(handleFormationDataCommand(80, 0), 2);  // the list's second row
  const FormationPageState& state = formationPageState();
  ASSERT_EQ(state.current, 1);
  EXPECT_STREQ(state.entryCaptions[2].data(), "Sub I [ 3 ]");
  // The assets page's controls share the id -99, so they are told apart by kind: eight captions
  // and eight name fields make 16. The table carries no length; the record of kind
  // kControlTableEnd ends the walk.
  int marked = 0;
  for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
    const bool field = control->kind == kControlStatusText || control->kind == kControlTextEntry;
    if (control->id != -99 || !field) continue;
    ++marked;
    EXPECT_NE(control->flags & kControlRedraw, 0) << "control at (" << control->x << ", " << control->y << ")";
  }
  EXPECT_EQ(marked, 16) << "a caption and a name for each of the eight entries";

  pollControlStates();
  GraphicsSystem& graphics = view_.graphics();
  const DisplayLock lock(&graphics);
  for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
    if (control->kind != kControlStatusText || control->id != -99) continue;
    // A failed measurement could leave the width at 0, which any caption is wide enough for, so
    // the call's result is asserted as well.
    int16_t width = 0;
    ASSERT_TRUE(graphics.qvgsMeasureBitmapText(control->caption, 0, &width, nullptr));
    EXPECT_GE(control->w, width) << control->caption;
  }
}

// "AI Data" shows the other sub-page at once and hides, with its boxes
// erased, the one left; and back again.
TEST_F(FormationDataPageTest, AiDataSwitchesWhichSubPagesFieldsAreShown) {
  makeFormations(1);
  formationPageState().current = 0;
  openPage();
  drawFormationDataPage();
  pollControlStates();
  // The order of the cases matters, since one button toggles the sub-pages: the first press shows
  // the fields with id -98 and hides those with -99, and the second press reverses that.
  const struct {
    int16_t shown;
    int16_t hidden;
  } cases[] = {{-98, -99}, {-99, -98}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.shown);
    EXPECT_EQ(handleFormationDataCommand(kFormationAiDataButton, 0), 2);
    int shown = 0;
    for (const ControlRecord* control = screenState().table; control->kind != kControlTableEnd; ++control) {
      if (control->id == test.shown) {
        ++shown;
        EXPECT_EQ(control->drawnState, kControlStateNormal) << "control at (" << control->x << ", " << control->y << ")";
      }
      if (control->id == test.hidden) {
        EXPECT_EQ(control->drawnState, kControlStateHidden);
      }
    }
    // Without a control of the shown id the loop would check nothing and the test would still
    // pass.
    EXPECT_GT(shown, 0);
  }
}

// The units are added weakest first, so the numbers have to run against the list order: combat at
// index 3 becomes 1, support 2 and artillery 3. The supply unit is given no step and stays at 0,
// which means no number.
TEST_F(FormationDataPageTest, RenumberingPutsTheStrongestUnitsFirst) {
  makeFormations(1);
  UnitRecord& supply = addUnit(1, 2, kUnitTypeSupply);
  supply.troopQuality = 1;
  UnitRecord& artillery = addUnit(1, 2, kUnitTypeArtillery);
  artillery.troopQuality = 2;
  artillery.stepStates[0] = 1;
  artillery.stepDefence[0] = 2;
  UnitRecord& support = addUnit(1, 2, kUnitTypeSupport);
  support.troopQuality = 1;
  support.stepStates[0] = 1;
  support.stepDefence[0] = 3;
  UnitRecord& combat = addUnit(1, 2, kUnitTypeCombat);
  combat.troopQuality = 3;
  combat.stepStates = {1, 1, 0, 0};
  combat.stepAttack = {4, 3, 0, 0};
  combat.stepDefence = {5, 2, 0, 0};
  formationPageState().current = 0;
  openPage();

  EXPECT_EQ(handleFormationDataCommand(kFormationRenumberTest, 0), 2);

  const std::vector<UnitRecord>& units = gameDatabase().units;
  EXPECT_EQ(units[3].groupPosition, 1);  // combat
  EXPECT_EQ(units[2].groupPosition, 2);  // support
  EXPECT_EQ(units[1].groupPosition, 3);  // artillery
  EXPECT_EQ(units[0].groupPosition, 0);  // supply
  // Slots hold indices into the units list, in the new order, so entry 2's first slot names the
  // combat unit at index 3.
  EXPECT_EQ(formationPageState().edit.entrySlots[2][0], 3);
}

TEST_F(FormationDataPageTest, RenumberingRanksSupplyUnitsByTheirSupplyClassAndSteps) {
  makeFormations(1);
  UnitRecord& headquarters = addUnit(1, 0, kUnitTypeHeadquarters);
  headquarters.troopQuality = 3;
  headquarters.stepStates[0] = 1;
  UnitRecord& artillery = addUnit(1, 2, kUnitTypeArtillery);
  artillery.troopQuality = 2;
  artillery.stepStates[0] = 1;
  artillery.stepDefence[0] = 2;  // 1 + 100 + 2
  UnitRecord& supply = addUnit(1, 2, kUnitTypeSupply);
  supply.troopQuality = 3;
  supply.stepStates[0] = 1;
  supply.stepDefence[0] = 1;  // 0 + 200 + 1
  UnitRecord& spent = addUnit(1, 2, kUnitTypeSupply);
  spent.troopQuality = 1;  // 0 + 0, no step: no number
  formationPageState().current = 0;
  openPage();

  handleFormationDataCommand(kFormationRenumberTest, 0);

  const std::vector<UnitRecord>& units = gameDatabase().units;
  // The sums noted above decide the order: supply has 0 + 200 + 1 = 201 and goes before artillery
  // with 1 + 100 + 2 = 103. The spent unit's 0 earns no number.
  EXPECT_EQ(units[2].groupPosition, 1);  // supply
  EXPECT_EQ(units[1].groupPosition, 2);  // artillery
  EXPECT_EQ(units[3].groupPosition, 0);
  // The headquarters heads the formation and takes no slot.
  EXPECT_EQ(units[0].groupPosition, 0);
  // hqUnit is an index into the units list, so 0 names the first unit here and does not mean that
  // there is none.
  EXPECT_EQ(gameDatabase().formations[0].hqUnit, 0);
  EXPECT_EQ(formationPageState().edit.entrySlots[2][0], 2);
  EXPECT_EQ(formationPageState().edit.entrySlots[2][1], 1);
}

TEST_F(FormationDataPageTest, OmaNamesFollowTheFormationsSide) {
  makeFormations(2);
  gameDatabase().omas[1][0].name.clear();
  gameDatabase().omas[1][3].name = "Hill";
  gameDatabase().formations[0].side = 1;
  gameDatabase().formations[1].side = 9;
  formationPageState().current = 0;
  openPage();
  // The links' rebuild takes the side from a headquarters; these have none.
  formationPageState().edit.side = 1;
  gameDatabase().formations[0].side = 1;
  // Commands 79 and 80 pick the first and second row of the formation list.
  handleFormationDataCommand(79, 0);
  // Bound by reference to the page's own array, so the checks after the second command read the
  // refilled texts and not a copy of the first ones.
  const auto& omaNames = formationPageState().omaNames;
  // Side 1 takes its names from omas[1]. The first was cleared above and falls back to its number
  // in brackets, while the fourth shows the stored "Hill".
  EXPECT_STREQ(omaNames[0].data(), "[ #11 ]");
  EXPECT_STREQ(omaNames[3].data(), "Hill");

  // For side 9 the page shows plain numbered names, "OMA #11" and "OMA #1", in place of the names
  // and brackets seen for side 1.
  gameDatabase().formations[1].side = 9;
  handleFormationDataCommand(80, 0);
  EXPECT_STREQ(omaNames[0].data(), "OMA #11");
  EXPECT_STREQ(omaNames[2].data(), "OMA #1");
}

TEST_F(FormationDataPageTest, PasteKeepsTheFormationsIdAndKeyAndTakesTheClipboardsCohesion) {
  makeFormations(2);
  gameDatabase().formations[0].cohesionSteps = {3, 9, 12, 30};
  formationPageState().current = 0;
  openPage();
  // Copy takes F0, Next moves on to F1 and Paste overwrites it. F1 has to keep its own key 2:
  // units find their formation by key, and a pasted key 1 would make two formations claim the same
  // units.
  handleFormationDataCommand(kFormationCopyButton, 0);
  handleFormationDataCommand(kFormationNextButton, 0);
  EXPECT_EQ(handleFormationDataCommand(kFormationPasteButton, 0), 2);

  const FormationRecord& pasted = gameDatabase().formations[1];
  EXPECT_EQ(pasted.name, "F0");
  EXPECT_EQ(pasted.uniqueId, 101);
  EXPECT_EQ(pasted.formationKey, 2);
  EXPECT_EQ(pasted.cohesionSteps, (std::array<int16_t, 4>{3, 9, 12, 30}));
  // The shown text has to follow the paste as well as the record; 30 is the last of the four
  // pasted values.
  EXPECT_STREQ(formationPageState().cohesionTexts[kTotalCohesionMax].data(), "30");
}

TEST_F(FormationDataPageTest, TypedCohesionIsStoredByTheNextCommand) {
  makeFormations(1);
  formationPageState().current = 0;
  openPage();
  EXPECT_EQ(handleFormationDataCommand(kFormationAiDataButton, 0), 2);
  EXPECT_EQ(formationPageState().subPage, kFormationSubPageAiData);
  auto& texts = formationPageState().cohesionTexts;
  // Writes into the page's text buffers directly, as typing would leave them. The record does not
  // change yet.
  std::snprintf(texts[kDirectCohesionMin].data(), texts[0].size(), "12ab");
  std::snprintf(texts[kDirectCohesionMax].data(), texts[0].size(), "x");
  // The second press of "AI Data" serves as the next command, the moment at which the typed texts
  // go into the record.
  handleFormationDataCommand(kFormationAiDataButton, 0);
  // Leading digits count and the rest is dropped, so "12ab" becomes 12. A text that starts with no
  // number, such as "x", becomes 0.
  EXPECT_EQ(gameDatabase().formations[0].cohesionSteps[kDirectCohesionMin], 12);
  EXPECT_EQ(gameDatabase().formations[0].cohesionSteps[kDirectCohesionMax], 0);
}

TEST_F(FormationDataPageTest, ACohesionValueTooLongForItsFieldIsKeptUntilTyped) {
  makeFormations(1);
  gameDatabase().formations[0].cohesionSteps = {-12345, 32000, 5, 6};
  formationPageState().current = 0;
  openPage();
  // The field has room for five characters, so -12345 is shown as -1234. Storing the shown text
  // would change the value, so a field nobody typed in must leave its record alone.
  EXPECT_STREQ(formationPageState().cohesionTexts[kDirectCohesionMin].data(), "-1234");
  handleFormationDataCommand(kFormationAiDataButton, 0);
  EXPECT_EQ(gameDatabase().formations[0].cohesionSteps, (std::array<int16_t, 4>{-12345, 32000, 5, 6}));
}

TEST_F(FormationDataPageTest, AStatusPastTheListIsClearedAndTheIdKept) {
  makeFormations(1);
  gameDatabase().formations[0].variantStatus = 5;
  formationPageState().current = 0;
  openPage();
  handleFormationDataCommand(kFormationAiDataButton, 0);
  // Status 5 has no row in the list, so it is back at 0 once the page has been opened and a
  // command has run. The id must come through the same steps unchanged.
  EXPECT_EQ(gameDatabase().formations[0].variantStatus, 0);
  EXPECT_EQ(gameDatabase().formations[0].uniqueId, 100);
}

TEST_F(FormationDataPageTest, ALongNameSurvivesAVisit) {
  makeFormations(1);
  const std::string longName(40, 'N');
  gameDatabase().formations[0].name = longName;
  gameDatabase().formations[0].entryNames[3] = longName;
  formationPageState().current = 0;
  openPage();
  // The field shows 20 of the 40 characters. Both commands below pass through the point where
  // fields are stored, and neither may write the shortened text over the name or the entry's name.
  EXPECT_STREQ(formationPageState().name.data(), std::string(20, 'N').c_str());
  handleFormationDataCommand(kFormationAiDataButton, 0);
  // Going back is answered with 9 instead of the 2 that the page's other commands give in these
  // tests, and the request for screen 6 is recorded by the fixture.
  EXPECT_EQ(handleFormationDataCommand(kFormationGoBackButton, 0), 9);
  EXPECT_EQ(gameDatabase().formations[0].name, longName);
  EXPECT_EQ(gameDatabase().formations[0].entryNames[3], longName);
  EXPECT_EQ(screen_.requestedScreens.back(), 6);
}

// The entries' fields show the formation stepped to, not the one before.
TEST_F(FormationDataPageTest, SteppingToTheNextFormationRedrawsTheEntriesInView) {
  makeFormations(2);
  gameDatabase().formations[1].entryNames[0] = "Bravo Group";
  formationPageState().current = 0;
  openPage();
  drawFormationDataPage();
  pollControlStates();

  // Recording begins after the first drawing, so a text found in it was drawn for the step to F1.
  const RecordedTexts drawn;
  ASSERT_EQ(handleFormationDataCommand(kFormationNextButton, 0), 2);
  pollControlStates();

  ASSERT_EQ(formationPageState().current, 1);
  const char* shown = formationPageState().entryNames[0].data();
  const ControlRecord* field = nullptr;
  // Compares addresses, not letters: the wanted field is the control whose caption points at the
  // page's own name buffer, whatever that buffer holds at the moment.
  forEachControl(screenState().table, [&](const ControlRecord& control) {
    if (control.caption == shown) field = &control;
  });
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(drawn.drewWithin("Bravo Group", field->x, field->y, field->w, field->h))
      << ::testing::PrintToString(drawn.names());
}

TEST_F(FormationDataPageTest, DeleteUnlinksItsUnitsAndRelinksTheOthers) {
  makeFormations(3);
  addUnit(2, 2, kUnitTypeCombat);
  addUnit(3, 2, kUnitTypeCombat);
  formationPageState().current = 1;
  openPage();

  EXPECT_EQ(handleFormationDataCommand(kFormationDeleteButton, 0), 2);

  EXPECT_EQ(names(), (std::vector<std::string>{"F0", "F2"}));
  // Current stays 1 because F2 moves into the gap. Deleting F2 as well leaves no index 1, so
  // current drops to 0, and with the last formation gone it becomes -1.
  EXPECT_EQ(formationPageState().current, 1);
  // Deleting a formation keeps its units in the list but unlinks them, with key 0 and index -1.
  // The other unit keeps its key, and its index falls from 2 to 1.
  EXPECT_EQ(gameDatabase().units[0].formationKey, 0);
  EXPECT_EQ(gameDatabase().units[0].formationIndex, -1);
  EXPECT_EQ(gameDatabase().units[1].formationIndex, 1);

  handleFormationDataCommand(kFormationDeleteButton, 0);
  EXPECT_EQ(formationPageState().current, 0);
  handleFormationDataCommand(kFormationDeleteButton, 0);
  EXPECT_EQ(formationPageState().current, -1);
  EXPECT_TRUE(gameDatabase().formations.empty());
  // With no current formation there is nothing to delete, so the button reports 1, disabled.
  EXPECT_EQ(queryFormationDataControlState(kFormationDeleteButton), 1);
}

TEST_F(FormationDataPageTest, CopyAndPasteAreDisabledUnderAVariant) {
  makeFormations(1);
  formationPageState().current = 0;
  openPage();
  // Copying first fills the clipboard, so that Paste starts enabled at 0 and its later 1 comes
  // from the variant and not from an empty clipboard.
  handleFormationDataCommand(kFormationCopyButton, 0);
  EXPECT_EQ(queryFormationDataControlState(kFormationPasteButton), 0);
  switchVariant(2);
  EXPECT_EQ(queryFormationDataControlState(kFormationCopyButton), 1);
  EXPECT_EQ(queryFormationDataControlState(kFormationPasteButton), 1);
}

}  // namespace
}  // namespace vostrel::test
