/*
 * Checks the tool palette from button press to armed tool. A palette button (67, 70, 71 or 72)
 * shows its sixteen entries, hides them when pressed again, or switches straight from another
 * palette; pressing an entry then sets the shared tool choice: armed tool, selected entry and
 * lane. The display words follow that choice, so the cases also read which map overlays are on.
 * Cases that loop over palettes reset the page state each time, because the buttons toggle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_editing/palette_captions.h"
#include "map_editing_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_dispatch.h"

namespace vostrel::test {

namespace {

constexpr int16_t kPaletteCommandHandled = 2;
// States as the page answers them. Disabled covers both an entry without a tool and the entry that
// is currently armed.
constexpr int16_t kEntryShown = 0;
constexpr int16_t kEntryDisabled = 1;
constexpr int16_t kEntryHidden = 2;

using ToolPaletteTest = MapEditingPageTest;

TEST_F(ToolPaletteTest, OpensWithNoPaletteAndItsEntriesHidden) {
  for (int16_t entry = 0; entry < 16; ++entry) EXPECT_EQ(entryState(entry), kEntryHidden) << "entry " << entry;
  EXPECT_EQ(state(64), -1);
}

TEST_F(ToolPaletteTest, TerrainTilesTwiceShowsThePaletteThenHidesIt) {
  EXPECT_EQ(press(70), kPaletteCommandHandled);
  EXPECT_EQ(mapEditingState().paletteShown, 1);
  EXPECT_EQ(mapEditingState().paletteMode, 0);
  EXPECT_EQ(entryState(0), kEntryShown);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0x80) << "the shown terrain palette forces the terrain shading";
  // entryState asks the page directly, while drawnState is read from the control's record, which
  // follows only when the framework polls.
  pollControlStates();
  EXPECT_EQ(findScreenControl(79)->drawnState, kEntryShown) << "the framework draws the entries";

  press(70);
  EXPECT_EQ(mapEditingState().paletteShown, 0);
  EXPECT_EQ(entryState(0), kEntryHidden);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0);
  pollControlStates();
  EXPECT_EQ(findScreenControl(79)->drawnState, kEntryHidden);
}

TEST_F(ToolPaletteTest, MapLanesWhileTheTerrainPaletteIsShownShowsTheLanesAtOnce) {
  press(70);
  // Only a second press of the same button hides the palette; a different button keeps it shown
  // and changes the mode.
  press(72);
  EXPECT_EQ(mapEditingState().paletteShown, 1);
  EXPECT_EQ(mapEditingState().paletteMode, 2);
  EXPECT_NE(editorDisplayWords().flagOverlay, 0) << "the lanes palette shows the lane overlay";
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0);
  EXPECT_EQ(entryState(0), kEntryShown);
}

TEST_F(ToolPaletteTest, ChoosingAPaletteDisarmsTheToolAndClearsTheSelectedEntry) {
  // Arms tool 5 first, so that the 0 and -1 expected below prove a change.
  press(67);
  pressEntry(0);
  ASSERT_EQ(armedTool(), 5);
  press(71);
  EXPECT_EQ(armedTool(), 0);
  EXPECT_EQ(mapToolChoice().selectedEntry, -1);
}

TEST_F(ToolPaletteTest, EntriesWithoutAToolCannotBePressed) {
  struct Case {
    int16_t paletteButton;
    int16_t entry;
  };
  // The lanes palette's "Not Used", the features palette's two empty
  // entries, the roads palette past its eight.
  for (const Case& entry : std::vector<Case>{{72, 15}, {71, 2}, {71, 3}, {67, 8}, {67, 15}}) {
    SCOPED_TRACE(testing::Message() << "palette " << entry.paletteButton << ", entry " << entry.entry);
    // Without this reset the second case for button 71 would press the button of a palette still
    // shown and hide it.
    resetMapEditingState();
    press(entry.paletteButton);
    ASSERT_EQ(mapEditingState().paletteShown, 1);
    EXPECT_EQ(entryState(entry.entry), kEntryDisabled);
    // The press is still answered as handled, although it changes neither the armed tool nor the
    // selected entry.
    EXPECT_EQ(pressEntry(entry.entry), kPaletteCommandHandled);
    EXPECT_EQ(armedTool(), 0);
    EXPECT_EQ(mapToolChoice().selectedEntry, -1);
  }
}

TEST_F(ToolPaletteTest, ANoGoToolHighlightsEntryZeroAndShowsLaneOne) {
  struct Case {
    int16_t entry;
    int16_t tool;
  };
  for (const Case& noGo : std::vector<Case>{{12, 30}, {13, 29}, {14, 31}}) {
    SCOPED_TRACE(testing::Message() << "entry " << noGo.entry);
    resetMapEditingState();
    press(72);
    // Entry 4 belongs to lane 4 / 2 + 1 = 3, so the lane 1 expected after the no-go press is a
    // real change.
    pressEntry(4);  // "Place" lane 3
    ASSERT_EQ(mapToolChoice().laneLayer, 3);
    pressEntry(noGo.entry);
    EXPECT_EQ(armedTool(), noGo.tool);
    // The selected entry differs from the pressed one: entry 0 turns disabled, and the no-go entry
    // itself stays pressable.
    EXPECT_EQ(mapToolChoice().selectedEntry, 0);
    EXPECT_EQ(mapToolChoice().laneLayer, 1);
    EXPECT_NE(editorDisplayWords().flagOverlay, 0);
    EXPECT_EQ(entryState(0), kEntryDisabled) << "the armed entry";
    EXPECT_EQ(entryState(noGo.entry), kEntryShown);
    EXPECT_EQ(entryState(4), kEntryShown) << "the entry armed before is offered again";
  }
}

// Whether entry k's caption, right-aligned 4 pixels left of its button at
// (983, 208 + 35 k), shows a pixel of the colour.
bool entryCaptionHas(const GraphicsSystem& graphics, int16_t entry, uint32_t rgb) {
  // Surfaces hold 16-bit pixels, so the colour is converted first and then matched exactly.
  const uint16_t wanted = displayPixel(graphics, rgb);
  // Covers 34 of the 35 rows between entries, so a neighbour's caption is not searched. Entry 15
  // spans y 733 to 766.
  for (int32_t y = 208 + 35 * entry; y < 208 + 35 * entry + 34; ++y) {
    for (int32_t x = 820; x < 979; ++x) {
      if (surfacePixel(graphics, 12, x, y) == wanted) return true;
    }
  }
  return false;
}

TEST_F(ToolPaletteTest, TheSelectedEntrysCaptionIsHighlightedAndTheUnusedOneDimmed) {
  constexpr uint32_t kHighlight = 0x00C000;
  constexpr uint32_t kDimmed = 0x808080;
  press(72);
  EXPECT_FALSE(entryCaptionHas(view_.graphics(), 0, kHighlight));
  EXPECT_TRUE(entryCaptionHas(view_.graphics(), 15, kDimmed)) << "\"Not Used\"";
  EXPECT_FALSE(entryCaptionHas(view_.graphics(), 14, kDimmed));
  pressEntry(12);
  EXPECT_TRUE(entryCaptionHas(view_.graphics(), 0, kHighlight)) << "the no-go tool is armed as entry 0";
  EXPECT_FALSE(entryCaptionHas(view_.graphics(), 12, kHighlight));
}

// Entry 5 has to be pressed twice: the first press takes tool 32 back to 0 and turns the height
// numbers off, the second arms tool 18 and turns the cliffs on.
TEST_F(ToolPaletteTest, TheFirstEntryPressedAfterSetHeightOnlyDisarmsIt) {
  press(71);
  pressEntry(0);
  ASSERT_EQ(armedTool(), 32);
  EXPECT_EQ(editorDisplayWords().heightNumbers, 0x80);
  EXPECT_EQ(entryState(0), kEntryShown) << "\"Set Height\" stays pressable while armed";

  pressEntry(5);
  EXPECT_EQ(armedTool(), 0);
  EXPECT_EQ(editorDisplayWords().heightNumbers, 0);
  EXPECT_EQ(editorDisplayWords().cliffs, 0);

  pressEntry(5);
  EXPECT_EQ(armedTool(), 18);
  EXPECT_EQ(mapToolChoice().selectedEntry, 5);
  EXPECT_EQ(editorDisplayWords().cliffs, 0x80);
}

TEST_F(ToolPaletteTest, HeightPressedEightTimesReturnsToItsStartingValue) {
  press(71);
  // Starting at 5 makes the run pass the wrap from 7 to 0; eight steps lead back to 5.
  mapToolChoice().selectedHeight = 5;
  std::vector<int16_t> heights;
  // The counter hides the fixture's press inside this loop; pressEntry still calls the fixture's
  // function.
  for (int press = 0; press < 8; ++press) {
    pressEntry(1);
    heights.push_back(mapToolChoice().selectedHeight);
  }
  EXPECT_EQ(heights, (std::vector<int16_t>{6, 7, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(armedTool(), 0) << "\"Height =\" arms nothing";
}

TEST_F(ToolPaletteTest, EachPaletteEntryArmsItsTool) {
  struct Case {
    int16_t paletteButton;
    int16_t entry;
    int16_t tool;
    int16_t lane;
  };
  // The lane is entry / 2 + 1 in whichever palette is shown, so entries 2n - 2 and 2n - 1 share
  // lane n. Entry 11 gives 6, while entry 14 would give 8, beyond the six lanes, and leaves 0.
  const std::vector<Case> cases = {
      {70, 0, 19, 1},  {70, 3, 19, 2},  {71, 4, 17, 3},  {71, 6, 9, 4},   {71, 8, 11, 5},  {71, 11, 14, 6},
      {71, 14, 15, 0}, {71, 15, 16, 0}, {72, 0, 20, 1},  {72, 11, 21, 6}, {67, 0, 5, 1},   {67, 3, 2, 2},
      {67, 4, 3, 3},   {67, 7, 8, 4},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "palette " << entry.paletteButton << ", entry " << entry.entry);
    resetMapEditingState();
    press(entry.paletteButton);
    ASSERT_EQ(mapEditingState().paletteShown, 1);
    pressEntry(entry.entry);
    EXPECT_EQ(armedTool(), entry.tool);
    EXPECT_EQ(mapToolChoice().selectedEntry, entry.entry);
    EXPECT_EQ(mapToolChoice().laneLayer, entry.lane);
    EXPECT_EQ(entryState(entry.entry), kEntryDisabled) << "the armed entry";
  }
}

TEST_F(ToolPaletteTest, TheCaptionsNameTheTerrainTypesAndTheLanes) {
  auto& terrain = gameDatabase().terrainTypes;
  terrain.at(3).name = "Forest";
  terrain.at(4).name = "";
  // Lane n takes its name from terrain type 20 + n: type 22 names lane 2 "Channel", and the empty
  // type 23 makes lane 3 fall back to its number.
  terrain.at(22).name = "Channel";
  terrain.at(23).name = "";
  struct Case {
    int16_t mode;
    int16_t entry;
    const char* caption;
    bool unused;
  };
  const std::vector<Case> cases = {
      {0, 0, "Illegal Terrain", false}, {0, 3, "Forest", false},           {0, 4, "Not Used", true},
      {1, 1, "Height =", false},        {1, 2, "", false},                 {1, 12, "Set map to Allied Control", false},
      {2, 2, "Place Channel", false},   {2, 3, "Clear Channel", false},    {2, 4, "Place Lane 3", false},
      {2, 5, "Clear Lane 3", false},    {2, 12, "Allied No Go", false},    {2, 13, "Axis No Go", false},
      {2, 14, "Clear No Go", false},    {2, 15, "Not Used", true},         {3, 6, "Place RailRoad", false},
      {3, 8, "", false},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(paletteEntryCaption(entry.mode, entry.entry), entry.caption) << entry.mode << "/" << entry.entry;
    // Unused and empty are different answers: features entry 2 has no caption and is not unused,
    // while a terrain without a name reads "Not Used" and is.
    EXPECT_EQ(isUnusedPaletteEntry(entry.mode, entry.entry), entry.unused) << entry.mode << "/" << entry.entry;
  }
}

}  // namespace

}  // namespace vostrel::test
