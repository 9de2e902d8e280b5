/*
 * Checks how the map editing page decides which map layers are shown. Each layer is one word of
 * the global display words, in which a grid button flips bit 1 and an armed tool holds bit 0x80,
 * so the two can come and go independently. Tests press grid buttons and palette entries through
 * the fixture, then read the layer words, the redraw request, the sweep setting or pixels of the
 * captions and the map picture. Going back clears all of this, while the map itself stays on
 * screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/panels/redraw_requests.h"
#include "game/view/map_view_state.h"
#include "map_editing_fixture.h"
#include "support/graphics/picture_pixels.h"

namespace vostrel::test {

namespace {

using LayerWord = int16_t EditorDisplayWords::*;

using MapEditLayersTest = MapEditingPageTest;

// Taking a member pointer lets the tables below name a layer next to the button that governs it.
int16_t layerWord(LayerWord layer) { return editorDisplayWords().*layer; }

TEST_F(MapEditLayersTest, EachSwitchFlipsItsLayerAndRedrawsTheMap) {
  struct Case {
    int16_t button;
    LayerWord layer;
  };
  const std::vector<Case> cases = {
      {64, &EditorDisplayWords::roadLayerC},    {65, &EditorDisplayWords::roadLayerB},
      {66, &EditorDisplayWords::roadLayerA},    {76, &EditorDisplayWords::roadLayerD},
      {68, &EditorDisplayWords::heightShading}, {69, &EditorDisplayWords::terrainSwatches},
      {74, &EditorDisplayWords::controlFlags},  {77, &EditorDisplayWords::rivers},
      {77, &EditorDisplayWords::cliffs},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "button " << entry.button);
    // Any earlier request is set to 0, so the 2 found after the press must come from this button.
    requestPanelRedraw(13, 0);
    EXPECT_EQ(press(entry.button), 2);
    EXPECT_EQ(layerWord(entry.layer), 1);
    EXPECT_EQ(pendingRedrawRequest(13), 2) << "the whole map window";
    press(entry.button);
    EXPECT_EQ(layerWord(entry.layer), 0);
  }
}

TEST_F(MapEditLayersTest, AnArmedToolForcesItsLayerUntilItIsDisarmed) {
  struct Case {
    int16_t paletteButton;
    int16_t entry;
    LayerWord layer;
  };
  const std::vector<Case> cases = {
      {67, 0, &EditorDisplayWords::roadLayerC},   {67, 1, &EditorDisplayWords::roadLayerC},
      {67, 2, &EditorDisplayWords::roadLayerB},   {67, 5, &EditorDisplayWords::roadLayerA},
      {67, 6, &EditorDisplayWords::roadLayerD},   {71, 6, &EditorDisplayWords::rivers},
      {71, 8, &EditorDisplayWords::rivers},       {71, 4, &EditorDisplayWords::cliffs},
      {71, 9, &EditorDisplayWords::controlFlags}, {71, 11, &EditorDisplayWords::controlFlags},
      {71, 0, &EditorDisplayWords::heightNumbers},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "palette " << entry.paletteButton << ", entry " << entry.entry);
    // Each entry starts with no palette open. Otherwise the first press could hide a palette
    // instead of showing it.
    resetMapEditingState();
    press(entry.paletteButton);
    pressEntry(entry.entry);
    // Exactly 0x80 means that the layer is visible for the tool's sake while its own switch is
    // still off.
    EXPECT_EQ(layerWord(entry.layer), 0x80);
    press(entry.paletteButton);  // hides the palette, which disarms the tool
    EXPECT_EQ(armedTool(), 0);
    EXPECT_EQ(layerWord(entry.layer), 0);
  }
}

TEST_F(MapEditLayersTest, TheForcedBitLeavesTheSwitchAlone) {
  press(64);
  press(67);
  pressEntry(0);
  // 0x81 is the switch's 1 together with the tool's 0x80. Choosing entry 2 moves the forced bit to
  // roadLayerB and leaves the 1 behind, so a layer the user switched on does not vanish with the
  // tool.
  EXPECT_EQ(editorDisplayWords().roadLayerC, 0x81);
  pressEntry(2);
  EXPECT_EQ(editorDisplayWords().roadLayerC, 1);
  EXPECT_EQ(editorDisplayWords().roadLayerB, 0x80);
}

TEST_F(MapEditLayersTest, SweepPaintingIsOnForTheToolsThatPaintByDragging) {
  struct Case {
    int16_t paletteButton;
    int16_t entry;
    int16_t sweeps;
  };
  // Sweeping goes by tool, not by palette or layer: entries 9 and 11 of palette 71 both force the
  // control flags, yet only 9 paints by dragging.
  const std::vector<Case> cases = {{70, 3, 1}, {72, 0, 1}, {72, 1, 1}, {71, 0, 1}, {71, 9, 1},
                                   {71, 10, 1}, {71, 11, 0}, {71, 6, 0}, {67, 0, 0}, {72, 12, 0}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "palette " << entry.paletteButton << ", entry " << entry.entry);
    resetMapEditingState();
    press(entry.paletteButton);
    pressEntry(entry.entry);
    EXPECT_EQ(mapViewState().dragEditing, entry.sweeps);
  }
}

TEST_F(MapEditLayersTest, GoBackDisarmsClearsEveryLayerAndReturnsToAllMapFunctions) {
  // Builds up a mixed state before leaving: two layers switched on, a tool armed with its forced
  // layer, and one marker word set by hand because no button pressed here sets it.
  press(64);
  press(74);
  press(72);
  press(71);
  pressEntry(6);
  editorDisplayWords().operationAreaMarker = 1;
  // If no tool were armed at this point, the check for 0 after going back would prove nothing.
  ASSERT_EQ(armedTool(), 9);

  // Button 75 answers 9 and requests screen 30, and the clean-up has to be complete by the time it
  // returns.
  EXPECT_EQ(press(75), 9);
  EXPECT_EQ(armedTool(), 0);
  const EditorDisplayWords& words = editorDisplayWords();
  for (int16_t layer : {words.roadLayerA, words.roadLayerB, words.roadLayerC, words.roadLayerD, words.rivers,
                        words.cliffs, words.heightShading, words.heightNumbers, words.terrainSwatches,
                        words.controlFlags, words.flagOverlay, words.operationAreaMarker}) {
    EXPECT_EQ(layer, 0);
  }
  EXPECT_EQ(words.editorMapShown, 1) << "the map stays on screen";
  EXPECT_EQ(mapViewState().dragEditing, 0);
  EXPECT_EQ(mapViewState().hoverLocationDisplay, 0);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{30}));
}

TEST_F(MapEditLayersTest, TheSwatchModePaintsTheMapAndTakesTheTerrainShadingOffTheTerrainPalette) {
  // The middle of hex (5, 5) of the map picture.
  const auto mapPixel = [this] { return surfacePixel(view_.graphics(), 16, 5 * 30 + 19, 5 * 32 + 16); };
  // Taken before any button is pressed, as the reference for both the painted hex and the restored
  // one.
  const uint16_t drawn = mapPixel();
  press(70);
  ASSERT_EQ(editorDisplayWords().terrainSwatches, 0x80);
  // Swatch mode paints into the map picture itself, so the forced shading layer goes from 0x80 to
  // 0 while the mode is on. The second press brings back both the layer and the picture.
  press(78);
  EXPECT_TRUE(mapToolChoice().terrainSwatchMode);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0);
  EXPECT_NE(mapPixel(), drawn) << "the swatch painted over the hex";
  press(78);
  EXPECT_FALSE(mapToolChoice().terrainSwatchMode);
  EXPECT_EQ(editorDisplayWords().terrainSwatches, 0x80);
  EXPECT_EQ(mapPixel(), drawn) << "the map picture as drawn again";
}

// Whether the caption left of a grid button shows a pixel of the colour.
bool switchCaptionHas(const GraphicsSystem& graphics, int32_t buttonX, int32_t buttonY, uint32_t rgb) {
  const uint16_t wanted = displayPixel(graphics, rgb);
  // For a button at (248, 627) this covers x 164 to 243 and y 645 to 656. It stops at the first
  // pixel of the wanted colour, since the letters fill only part of the area.
  for (int32_t y = buttonY + 18; y < buttonY + 30; ++y) {
    for (int32_t x = buttonX - 84; x < buttonX - 4; ++x) {
      if (surfacePixel(graphics, 12, x, y) == wanted) return true;
    }
  }
  return false;
}

TEST_F(MapEditLayersTest, ASwitchCaptionIsLitWhileItsLayerIsOn) {
  constexpr uint32_t kLit = 0x00FF00;
  constexpr uint32_t kUnlit = 0xC0C000;
  // "Show Major Roads" (64) and "Show Hexsides" (77) in the grid at x 248, 768.
  EXPECT_TRUE(switchCaptionHas(view_.graphics(), 248, 627, kUnlit));
  EXPECT_FALSE(switchCaptionHas(view_.graphics(), 248, 627, kLit));
  press(64);
  EXPECT_TRUE(switchCaptionHas(view_.graphics(), 248, 627, kLit));
  EXPECT_FALSE(switchCaptionHas(view_.graphics(), 248, 627, kUnlit)) << "the unlit caption was cleared first";
  // Caption 77 is still unlit after button 64 was pressed, so a switch lights only its own
  // caption.
  EXPECT_FALSE(switchCaptionHas(view_.graphics(), 768, 673, kLit));
  press(77);
  EXPECT_TRUE(switchCaptionHas(view_.graphics(), 768, 673, kLit));
}

TEST_F(MapEditLayersTest, OtherIdsAreLeftToTheFramework) {
  // The answer 0 means that the page did not take the command.
  for (int16_t id : {3, 4, 96, 97, 210}) EXPECT_EQ(press(id), 0) << id;
}

}  // namespace

}  // namespace vostrel::test
