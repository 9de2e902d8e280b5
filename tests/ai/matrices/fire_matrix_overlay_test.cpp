/*
 * Drives selectFireMatrixTarget and clearFireOverlayTarget against one hand-built entry for the
 * hex (3, 2). Selecting a hex that has an entry marks the units and hexes outside the shown
 * attack, rewrites the guns' move targets, turns display option 21 on and asks for a redraw. The
 * chosen hex is kept in fireMatrixState, which makes a repeated selection do nothing until the
 * target is cleared. SetUp plants old move targets and an old attack mark, so that cleared values
 * can be told from untouched ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/matrices/fire_matrix_fixture.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"

namespace vostrel::test {
namespace fire_matrix_overlay_test {
namespace {

// Gun 0 fires at (3, 2) with the entry's best number from where it stands;
// gun 1 has the best number but needs two dice and fires from (5, 4); gun 2
// fires elsewhere; unit 3 is a combat unit of the side, unit 4 the enemy.
class FireMatrixOverlayTest : public FireMatrixTest {
protected:
  void SetUp() override {
    FireMatrixTest::SetUp();
    place({fireGun(3, 6, 4), fireGun(5, 6, 4), fireGun(1, 6, 4), fireFriend(6, 6), fireEnemy(3, 2)});
    unit(2).moveTargetColumn = 1;
    unit(2).moveTargetRow = 1;
    unit(3).moveTargetColumn = 2;
    unit(3).moveTargetRow = 2;
    setHexField(cell(1, 6), kAiAttackTargetMark, 1);

    FireMatrixEntry entry;
    entry.targetColumn = 3;
    entry.targetRow = 2;
    entry.bestDie = 2;
    entry.bestTwoDice = 0;
    // Firers are unit indexes; the slots not set here keep their default of -1, so units 0 and 1
    // are the only firers.
    entry.firers[0] = 0;
    entry.hitDie[0] = 2;
    entry.fireColumn[0] = 3;
    entry.fireRow[0] = 6;
    entry.firers[1] = 1;
    entry.hitDie[1] = 2;
    entry.hitTwoDice[1] = 1;
    entry.fireColumn[1] = 5;
    entry.fireRow[1] = 4;
    fireMatrix().push_back(entry);
  }

  // Looks for this exact request anywhere in the recorded list; other requests beside it do not
  // matter.
  bool mapRedrawRequested() const {
    return std::find(view.requests.begin(), view.requests.end(),
                     RecordingMapView::Request{kMapRedrawRequest, kRedrawWholeMap}) != view.requests.end();
  }
};

TEST_F(FireMatrixOverlayTest, AClickedTargetShowsItsFirersAndSendsThemToTheirFireHexes) {
  EXPECT_EQ(selectFireMatrixTarget(3, 2), 1);

  // Gun 2 is no firer of the entry and unit 3 is no gun, so both are marked; the two firers and
  // the enemy on the target hex are not.
  const int outOfShown[] = {0, 0, 1, 1, 0};
  for (int index = 0; index < 5; ++index) EXPECT_EQ(aiUnitMarks(index).outOfShownAttack, outOfShown[index]) << index;
  EXPECT_EQ(hexField(cell(3, 6), kDimMark), 0);
  EXPECT_EQ(hexField(cell(5, 6), kDimMark), 0);
  EXPECT_EQ(hexField(cell(1, 6), kDimMark), 1);
  EXPECT_EQ(hexField(cell(6, 6), kDimMark), 1);
  EXPECT_EQ(hexField(cell(3, 2), kDimMark), 0);
  // Only gun 0's hex gets the attack mark. Gun 1 needs two dice and has to move first, and (1, 6)
  // loses the mark planted in SetUp.
  EXPECT_EQ(hexField(cell(3, 6), kAiAttackTargetMark), 1);
  EXPECT_EQ(hexField(cell(5, 6), kAiAttackTargetMark), 0);
  EXPECT_EQ(hexField(cell(1, 6), kAiAttackTargetMark), 0);

  EXPECT_EQ(unit(0).moveTargetColumn, 0);  // already on its fire hex
  EXPECT_EQ(unit(1).moveTargetColumn, 5);
  EXPECT_EQ(unit(1).moveTargetRow, 4);
  EXPECT_EQ(unit(2).moveTargetColumn, 0);
  EXPECT_EQ(unit(2).moveTargetRow, 0);
  EXPECT_EQ(unit(3).moveTargetColumn, 2);  // only guns lose their move targets

  EXPECT_EQ(getDisplayOption(21), 1);
  EXPECT_TRUE(mapRedrawRequested());
  EXPECT_EQ(fireMatrixState().fireOverlayShown, 1);
  EXPECT_EQ(fireMatrixState().fireOverlayTargetColumn, 3);
  EXPECT_EQ(fireMatrixState().fireOverlayTargetRow, 2);
}

TEST_F(FireMatrixOverlayTest, ASecondClickOnTheShownTargetChangesNothing) {
  selectFireMatrixTarget(3, 2);
  // Undoing one dim mark by hand shows whether the second selection does its work again: if it
  // did, the mark would be back at 1.
  setHexField(cell(1, 6), kDimMark, 0);
  view.requests.clear();

  EXPECT_EQ(selectFireMatrixTarget(3, 2), 1);
  EXPECT_EQ(hexField(cell(1, 6), kDimMark), 0);
  EXPECT_TRUE(view.requests.empty());
}

TEST_F(FireMatrixOverlayTest, AClickWithoutAnEntryOnlyTakesTheHex) {
  EXPECT_EQ(selectFireMatrixTarget(4, 2), 0);
  // The hex is remembered even though nothing is shown for it; the marks and move targets stay as
  // SetUp left them.
  EXPECT_EQ(fireMatrixState().fireOverlayTargetColumn, 4);
  EXPECT_EQ(fireMatrixState().fireOverlayTargetRow, 2);
  EXPECT_EQ(fireMatrixState().fireOverlayShown, 0);
  EXPECT_EQ(aiUnitMarks(3).outOfShownAttack, 0);
  EXPECT_EQ(hexField(cell(1, 6), kAiAttackTargetMark), 1);
  EXPECT_EQ(unit(2).moveTargetColumn, 1);
  EXPECT_EQ(getDisplayOption(21), 0);
}

TEST_F(FireMatrixOverlayTest, ClearingTheTargetLetsTheSameHexBeShownAgain) {
  selectFireMatrixTarget(3, 2);
  clearFireOverlayTarget();
  EXPECT_EQ(fireMatrixState().fireOverlayTargetColumn, -1);
  EXPECT_EQ(fireMatrixState().fireOverlayTargetRow, -1);
  EXPECT_EQ(fireMatrixState().fireOverlayShown, 0);

  // Without the clear before it, this 0 would stay, as the target would pass for already shown.
  unit(1).moveTargetColumn = 0;
  EXPECT_EQ(selectFireMatrixTarget(3, 2), 1);
  EXPECT_EQ(unit(1).moveTargetColumn, 5);
  EXPECT_EQ(fireMatrixState().fireOverlayShown, 1);
}

}  // namespace
}  // namespace fire_matrix_overlay_test
}  // namespace vostrel::test
