/*
 * Checks how the battle panel opens, draws its background and decides the state of its buttons.
 * The tests change the battle record, country, terrain or stack, then either ask
 * battleControlState directly or run a refresh or poll and read the controls and pixels. In the
 * states, 0 is shown and usable, 1 is disabled and 2 is hidden. A refresh writes a control's
 * requested state, while a poll recomputes states and draws them, so the order of the two matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle_setup_fixture.h"
#include "game/battle/battle_panel_controls.h"
#include "game/counters/counter_sheets.h"
#include "game/panels/panel_refresh_state.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/marks/map_mark_flags.h"
#include "rules/map/selection/selected_stack.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {
namespace {

TEST_F(BattleSetupTest, OpensOverTheMainScreenWithItsButtonsHiddenUntilTheColumnShowsUnits) {
  // Both values are set to what the opening must undo, so that the zeros checked below are its
  // work.
  mapMarkFlags().hexMarkersHidden = 1;
  battleSetupState().resolvedShown = 1;
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  EXPECT_FALSE(isMainScreenCurrent());
  EXPECT_EQ(screenState().buttonPicture, 13);
  EXPECT_EQ(mapMarkFlags().hexMarkersHidden, 0);
  EXPECT_EQ(battleSetupState().resolvedShown, 0);
  EXPECT_EQ(battleSetupState().slotStates, (std::array<int16_t, 4>{2, 2, 2, 2}));
  struct OpeningState {
    int16_t id;
    int16_t requested;
    uint16_t flags;  // of kControlKeepArea and kControlHiddenAtStart
  };
  // Controls 275 and 277 share one place, so exactly one of them is hidden at the start. Control
  // 278 is hidden with its area kept, which lets the panel background show through.
  const std::vector<OpeningState> states = {
      {244, 2, 0}, {247, 2, 0}, {278, 2, kControlKeepArea}, {275, 2, kControlHiddenAtStart},
      {277, 0, 0}, {276, 0, 0}, {273, 0, 0},                  {274, 0, 0},
  };
  for (const OpeningState& state : states) {
    SCOPED_TRACE(state.id);
    EXPECT_EQ(control(state.id).requestedState, state.requested);
    // Equal requested and drawn states show that the opening has already drawn the controls and
    // left no change pending.
    EXPECT_EQ(control(state.id).drawnState, state.requested);
    EXPECT_EQ(control(state.id).flags & (kControlKeepArea | kControlHiddenAtStart), state.flags);
    EXPECT_EQ(control(state.id).flags & (kControlHover | kControlArmed), 0);
  }
}

// The panel background comes from the battle parts once per opening, and the
// hidden special-attack button leaves it showing.
TEST_F(BattleSetupTest, TheBackgroundIsLaidOnceAndShowsWhereTheSpecialAttackButtonIsHidden) {
  GraphicsSystem& graphics = view_.graphics();
  // The picture has to be loaded before it is painted, or the opening would not find the test
  // colour in it.
  ASSERT_TRUE(graphics.qvgsEnsurePicture(kBattlePartsPicture));
  ASSERT_TRUE(graphics.qvgsFillRectRgb(kBattlePartsPicture, 1, 477, 592, 142, 0x40, 0xA0, 0x40));
  // Without a special attack the country's button gets state 2, which is what the pixel inside
  // button 278 relies on.
  gameDatabase().countries[1].specialAttackActive = 0;
  setBits(battle().sidesWord, kAttackerCountry, 1);
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  // The packed value depends on the display's pixel format, so it is computed, not written out.
  const uint16_t background = packColour(graphics.qvgsIsRgb555(), 0x40, 0xA0, 0x40);
  // The strip's corners at (1, 626) and (592, 767), and inside button 278.
  EXPECT_EQ(pixelAt(12, 1, 555 + 71), background);
  EXPECT_EQ(pixelAt(12, 1 + 591, 555 + 71 + 141), background);
  EXPECT_EQ(pixelAt(12, 441 + 13, 670 + 13), background);
  EXPECT_EQ(battleSetupState().backgroundDue, 0);

  // A poll redraws the hidden button. Its area must keep the background and not be cleared to the
  // colour key.
  pollControlStates();
  EXPECT_EQ(control(278).drawnState, 2);
  EXPECT_EQ(pixelAt(12, 441 + 13, 670 + 13), background);

  // Drawn again without a new opening, the screen keeps what lies there now.
  ASSERT_TRUE(graphics.qvgsFillRectRgb(12, 10, 700, 4, 4, 0x20, 0x30, 0xC0));
  drawBattleScreen();
  // The pixel lies inside the blue patch just painted at (10, 700). Were the background laid
  // again, it would cover the patch and the colours would match.
  EXPECT_NE(pixelAt(12, 11, 701), background);
}

TEST_F(BattleSetupTest, TheSpecialAttackButtonFollowsTheCountryTheTurnTheTerrainAndTheCombat) {
  struct SpecialCase {
    const char* name;
    uint8_t hasSpecial;
    uint8_t left;
    uint8_t terrainForbids;
    bool resolved;
    int16_t state;
  };
  // Having no special attack outranks every other reason: the last row is also resolved and still
  // gives 2, not 1.
  const std::vector<SpecialCase> cases = {
      {"no special attack", 0, 5, 0, false, 2},     {"none left this turn", 1, 0, 0, false, 1},
      {"the terrain forbids it", 1, 5, 1, false, 1}, {"after the combat", 1, 2, 0, true, 1},
      {"available", 1, 2, 0, false, 0},              {"no special attack, after the combat", 0, 2, 0, true, 2},
  };
  const HexCell& target = *hexAt(gameDatabase().hexMap, targetColumn_, targetRow_);
  // This is the record shared by every hex of the target's terrain type, so the flag is set for
  // the type and not for the one hex.
  TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(target, kTerrain)];
  gameState().turn = 3;
  setBits(battle().sidesWord, kAttackerCountry, 2);
  CountryRecord& country = gameDatabase().countries[2];
  for (const SpecialCase& test : cases) {
    SCOPED_TRACE(test.name);
    country.specialAttackActive = test.hasSpecial;
    // The first index is the turn, set to 3 above, and column 11 holds the attacks left in that
    // turn.
    country.turnTable[3][11] = test.left;
    terrain.noSpecialAttacks = test.terrainForbids;
    setBits(battle().stateFlags, kResolved, test.resolved ? 1 : 0);
    EXPECT_EQ(battleControlState(278), test.state);
  }
  // An attacking country the data set does not have has no special attack.
  country.specialAttackActive = 1;
  setBits(battle().sidesWord, kAttackerCountry, 15);
  EXPECT_EQ(battleControlState(278), 2);
}

TEST_F(BattleSetupTest, TheCombatButtonsFollowTheOddsTheCommittedAttackersAndTheResolution) {
  struct CombatCase {
    const char* name;
    bool resolved;
    bool noOdds;
    bool committed;
    int16_t conduct;  // 277
    int16_t commitAll;  // 276
    int16_t done;  // 275
  };
  // A committed attacker enables 277 only if the odds have a column: the third row has one
  // committed and still gives 1. The resolution swaps the two buttons that share a place, hiding
  // 277 and showing 275, and disables 276.
  const std::vector<CombatCase> cases = {
      {"nothing committed", false, false, false, 1, 0, 2},
      {"an attacker committed", false, false, true, 0, 0, 2},
      {"no odds column", false, true, true, 1, 0, 2},
      {"resolved", true, false, true, 2, 1, 0},
  };
  for (const CombatCase& test : cases) {
    SCOPED_TRACE(test.name);
    // The attacker is put far down the list, so a search that looked at the first entries alone
    // would miss it.
    enterAttacker(23, 0, 1, test.committed);
    setBits(battle().oddsWord, kNoAttack, test.noOdds ? 1 : 0);
    setBits(battle().stateFlags, kResolved, test.resolved ? 1 : 0);
    EXPECT_EQ(battleControlState(277), test.conduct);
    EXPECT_EQ(battleControlState(276), test.commitAll);
    EXPECT_EQ(battleControlState(275), test.done);
  }
  // These are asked with the last row's resolved battle still in place.
  EXPECT_EQ(battleControlState(226), 1);
  EXPECT_EQ(battleControlState(3), 0);
  EXPECT_EQ(battleControlState(280), 0);
}

TEST_F(BattleSetupTest, TheResolutionShowsTheReturnButtonHighlightedOnce) {
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  pollControlStates();
  EXPECT_EQ(control(277).drawnState, 1);
  // Before the resolution the return button is hidden and 277 stands disabled, since nobody is
  // committed.
  EXPECT_EQ(control(275).drawnState, 2);

  setBits(battle().stateFlags, kResolved, 1);
  pollControlStates();
  EXPECT_EQ(control(277).drawnState, 2);
  EXPECT_EQ(control(275).drawnState, 0);
  EXPECT_NE(control(275).flags & kControlHover, 0);
  // This flag records that the highlight has been given. It is what keeps later polls from setting
  // it again.
  EXPECT_EQ(battleSetupState().resolvedShown, 1);

  ControlRecord& done = *findScreenControl(275);
  // The highlight is removed by hand, as if the pointer had left. Asking for the state again must
  // not bring it back while resolvedShown is set.
  done.flags = static_cast<uint16_t>(done.flags & ~kControlHover);
  battleControlState(275);
  EXPECT_EQ(done.flags & kControlHover, 0);
}

TEST_F(BattleSetupTest, OnlyTheFirstStatePollSinceTheStartRepaintsTheWholeScreen) {
  GraphicsSystem& graphics = view_.graphics();
  const auto wholeScreenDirty = [&graphics] {
    // The presentation state is read under the display lock.
    const DisplayLock lock(&graphics);
    return graphics.getPresentationState().dirty.fullRepaint != 0;
  };
  battleSetupState().firstPoll = 1;
  for (const bool expected : {true, false, false}) {
    // The flip clears what is dirty, so a full repaint seen afterwards was asked for by the state
    // call in this round. The first round uses up firstPoll, and the two that follow must ask for
    // nothing.
    graphics.qvgsFlip(false, false, true);
    battleControlState(3);
    EXPECT_EQ(wholeScreenDirty(), expected);
  }
  EXPECT_EQ(battleSetupState().firstPoll, 0);
}

TEST_F(BattleSetupTest, TheCommitAllButtonIsDisabledWithNothingToCommitUntilTheNextPoll) {
  struct CommitCase {
    const char* name;
    bool eligible;
    bool committed;
    int16_t state;
  };
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  // The button is usable only if some attacker is eligible and not yet committed. The third row
  // has an uncommitted attacker that is not eligible, which does not count.
  for (const CommitCase& test : {CommitCase{"an eligible attacker held back", true, false, 0},
                                 CommitCase{"every eligible attacker committed", true, true, 1},
                                 CommitCase{"only an attacker that may not join", false, false, 1}}) {
    SCOPED_TRACE(test.name);
    enterAttacker(0, 0, 2, test.committed, test.eligible);
    refreshBattleCommitButton();
    EXPECT_EQ(control(276).requestedState, test.state);
    EXPECT_NE(control(276).flags & kControlRedraw, 0);
    // The poll answers 0 for an unresolved battle whatever the attackers are, so the disabled
    // state set by the refresh lasts only until here.
    pollControlStates();
    EXPECT_EQ(control(276).drawnState, 0) << "the poll enables it while the battle is open";
  }
}

TEST_F(BattleSetupTest, TheSpecialAttackButtonsFaceFollowsTheChoice) {
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  // The chosen face is tried first, so the second round also proves that the button returns to its
  // plain face.
  for (const auto& [chosen, cell] : {std::pair{1, 390}, std::pair{0, 362}}) {
    setBits(battle().stateFlags, kSpecialAttack, static_cast<uint16_t>(chosen));
    refreshBattleModeButton();
    EXPECT_EQ(control(278).cellX, cell);
    EXPECT_EQ(control(278).cellY, 1);
  }
}

// The stack column's slot buttons: only a combat unit among the attackers
// may be committed or withdrawn by hand.
TEST_F(BattleSetupTest, ASlotButtonShowsOnlyForACombatAttacker) {
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  auto& units = gameDatabase().units;
  ASSERT_GE(units.size(), 6u);
  struct SlotCase {
    const char* name;
    int16_t unit;
    uint8_t type;
    bool attacker;
    bool committed;
    int16_t state;
    int16_t cell;
  };
  // Cell 502 is the face of a committed unit and 531 that of any other, hidden slots included.
  // Type 5 counts as a combat unit and type 3 does not, so the artillery attacker gets no button
  // although it is in the battle.
  const std::vector<SlotCase> slots = {
      {"a committed combat unit", 0, 5, true, true, 0, 502},
      {"a withdrawn combat unit", 1, 5, true, false, 0, 531},
      {"an artillery attacker", 2, 3, true, false, 2, 531},
      {"a combat unit that is no attacker", 3, 5, false, false, 2, 531},
  };
  StackMoveRecord shown;
  size_t entry = 0;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const SlotCase& test = slots[slot];
    units[static_cast<size_t>(test.unit)].unitType = test.type;
    shown.units[slot] = test.unit;
    // The entry number advances only for attackers, so the battle record has no gap where the
    // stack holds a unit that does not attack.
    if (test.attacker) enterAttacker(entry++, test.unit, 0, test.committed);
  }
  setPanelStackMove(&shown);
  // The column under the buttons, painted so that a cleared button shows.
  GraphicsSystem& graphics = view_.graphics();
  ASSERT_TRUE(graphics.qvgsFillRectRgb(12, 821, 184 + 320, 203, 40, 0x20, 0x30, 0xC0));
  // Sampled from the freshly painted strip before the refresh, as the colour that untouched pixels
  // must keep.
  const uint16_t painted = pixelAt(12, 821, 184 + 320);

  refreshBattleSlotButtons();
  const uint16_t key = uiColours().colourKey.packed;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const SlotCase& test = slots[slot];
    SCOPED_TRACE(test.name);
    const auto id = static_cast<int16_t>(244 + slot);
    EXPECT_EQ(battleSetupState().slotStates[slot], test.state);
    EXPECT_EQ(control(id).requestedState, test.state);
    EXPECT_EQ(control(id).cellX, test.cell);
    // Buttons stand 24 apart, and the checks after the loop allow a cleared box up to 28 wide, so
    // neighbouring boxes may overlap by 4. Samples at left + 4 and left + 23 avoid that overlap:
    // for slot 2, left is 821 + 17 + 48 = 886, and the samples are at x 890 and 909, short of slot
    // 3 at 910.
    const int32_t left = 821 + 17 + 24 * static_cast<int32_t>(slot);
    const uint16_t cleared = test.state == 2 ? key : painted;
    EXPECT_EQ(pixelAt(12, left + 4, 184 + 325), cleared);
    EXPECT_EQ(pixelAt(12, left + 23, 184 + 325 + 25), cleared);
  }
  // Below the last button's cleared box the column keeps its paint.
  EXPECT_EQ(pixelAt(12, 821 + 17 + 24 * 3 + 28, 184 + 325), painted);
  EXPECT_EQ(pixelAt(12, 821 + 17, 184 + 325 + 26), painted);
  EXPECT_EQ(control(273).requestedState, 0);

  // After the combat a shown button stays but takes no clicks.
  setBits(battle().stateFlags, kResolved, 1);
  EXPECT_EQ(battleControlState(244), 1);
  // A hidden button stays hidden after the combat; only a shown one changes to disabled.
  EXPECT_EQ(battleControlState(246), 2);
}

TEST_F(BattleSetupTest, AnEmptySlotHidesNothingItself) {
  openBattlePanel();
  ASSERT_TRUE(isBattleScreenCurrent());
  // Control 245 belongs to slot 1. It is shown by hand, so that a refresh that hid it would be
  // noticed.
  setControlState(245, 0, 0, 0, 1);
  setPanelStackMove(nullptr);
  refreshBattleSlotButtons();
  EXPECT_EQ(battleSetupState().slotStates[1], 2);
  EXPECT_EQ(control(245).drawnState, 0) << "the control is left as it was";
  // The hiding is left to the poll: the state function already answers 2 from the slot state,
  // while the refresh leaves the control of an empty slot untouched.
  EXPECT_EQ(battleControlState(245), 2);
}

}  // namespace
}  // namespace vostrel::test
