/*
 * Runs the formation areas page through open, draw and command calls and checks its effect on the
 * global area list, the page state and the formations' areaIndexes. Tests set the current
 * formation, slot and variant in the shared state, usually before opening. The page then shows the
 * values of the matching area, and later commands write them back, paste areas or pass the hexes
 * to the painter.
 */
#include "editor/plans/formation_areas/formation_areas_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/plans/area_painter/area_painter_page.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/editor_page_fixture.h"
#include "editor/plans/formation_areas/area_objective_lists.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr uint16_t kFormationAreasTestKey = 300;
constexpr int16_t kAreasPainterButton = 64;
constexpr int16_t kAreasCopyButton = 39;
constexpr int16_t kAreasPasteAllButton = 40;
constexpr int16_t kAreasPasteButton = 45;
constexpr int16_t kAreasSlotSix = 72;
constexpr int16_t kAreasGoBackButton = 75;

class FormationAreasPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetFormationAreasState();
    resetAreaPainterState();
    gameGlobals().formationAreas.clear();
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    formations.resize(3);
    for (size_t index = 0; index < formations.size(); ++index) {
      formations[index].uniqueId = static_cast<uint16_t>(kFormationAreasTestKey + index);
    }
  }
  void TearDown() override {
    resetFormationAreasState();
    resetAreaPainterState();
    EditorPageTest::TearDown();
  }

  // The area gets one hex because opening the page drops areas without any. The reference is good
  // only until the next area is added.
  static FormationAreaRecord& addArea(int formation, uint8_t variant, uint8_t slot) {
    FormationAreaRecord area;
    area.formationId = static_cast<uint16_t>(kFormationAreasTestKey + formation);
    area.forceOption = variant;
    area.areaSlot = slot;
    area.hexes = {{2, 2}};
    area.hexCount = 1;
    area.enemyObjectives.fill(-1);
    area.friendlyObjectives.fill(-1);
    gameGlobals().formationAreas.push_back(area);
    return gameGlobals().formationAreas.back();
  }

  static void openPage() {
    openFormationAreasPage(kFormationAreasScreen);
    ASSERT_NE(findScreenControl(kAreasPasteButton), nullptr) << "the page did not open";
  }
};

TEST_F(FormationAreasPageTest, OpeningKeepsTheFirstAreaOfASlotAndDropsImpossibleAndEmptyOnes) {
  addArea(0, 2, 6).priority = 4;
  addArea(0, 2, 6).priority = 5;
  addArea(0, 0, 0);
  addArea(0, 11, 1);
  // hexCount still says 1 here, so it is the empty hex list that gets the area dropped.
  addArea(1, 0, 2).hexes.clear();
  openPage();
  const std::vector<FormationAreaRecord>& areas = gameGlobals().formationAreas;
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].priority, 4);
}

TEST_F(FormationAreasPageTest, TheSlotsValuesAreShownAndWrittenBackUnderThePageVariant) {
  addArea(1, 0, 6).priority = 1;
  FormationAreaRecord& variantArea = addArea(1, 2, 6);
  variantArea.priority = 2;
  // The value must survive the write-back even though the page has no list entry to show for it.
  variantArea.enemyObjectives[0] = 99;  // an objective the lists do not offer
  FormationAreasState& state = formationAreasState();
  state.current = 1;
  // The state counts slots from 0 while records count from 1, so 5 means areaSlot 6 and
  // areaIndexes[5].
  state.slot = 5;
  state.variant = 2;
  openPage();
  drawFormationAreasPage();
  EXPECT_EQ(state.values.priority, 2);
  // areaIndexes holds places in the global list: 1 is the variant 2 area, and 0, after leaving,
  // the historic one.
  EXPECT_EQ(gameDatabase().formations[1].areaIndexes[5], 1);
  EXPECT_STREQ(state.slotText.data(), "#6  (1)");
  state.values.priority = 6;
  // Pressing the button of the slot already shown still writes the edited values to its area.
  handleFormationAreasCommand(kAreasSlotSix, 0);
  EXPECT_EQ(gameGlobals().formationAreas[1].priority, 6);
  EXPECT_EQ(gameGlobals().formationAreas[1].enemyObjectives[0], 99);
  EXPECT_EQ(gameGlobals().formationAreas[0].priority, 1);
  // Leaving links the historic areas.
  EXPECT_EQ(handleFormationAreasCommand(kAreasGoBackButton, 0), kAnswerScreenClosed);
  EXPECT_EQ(gameDatabase().formations[1].areaIndexes[5], 0);
}

TEST_F(FormationAreasPageTest, TheWheelMovesAnObjectiveListsWindowOverThirtyObjectives) {
  std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  objectives.resize(30);
  for (size_t index = 0; index < objectives.size(); ++index) {
    objectives[index].aiAdvice = 1;
    objectives[index].name = "Obj" + std::to_string(index);
  }
  addArea(0, 0, 1);
  formationAreasState().current = 0;
  openPage();
  drawFormationAreasPage();
  PopupMenuItem* items = areaObjectiveItems(0);
  // Scrolling rewrites the items in place, so the same pointer is read after each step.
  EXPECT_EQ(scrollAreaObjectiveList(1, items), 1);
  EXPECT_EQ(scrollAreaObjectiveList(1, items), 1);
  // Row 1 shows objective 2 and row 26 shows objective 27, so a row's objective is its number plus
  // one. Choosing row 1 below must therefore store 2, not 1.
  EXPECT_STREQ(items[1].text, "  2: Obj2");
  EXPECT_STREQ(items[26].text, " 27: Obj27");
  formationAreasState().objectiveChoices[0] = 1;
  // Slot buttons are numbered in sequence: 72 - 5 = 67 is slot 1, the slot on show, so this press
  // writes the choice back.
  handleFormationAreasCommand(kAreasSlotSix - 5, 0);
  EXPECT_EQ(gameGlobals().formationAreas[0].enemyObjectives[0], 2);
  // The window stops where the last objective shows.
  for (int turn = 0; turn < 6; ++turn) scrollAreaObjectiveList(1, items);
  EXPECT_STREQ(items[26].text, " 29: Obj29");
}

TEST_F(FormationAreasPageTest, PastingCopiesTheAreasOfTheCopiedFormation) {
  addArea(0, 1, 3);
  addArea(0, 4, 2);
  FormationAreasState& state = formationAreasState();
  state.current = 0;
  state.variant = 1;
  openPage();
  drawFormationAreasPage();
  EXPECT_EQ(queryFormationAreasControlState(kAreasPasteButton), kControlStateDisabled);
  handleFormationAreasCommand(kAreasCopyButton, 0);
  // Paste stays disabled after copying because the current formation is still the source itself.
  EXPECT_EQ(queryFormationAreasControlState(kAreasPasteButton), kControlStateDisabled);
  handleFormationAreasCommand(80, 0);  // formation 1
  ASSERT_EQ(state.current, 1);
  state.variant = 5;
  queryFormationAreasControlState(kAreasPasteButton);
  // Only the area of the copied variant, 1, is pasted, and it takes the page's variant 5. Its slot
  // 3 is linked at areaIndexes[2], pointing to place 2 in the list.
  handleFormationAreasCommand(kAreasPasteButton, 0);
  ASSERT_EQ(gameGlobals().formationAreas.size(), 3u);
  EXPECT_EQ(gameGlobals().formationAreas[2].formationId, kFormationAreasTestKey + 1);
  EXPECT_EQ(gameGlobals().formationAreas[2].forceOption, 5);
  EXPECT_EQ(gameDatabase().formations[1].areaIndexes[2], 2);
  // Paste all first removes formation 1's variant 5 area, then adds both source areas under their
  // own variants: 3 - 1 + 2 = 4.
  handleFormationAreasCommand(kAreasPasteAllButton, 0);
  ASSERT_EQ(gameGlobals().formationAreas.size(), 4u);
  EXPECT_EQ(gameGlobals().formationAreas[3].forceOption, 4);
}

TEST_F(FormationAreasPageTest, AnEmptySlotShowsANewAreasValuesWithSuppressionNormal) {
  FormationAreaRecord& area = addArea(0, 0, 1);
  area.suppressed = 1;
  area.startTurn = 4;
  FormationAreasState& state = formationAreasState();
  state.current = 0;
  openPage();
  drawFormationAreasPage();
  EXPECT_EQ(state.values.suppression, 1);
  // The command itself loads the new slot's values, with no draw after it. Start turn 4 and
  // suppression 1 from slot 1 must not carry over.
  handleFormationAreasCommand(kAreasSlotSix, 0);
  EXPECT_EQ(state.values.suppression, 0);
  EXPECT_EQ(state.values.startTurn, 0);
  EXPECT_EQ(state.values.objectiveType, 1);
  EXPECT_STREQ(state.slotText.data(), "#6 ");
}

TEST_F(FormationAreasPageTest, ThePainterTakesTheSlotsHexesAndStoresThemBack) {
  FormationAreasState& state = formationAreasState();
  state.current = 2;
  state.slot = 1;
  openPage();
  drawFormationAreasPage();
  EXPECT_EQ(handleFormationAreasCommand(kAreasPainterButton, 0), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens.back(), kAreaPainterScreen);
  // Slot 2 of formation 2 has no area yet, so the painter is handed an empty list.
  EXPECT_TRUE(areaPainterState().handed.empty());
  ASSERT_TRUE(areaPainterState().store);
  // The test calls the callback itself, in the painter's place. The areas page has closed by now,
  // yet the hexes must still reach the slot and formation that were chosen there.
  areaPainterState().store({{4, 5}});
  ASSERT_EQ(gameGlobals().formationAreas.size(), 1u);
  EXPECT_EQ(gameGlobals().formationAreas[0].areaSlot, 2);
  EXPECT_EQ(gameGlobals().formationAreas[0].formationId, kFormationAreasTestKey + 2);
}

}  // namespace
}  // namespace vostrel::test
