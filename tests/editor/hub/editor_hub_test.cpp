/*
 * Checks what opening the editor hub does to the loaded scenario, and how the hub's buttons then
 * behave. The repair tests write faulty records into the global game database, call openEditorHub,
 * and read the same records back, so the damage has to be in place before the call. The button
 * tests open the hub first, then ask queryEditorHubControlState for a control's state or pass its
 * id to handleEditorHubCommand, and the recording screen shows which screen was requested. The
 * last test runs without the button pictures, where the repairs still happen although no screen
 * table appears.
 */
#include "editor/hub/editor_hub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/editor_page_fixture.h"
#include "game/overview/overview_map.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "kit/scenario_builder.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_pages.h"

namespace vostrel::test {
namespace {

using EditorHubTest = EditorPageTest;

// Returns a reference into the global database, so ids written through it are the ones the hub
// repairs, and a later call reads the repaired values.
std::vector<UnitRecord>& units() { return gameDatabase().units; }

TEST_F(EditorHubTest, OfUnitsSharingAnIdTheFirstTakesAFreshIdAboveAll) {
  ASSERT_GE(units().size(), 4u);
  // Every unit first gets an id of its own, 100 plus its index, so that the pair of sevens set
  // below is the only clash among the scenario's units.
  for (size_t index = 0; index < units().size(); ++index) units()[index].uniqueId = static_cast<uint16_t>(100 + index);
  units()[0].uniqueId = 7;
  units()[1].uniqueId = 7;
  units()[2].uniqueId = 9;
  uint16_t highest = 0;
  for (const UnitRecord& unit : units()) highest = std::max(highest, unit.uniqueId);
  // The units added by variants count towards the maximum too, since a fresh id just above the
  // scenario's own units could still belong to one of them.
  for (const UnitRecord& unit : gameGlobals().unitVariants.variantUnits) highest = std::max(highest, unit.uniqueId);

  openEditorHub(6);
  // Only the first of the pair moves. The later unit keeps 7, and the unclashing 9 is left alone.
  EXPECT_GT(units()[0].uniqueId, highest);
  EXPECT_EQ(units()[1].uniqueId, 7);
  EXPECT_EQ(units()[2].uniqueId, 9);
}

TEST_F(EditorHubTest, AreasWithoutTheirFormationGoWhereverTheyStand) {
  std::vector<FormationRecord>& formations = gameDatabase().formations;
  ASSERT_FALSE(formations.empty());
  // An area's index runs through the scenario's formations and on into the variants' list, so this
  // size, used as an index, names the first variant formation.
  const int16_t scenarioFormations = static_cast<int16_t>(formations.size());
  FormationRecord added = formations[0];
  // The copy needs an id of its own, or it could not be told apart from formations[0], which
  // another area names.
  added.uniqueId = 4242;
  added.variantStatus = 2;
  gameGlobals().formationVariants.variantFormations = {added};
  // The slot number serves as a label here: after the repair it tells which areas survived,
  // whatever positions they have moved to.
  const auto area = [](uint16_t id, int16_t index, uint8_t slot) {
    FormationAreaRecord record;
    record.formationId = id;
    record.formationIndex = index;
    record.areaSlot = slot;
    return record;
  };
  gameGlobals().formationAreas = {
      area(59999, -1, 1),                                              // its formation was deleted
      area(formations[0].uniqueId, -1, 2),                             // kept
      area(0, scenarioFormations, 3),                                  // names the added formation
      area(0, static_cast<int16_t>(scenarioFormations + 5), 4),        // names nothing
      area(4242, -1, 5),                                               // a variant's formation
      area(58888, -1, 6),                                              // deleted, last in the list
  };

  openEditorHub(6);
  std::vector<uint8_t> kept;
  for (const FormationAreaRecord& record : gameGlobals().formationAreas) kept.push_back(record.areaSlot);
  // Slots 1, 4 and 6 go, which covers a removal at the front, in the middle and at the end of the
  // list. The survivors keep their order.
  EXPECT_EQ(kept, (std::vector<uint8_t>{2, 3, 5}));
  // Slot 3 came in with id 0 and only an index. It now stands second and carries 4242, the id of
  // the added formation its index pointed to.
  EXPECT_EQ(gameGlobals().formationAreas[1].formationId, 4242);
}

TEST_F(EditorHubTest, AVariantLeavesOnlyTheForcePagesEnabled) {
  openEditorHub(6);
  ASSERT_NE(screenState().table, nullptr);
  // The variant is changed after the hub has opened, so the states have to follow variantListValue
  // at each query. Going from 3 back to 0 also shows that the pages come back.
  const struct {
    uint8_t variant;
    std::vector<int16_t> enabled;
  } cases[] = {
      {3, {50, 55, 60, 63}},
      {0, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.variant);
    editorHubState().variantListValue = test.variant;
    std::vector<int16_t> enabled;
    for (int16_t id = 49; id <= 63; ++id) {
      // A query answers 0 for an enabled button and 1 for a disabled one.
      if (queryEditorHubControlState(id) == 0) enabled.push_back(id);
    }
    EXPECT_EQ(enabled, test.enabled);
    EXPECT_EQ(currentScenarioVariant(), test.variant);
  }
}

TEST_F(EditorHubTest, AButtonWhoseScreenIsMissingStaysDisabled) {
  // These are the screens behind the hub's buttons, apart from 30 and 128, which belong to buttons
  // 49 and 288.
  screen_.missingScreens = {12, 9, 16, 15, 17, 32, 18, 19, 20, 22, 26, 33, 8, 36, 127, 124};
  openEditorHub(6);
  std::vector<int16_t> enabled;
  for (int16_t id = 49; id <= 63; ++id) {
    if (queryEditorHubControlState(id) == 0) enabled.push_back(id);
  }
  EXPECT_EQ(enabled, std::vector<int16_t>{49});
  // Button 288 still has its screen 128 and answers -1, whereas 287 and 296 have lost screens 127
  // and 124 and answer 1. Id 96 requests no screen, so the missing ones do not affect it.
  EXPECT_EQ(queryEditorHubControlState(288), -1);
  EXPECT_EQ(queryEditorHubControlState(287), 1);
  EXPECT_EQ(queryEditorHubControlState(296), 1);
  EXPECT_EQ(queryEditorHubControlState(96), -1);
}

TEST_F(EditorHubTest, EachButtonRequestsItsScreen) {
  openEditorHub(6);
  const struct {
    int16_t id;
    int32_t screen;
    // The answer is 9 for the buttons here except 52, 60 and 62, which answer 2. Both kinds still
    // request exactly one screen.
    int16_t answer;
  } cases[] = {
      {49, 30, 9}, {50, 12, 9}, {51, 9, 9},   {52, 16, 2},  {53, 15, 9},  {54, 17, 9},  {55, 32, 9},  {56, 18, 9},
      {57, 19, 9}, {58, 20, 9}, {59, 22, 9},  {60, 26, 2},  {61, 33, 9},  {62, 8, 2},   {63, 36, 9},  {288, 128, 9},
      {287, 127, 9}, {296, 124, 9},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    // Emptied for each button, because the comparison below expects the list to hold this button's
    // request and nothing else.
    screen_.requestedScreens.clear();
    EXPECT_EQ(handleEditorHubCommand(test.id, 0), test.answer);
    EXPECT_EQ(screen_.requestedScreens, std::vector<int32_t>{test.screen});
  }
  screen_.requestedScreens.clear();
  // These ids are not the hub's own: the answer 0 comes with no screen request.
  for (const int16_t framework : {3, 4, 96, 97}) EXPECT_EQ(handleEditorHubCommand(framework, 0), 0);
  EXPECT_TRUE(screen_.requestedScreens.empty());
}

TEST_F(EditorHubTest, TheMapPagesStartFromAMapWhereOnlyHexesWithTerrainAreHeld) {
  openEditorHub(6);
  // The play window has to contain hex (5, 5), which is the one given a holder but no terrain.
  activeScenario().playFirstColumn = 1;
  activeScenario().playEndColumn = 39;
  activeScenario().playFirstRow = 1;
  activeScenario().playEndRow = 29;
  // The hex is changed after the hub has opened, so it must be the command for button 49 that
  // takes the holder away, not the opening.
  HexCell& empty = gameDatabase().hexMap[5][5];
  setHexField(empty, kTerrain, 0);
  setHexField(empty, kControl, 2);
  EXPECT_EQ(handleEditorHubCommand(49, 0), 9);
  EXPECT_EQ(hexField(empty, kControl), 0);
}

TEST_F(EditorHubTest, AWholeMapBattleLosesItsOuterRingAndLastTurnsMarks) {
  const struct {
    int16_t wholeMap;
    bool ringCleared;
  } cases[] = {{1, true}, {0, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.wholeMap);
    HexMap& map = gameDatabase().hexMap;
    // The hexes below are picked by fixed indexes, and column 39 and row 29 are the outer ring
    // only on a map of exactly 40 by 30.
    ASSERT_EQ(map.size(), 40u);
    ASSERT_EQ(map[0].size(), 30u);
    activeScenario().ownPictures = test.wholeMap;
    activeScenario().playFirstColumn = 1;
    activeScenario().playEndColumn = 39;
    activeScenario().playFirstRow = 1;
    activeScenario().playEndRow = 29;
    activeScenario().prepared = 1;
    // Three hexes lie on the ring, in the first column, the last corner and the first row. Hex (5,
    // 5) lies inside as the control. They are set again for each case, since the first case clears
    // the ring.
    for (HexCell* cell : {&map[0][10], &map[39][29], &map[20][0], &map[5][5]}) {
      setHexField(*cell, kTerrain, 3);
      setHexField(*cell, kControl, 2);
    }
    // Bits 0 to 8 are set both inside the play window and outside it. Bits 1 to 8 go inside,
    // leaving 0x0001, while the corner hex keeps 0x01FF even when its terrain is cleared, because
    // the window ends before column 39 and row 29.
    map[5][5].words[27] = 0x01FF;
    map[39][29].words[27] = 0x01FF;
    openEditorHub(6);
    for (HexCell* cell : {&map[0][10], &map[39][29], &map[20][0]}) {
      EXPECT_EQ(hexField(*cell, kTerrain), test.ringCleared ? 0 : 3);
      EXPECT_EQ(hexField(*cell, kControl), test.ringCleared ? 0 : 2);
    }
    EXPECT_EQ(hexField(map[5][5], kTerrain), 3);
    EXPECT_EQ(hexField(map[5][5], kControl), 2);
    // Only the scenario's window loses its route arrows; bit 0 is not one.
    EXPECT_EQ(map[5][5].words[27], 0x0001);
    EXPECT_EQ(map[39][29].words[27], 0x01FF);
    // The mark set to 1 above is taken back in both cases, whether or not the ring is cleared.
    EXPECT_EQ(activeScenario().prepared, 0);
  }
}

TEST_F(EditorHubTest, TheTitleNamesTheMapSizeAndTheMapShowsTheEditorsLayers) {
  openEditorHub(6);
  ASSERT_NE(screenState().table, nullptr);
  // The title gives columns first, then rows.
  EXPECT_EQ(topBarTitle(), "Editing (40, 30)");
  EXPECT_EQ(editorDisplayWords().editorMapShown, 1);
  EXPECT_EQ(editorHubState().captionsDrawn, 1);
  EXPECT_EQ(gameGlobals().unitVariants.firstUse, 1);
  // The historic lists hold one entry for each unit and formation of the scenario once the hub is
  // open.
  EXPECT_EQ(gameGlobals().unitVariants.historicUnits.size(), gameDatabase().units.size());
  EXPECT_EQ(gameGlobals().formationVariants.firstUse, 1);
  EXPECT_EQ(gameGlobals().formationVariants.historicFormations.size(), gameDatabase().formations.size());
}

// A page without the map puts its backdrop over the overview's place; the
// hub shows the overview again when it opens.
TEST_F(EditorHubTest, TheOverviewIsShownAgainOverAPagesBackdrop) {
  GraphicsSystem& graphics = view_.graphics();
  int32_t x = 0;
  int32_t y = 0;
  overviewMapOrigin(x, y);
  {
    // The lock lives only in this block, so it is released before the hub opens and draws.
    const DisplayLock lock(&graphics);
    ASSERT_TRUE(paintRgb(graphics, 11, x, y, 159, 106, 0xFF00FF));
  }
  openEditorHub(6);
  // The surface is read only after a tick, which gives the view its chance to draw what the
  // opening asked for.
  view_.tick();
  // The margins round the shrunk map (the lower one a row deeper when the
  // rows left over are odd) keep what the panel shows there.
  const OverviewMapState& overview = overviewMapState();
  int backdrop = 0;
  // Samples every fifth pixel inside the margins. One pixel still in the backdrop's magenta is
  // enough to fail the test.
  for (int32_t row = y + overview.marginY; row < y + 106 - overview.marginY - 1; row += 5) {
    for (int32_t column = x + overview.marginX; column < x + 159 - overview.marginX; column += 5) {
      backdrop += surfacePixel(graphics, 11, column, row) == displayPixel(graphics, 0xFF00FF) ? 1 : 0;
    }
  }
  EXPECT_EQ(backdrop, 0);
}

// A page with a form hides the map behind it; back on the hub the map shows
// and the screen is no longer modal, so that the next such page hides the
// map again rather than taking the mode as already set.
TEST_F(EditorHubTest, BackOnTheHubTheScreenIsNoLongerModal) {
  setModalMode(1);
  openEditorHub(6);
  EXPECT_EQ(isModalMode(), 0);
}

using EditorHubWithoutPicturesTest = EditorPageWithoutPicturesTest;

TEST_F(EditorHubWithoutPicturesTest, WithoutItsButtonsTheHubStaysShutButRepairsAllTheSame) {
  kit::buildSmallScenario();
  gameDatabase().units[0].uniqueId = 700;
  gameDatabase().units[1].uniqueId = 700;
  openEditorHub(6);
  EXPECT_EQ(screenState().table, nullptr);
  // The highest id in use is 700, so the first of the pair becomes 701. The repair therefore does
  // not depend on the hub being able to show its buttons.
  EXPECT_EQ(gameDatabase().units[0].uniqueId, 701);
  EXPECT_EQ(gameDatabase().units[1].uniqueId, 700);
}

}  // namespace
}  // namespace vostrel::test
