/*
 * Tests the operation area page from the button on the Edit Operations page that leads to it,
 * through clicks on the map, to the plan record or plan files that receive the hexes. A command
 * arms a map tool, moving the pointer onto a hex applies it to the working list, and Go Back
 * stores that list in the operation. The marker tests draw one hex on a grey patch and read its
 * colour. Most of what is involved is global state, so the fixture resets the editor states and
 * restores the map, scenario, folder and display switches.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hex_marker.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/area_painter/area_hex_tools.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/editor_page_fixture.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/display_switches.h"
#include "support/files/temp_folder.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

// The same number as kOpAreaPaintSelect, but sent to handleEditOperationsCommand; the constants
// after it are for handleOperationAreaCommand.
constexpr int16_t kOpAreaSelectRegions = 64;
constexpr int16_t kOpAreaPaintSelect = 64;
constexpr int16_t kOpAreaFillArea = 65;
constexpr int16_t kOpAreaRemoveElements = 66;
constexpr int16_t kOpAreaCutNonRegion = 72;
constexpr int16_t kOpAreaSaveOperation = 73;
constexpr int16_t kOpAreaShowAllFlags = 74;
constexpr int16_t kOpAreaGoBack = 75;
constexpr int16_t kOpAreaCopy = 76;
constexpr int16_t kOpAreaFree = 77;
constexpr int16_t kOpAreaPaste = 78;
constexpr int16_t kOpAreaPrimaryHexes = 79;
constexpr int16_t kOpAreaMainLine = 82;
constexpr int16_t kOpAreaHqPark = 84;
constexpr int16_t kOpAreaVitalDefensive = 93;

constexpr int32_t kOpAreaMarkerTestX = 100;
constexpr int32_t kOpAreaMarkerTestY = 100;

class OperationAreaPageTest : public EditorPageTest {
protected:
  // The side blocks are cleared before the operations page opens and fills them, and that page is
  // closed again so the test can open its own.
  void SetUp() override {
    EditorPageTest::SetUp();
    resetAiOperationsState();
    resetEditOperationsState();
    resetOperationAreaState();
    resetAreaPainterState();
    mapToolChoice() = MapToolChoice{};
    clearAiSideBlocks();
    savedMap_ = gameDatabase().hexMap;
    savedScenario_ = activeScenario();
    // The plans of both sides made for the scenario's formations.
    openAiOperationsPage(kAiOperationsScreen);
    closeScreen();
    const ScenarioRect rect = playRect(activeScenario());
    first_ = {0, static_cast<uint8_t>(rect.firstColumn + 2), static_cast<uint8_t>(rect.firstRow + 2)};
    second_ = {0, static_cast<uint8_t>(rect.firstColumn + 3), static_cast<uint8_t>(rect.firstRow + 4)};
    // Painting needs terrain and a controlling side, so both hexes get them whatever the
    // scenario's map holds there.
    for (const AiAreaHex& hex : {first_, second_}) setControl(hex, kControlSide1);
  }
  // Some tests end with the page still open, so it is closed before the state it works on is
  // reset.
  void TearDown() override {
    closeScreen();
    gameDatabase().hexMap = savedMap_;
    activeScenario() = savedScenario_;
    // The save test points this at a temporary folder that is gone by now.
    folders().scenarioFolder = battleFolder().string();
    setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
    setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, 0);
    mapToolChoice() = MapToolChoice{};
    resetOperationAreaState();
    resetAreaPainterState();
    resetEditOperationsState();
    resetAiOperationsState();
    clearAiSideBlocks();
    EditorPageTest::TearDown();
  }

  static void setControl(const AiAreaHex& hex, uint16_t side) {
    HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    ASSERT_NE(cell, nullptr);
    setHexField(*cell, kTerrain, 1);
    setHexField(*cell, kControl, side);
  }

  // The Edit Operations page on side 1's first base, its operation holding
  // `hexes`, and "Select Regions" pressed.
  void openFromEditOperations(const std::vector<AiAreaHex>& hexes) {
    // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, because an assertion failing in here
    // would otherwise end the helper and not the test.
    setEditOperationsTarget(0, 1);
    openEditOperationsPage(kEditOperationsScreen);
    ASSERT_NE(findScreenControl(70), nullptr) << "the Edit Operations page did not open";
    // The hexes go into the edit copy, which is what the area page edits. The index of the
    // operation is kept so that the plan can be checked later.
    editOperationsState().editCopy.areaHexes = hexes;
    edited_ = editOperationsState().current;
    // The button closes the screen and only requests screen 35; the test then opens the area page
    // itself.
    ASSERT_EQ(handleEditOperationsCommand(kOpAreaSelectRegions, 0), kAnswerScreenClosed);
    ASSERT_EQ(screen_.requestedScreens.back(), 35);
    closeScreen();
    openOperationAreaPage(kOperationAreaScreen);
    ASSERT_NE(findScreenControl(kOpAreaVitalDefensive), nullptr) << "the page did not open";
    drawOperationAreaPage();
  }

  // A press of the button over the hex, the pointer coming from off the map.
  static void clickHex(const AiAreaHex& hex) {
    // Going to (0, 0) first makes each click a move onto the hex, even when a test clicks the same
    // hex several times in a row.
    setPointerHex(0, 0);
    setPointerHex(hex.column, hex.row);
  }

  // Reads the plan's own record and not the edit copy, so it shows what was really stored. Side 1
  // matches the target set on opening.
  static const AiOperationRecord& editedOperation(int16_t index) {
    return gameGlobals().aiSideBlocks.at(1).operations.at(static_cast<size_t>(index));
  }

  // The middle of the hex marked at (100, 100) over grey, in red, green, blue.
  static std::array<int, 3> markedGrey(const AiAreaHex& hex) {
    // Fills the patch with grey 128, draws the marker at its corner and reads offset (19, 12). The
    // fresh grey keeps an earlier mark from showing through.
    GraphicsSystem* graphics = readyGraphicsSystem();
    const DisplayLock lock(graphics);
    const bool rgb555 = graphics->qvgsIsRgb555();
    graphics->qvgsFillRect(kScreenWorkPicture, packColour(rgb555, 128, 128, 128), kOpAreaMarkerTestX,
                           kOpAreaMarkerTestY, 40, 34, 0);
    drawOperationAreaHexMarker(hex.column, hex.row, kScreenWorkPicture, kOpAreaMarkerTestX, kOpAreaMarkerTestY);
    return pixelAt(*graphics, kOpAreaMarkerTestX + 19, kOpAreaMarkerTestY + 12);
  }

  static std::array<int, 3> pixelAt(GraphicsSystem& graphics, int32_t x, int32_t y) {
    int32_t pitch = 0;
    const uint16_t* pixels = graphics.qvgsLockPicture(kScreenWorkPicture, &pitch);
    const uint16_t pixel = pixels[y * (pitch / 2) + x];
    graphics.qvgsUnlockPicture(kScreenWorkPicture);
    // Scales the channels to a common range: five bits times 8, or six bits of green times 4. Grey
    // 128 packs to 16, 32 and 16 in the second layout and comes back as 128 in all channels.
    if (graphics.qvgsIsRgb555()) return {(pixel >> 10 & 31) * 8, (pixel >> 5 & 31) * 8, (pixel & 31) * 8};
    return {(pixel >> 11 & 31) * 8, (pixel >> 5 & 63) * 4, (pixel & 31) * 8};
  }

  HexMap savedMap_;
  ScenarioInfo savedScenario_;
  AiAreaHex first_;
  AiAreaHex second_;
  int16_t edited_ = -1;
};

// Follows two hexes through one session: second_ is painted and then classed as primary, while
// first_, listed from the start, gets the vital flag and with it the key flag.
TEST_F(OperationAreaPageTest, HexesPaintedAndClassedGoBackIntoTheOperationOfThePlan) {
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({first_}));
  EXPECT_TRUE(isOperationAreaPageCurrent());
  EXPECT_EQ(editorDisplayWords().operationAreaMarker, 1);
  // The page turns the value overlay on with its own kind, which is how its marks get onto the
  // map; leaving must turn the overlay off again.
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 1);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY_KIND), 11);
  EXPECT_EQ(operationAreaState().hexes, std::vector<AiAreaHex>{first_});

  clickHex(second_);
  EXPECT_EQ(operationAreaState().hexes.size(), 1u) << "no key is chosen";
  handleOperationAreaCommand(kOpAreaPaintSelect, 0);
  EXPECT_EQ(mapToolChoice().armedTool, 33);
  clickHex(second_);
  EXPECT_EQ(handleOperationAreaCommand(kOpAreaPrimaryHexes, 0), kAnswerHandled);
  EXPECT_EQ(mapToolChoice().armedTool, 35);
  clickHex(second_);
  handleOperationAreaCommand(kOpAreaVitalDefensive, 0);
  clickHex(first_);
  // Pressing the button of the armed key releases it, so a test that needs a key armed must not
  // press its button twice.
  handleOperationAreaCommand(kOpAreaVitalDefensive, 0);
  EXPECT_EQ(mapToolChoice().armedTool, 0) << "the same key twice leaves none chosen";

  EXPECT_EQ(handleOperationAreaCommand(kOpAreaGoBack, 0), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens.back(), 27);
  EXPECT_EQ(editorDisplayWords().operationAreaMarker, 0);
  EXPECT_EQ(getDisplayOption(SWITCH_VALUE_OVERLAY), 0);
  const AiAreaHex vital{static_cast<AiAreaHexFlags>(kVitalDefensiveHex | kKeyDefensiveHex), first_.column, first_.row};
  const AiAreaHex primary{kHexClassPrimary, second_.column, second_.row};
  // Painted hexes are appended, so first_ stays ahead. Finding them in the plan shows that Go Back
  // stores the list there and not just in the edit copy.
  EXPECT_EQ(editedOperation(edited_).areaHexes, (std::vector<AiAreaHex>{vital, primary}));
}

TEST_F(OperationAreaPageTest, ButtonsFollowTheListTheClipboardTheRegionAndThePlanName) {
  // This plan name keeps Save disabled; the save test below uses a real name and finds the button
  // enabled.
  aiOperationsState().planName = "No File Name";
  // An empty list leaves nothing to copy, free or cut, and nothing has been copied yet for Paste.
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({}));
  pollControlStates();
  for (const int16_t id : {kOpAreaCopy, kOpAreaPaste, kOpAreaCutNonRegion, kOpAreaFree, kOpAreaSaveOperation}) {
    EXPECT_EQ(drawnState(id), kControlStateDisabled) << id;
  }
  for (const int16_t id : {kOpAreaPaintSelect, kOpAreaFillArea, kOpAreaShowAllFlags, kOpAreaGoBack, kOpAreaPrimaryHexes,
                           kOpAreaVitalDefensive}) {
    EXPECT_EQ(drawnState(id), kControlStateNormal) << id;
  }
  handleOperationAreaCommand(kOpAreaPaintSelect, 0);
  clickHex(first_);
  handleOperationAreaCommand(kOpAreaCopy, 0);
  pollControlStates();
  EXPECT_EQ(drawnState(kOpAreaCopy), kControlStateNormal);
  EXPECT_EQ(drawnState(kOpAreaPaste), kControlStateNormal);

  // A variant without any active area of the formation: every listed hex
  // lies outside, and the cut takes them all.
  handleOperationAreaCommand(kOpAreaGoBack, 0);
  editOperationsState().editCopy.withVariant = 3;
  editOperationsState().editCopy.spare5 = 0;
  // Registers the source directly, with the variant and region just put into the copy, in place of
  // going through Select Regions. Go Back has already stored the painted hex in areaHexes, so the
  // opening finds one hex to cut.
  setOperationAreaSource(&editOperationsState().editCopy.areaHexes, 0, 3, 0);
  openOperationAreaPage(kOperationAreaScreen);
  pollControlStates();
  EXPECT_EQ(drawnState(kOpAreaCutNonRegion), kControlStateNormal);
  handleOperationAreaCommand(kOpAreaCutNonRegion, 0);
  EXPECT_TRUE(operationAreaState().hexes.empty());
  handleOperationAreaCommand(kOpAreaPaste, 0);
  // Paste brings the hex back although the variant leaves it outside the allowed hexes.
  EXPECT_EQ(operationAreaState().hexes.size(), 1u) << "the clipboard outlives the opening";

  // The marks live in a word of the map the scenario's save writes: none may
  // stay once the page is left.
  handleOperationAreaCommand(kOpAreaGoBack, 0);
  const ScenarioRect rect = playRect(activeScenario());
  // The end column and end row are exclusive, so the loops cover exactly the scenario's play area.
  int marked = 0;
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      marked += hexField(*hexAt(gameDatabase().hexMap, column, row), kAiOperationAreaMark) != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(marked, 0);
}

TEST_F(OperationAreaPageTest, SaveOpernWritesThePaintedHexesIntoThePlanFiles) {
  // Saving writes plan files into the scenario folder, so the test works on a copy and leaves the
  // battle folder as it was.
  const TempFolder copy;
  fs::copy(battleFolder(), copy.path(), fs::copy_options::recursive);
  folders().scenarioFolder = copy.path().string();
  activeScenario().aiFileName = "Spring";
  aiOperationsState().planName = "Spring";
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({}));
  pollControlStates();
  EXPECT_EQ(drawnState(kOpAreaSaveOperation), kControlStateNormal);
  handleOperationAreaCommand(kOpAreaPaintSelect, 0);
  clickHex(first_);
  handleOperationAreaCommand(kOpAreaHqPark, 0);
  clickHex(first_);
  EXPECT_EQ(handleOperationAreaCommand(kOpAreaSaveOperation, 0), kAnswerHandled);
  ASSERT_TRUE(fs::exists(copy.path() / "Spring_Axis.ai"));
  // Empties the plans in memory, so the hexes compared below can have come only from the files.
  clearAiSideBlocks();
  ASSERT_EQ(loadAiFiles("Spring"), 3) << "both sides read";
  EXPECT_EQ(editedOperation(edited_).areaHexes, (std::vector<AiAreaHex>{{kHqPark, first_.column, first_.row}}));
}

// The marker tints by the chosen key: a class key shows each listed hex's
// class, a flag key the hexes with that flag; listed hexes otherwise cyan,
// others darker, hexes held by no side red. Once the page is left the area
// hex painter's marks come back.
TEST_F(OperationAreaPageTest, TheMapMarksListedHexesByTheChosenClassOrFlag) {
  // Neither this hex nor the next is in the operation's list. They show the darkened mark and the
  // red one.
  const AiAreaHex third{0, static_cast<uint8_t>(first_.column + 4), first_.row};
  const AiAreaHex unheld{0, static_cast<uint8_t>(first_.column + 6), first_.row};
  setControl(third, kControlSide2);
  setControl(unheld, kControlNone);
  // Has both a class and a flag, so the same hex must change colour with the chosen key: green for
  // the primary class, red and blue for the main line.
  const AiAreaHex primaryOnLine{static_cast<AiAreaHexFlags>(kHexClassPrimary | kMainLineOfResistance), first_.column,
                                first_.row};
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({primaryOnLine, second_}));
  struct Case {
    int16_t keyButton;  // 0: none
    AiAreaHex hex;
    std::array<bool, 3> bright;  // red, green, blue above half
  };
  // second_ has neither class nor flag and stays cyan under both keys. The unlisted third has no
  // channel above the threshold, as the marker darkens the grey.
  const std::array<Case, 7> cases = {{
      {0, first_, {false, true, true}},
      {kOpAreaPrimaryHexes, first_, {false, true, false}},
      {kOpAreaPrimaryHexes, second_, {false, true, true}},
      {kOpAreaMainLine, first_, {true, false, true}},
      {kOpAreaMainLine, second_, {false, true, true}},
      {kOpAreaMainLine, third, {false, false, false}},
      {kOpAreaMainLine, unheld, {true, false, false}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keyButton) + " at " + std::to_string(c.hex.column));
    // Several cases in a row use the same button, and a second press would release the key, so
    // none may be armed beforehand.
    mapToolChoice().armedTool = 0;
    if (c.keyButton != 0) handleOperationAreaCommand(c.keyButton, 0);
    const std::array<int, 3> colour = markedGrey(c.hex);
    // The threshold lies above the grey's 128, so a channel counts as bright only if the marker
    // raised it.
    for (size_t channel = 0; channel < 3; ++channel) EXPECT_EQ(colour[channel] > 160, c.bright[channel]) << channel;
  }
  handleOperationAreaCommand(kOpAreaGoBack, 0);
  closeScreen();
  // With the page left, the same marker call must use the painter's list: third, dark before, now
  // shows green and blue.
  replacePaintedHexes({{third.column, third.row}});
  const std::array<int, 3> painted = markedGrey(third);
  EXPECT_GT(painted[1], 160);
  EXPECT_GT(painted[2], 160);
}

TEST_F(OperationAreaPageTest, ShowAllFlagsAddsEachFlagsMarkToTheListedHex) {
  const AiAreaHex parked{static_cast<AiAreaHexFlags>(kHqPark), first_.column, first_.row};
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({parked}));
  // Taken from the middle of the hex. It can be compared with the point (13, 4) because the tint
  // is the same at both, as the last expectation confirms.
  const std::array<int, 3> plain = markedGrey(first_);
  handleOperationAreaCommand(kOpAreaShowAllFlags, 0);
  GraphicsSystem* graphics = readyGraphicsSystem();
  markedGrey(first_);
  std::array<int, 3> mark{};
  {
    // Locked in a block of its own, so the lock is released before the next command and the next
    // drawing.
    const DisplayLock lock(graphics);
    mark = pixelAt(*graphics, kOpAreaMarkerTestX + 8 + 5, kOpAreaMarkerTestY + 4);
  }
  EXPECT_NE(mark, plain) << "the HQ park's mark at (x + 8, y)";
  handleOperationAreaCommand(kOpAreaShowAllFlags, 0);
  markedGrey(first_);
  const DisplayLock lock(graphics);
  EXPECT_EQ(pixelAt(*graphics, kOpAreaMarkerTestX + 8 + 5, kOpAreaMarkerTestY + 4), plain);
}

TEST_F(OperationAreaPageTest, RemoveModeTakesTheHexOutWithPaintAndOnlyItsClassWithAClassKey) {
  const AiAreaHex primary{kHexClassPrimary, first_.column, first_.row};
  ASSERT_NO_FATAL_FAILURE(openFromEditOperations({primary, second_}));
  // Remove mode stays on while the keys change, so it covers both clicks: the primary key strips
  // the class of first_ and leaves it listed, and paint takes second_ out.
  handleOperationAreaCommand(kOpAreaRemoveElements, 0);
  handleOperationAreaCommand(kOpAreaPrimaryHexes, 0);
  clickHex(first_);
  handleOperationAreaCommand(kOpAreaPaintSelect, 0);
  clickHex(second_);
  EXPECT_EQ(operationAreaState().hexes, (std::vector<AiAreaHex>{{0, first_.column, first_.row}}));
}

}  // namespace
}  // namespace vostrel::test
