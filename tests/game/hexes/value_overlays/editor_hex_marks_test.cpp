/*
 * Checks the layers drawn over a hex on the editor's map: roads, rivers, cliffs, heights, control
 * flags and those the editor paints itself. A test sets fields of the cell at (2, 2), turns on the
 * layer's display word and draws, then builds the same picture in a reference hex beside it and
 * compares the two. For the layers the editor paints itself, RecordingEditorMap stands in as the
 * installed editor and notes each request, so those tests compare calls instead of pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hexes/overlays/overlay_test_fixture.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "game/markers/side_markers.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel {
namespace {

// The editor's map page: its chosen terrain and height, and the layers it draws itself.
class RecordingEditorMap : public NoEditorScreens {
public:
  // One request to the editor. The defaulted comparison lets a test check a whole list at once,
  // including its order and the picture and position passed on.
  struct Drawing {
    std::string layer;
    int16_t value;  // the terrain, the column
    int32_t picture;
    int32_t x;
    int32_t y;
    bool operator==(const Drawing&) const = default;
  };

  // Installs itself for as long as it lives and clears the installed pointer when destroyed.
  // Copying is ruled out because the pointer refers to this one object, and a copy's destructor
  // would uninstall it.
  RecordingEditorMap() { installEditorScreens(this); }
  ~RecordingEditorMap() override { installEditorScreens(nullptr); }
  RecordingEditorMap(const RecordingEditorMap&) = delete;
  RecordingEditorMap& operator=(const RecordingEditorMap&) = delete;

  int16_t selectedMapTerrain() const override { return terrain; }
  int16_t selectedMapHeight() const override { return height; }
  void drawTerrainSwatch(int16_t type, int32_t picture, int32_t x, int32_t y) override {
    drawings.push_back({"swatch", type, picture, x, y});
  }
  void drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y) override {
    // The cell's terrain is noted to show which cell was passed, as the cell itself has no column
    // or row in this call.
    drawings.push_back({"flags", static_cast<int16_t>(hexField(cell, kTerrain)), picture, x, y});
  }
  void drawOperationAreaHexMarker(int16_t column, int16_t, int32_t picture, int32_t x, int32_t y) override {
    drawings.push_back({"operation area", column, picture, x, y});
  }

  // With -1 neither choice matches a hex, so swatches appear on every terrain and heights are
  // written in the ordinary colour until a test chooses otherwise.
  int16_t terrain = -1;
  int16_t height = -1;
  std::vector<Drawing> drawings;
};

class EditorHexMarksTest : public test::HexOverlayTest {
protected:
  void SetUp() override {
    test::HexOverlayTest::SetUp();
    // Layers drawn through drawContents() need this word. It is set for each test, and the first
    // one turns it off case by case.
    editorDisplayWords().editorMapShown = 1;
  }
  void drawMarks() {
    DisplayLock lock(&graphics_);
    drawEditorHexMarks(2, 2, kSurface, kHexX, kHexY);
  }
  // Uses the transparent copy, so key pixels of the sheet leave the reference ground as it is,
  // just as in the hex under test.
  void referenceFeature(int32_t sourceX, int32_t sourceY) {
    ASSERT_TRUE(graphics_.qvgsCopyHexTransparent(31, sourceX, sourceY, kSurface, kReferenceX, kHexY));
  }
  void setHexside(int direction, uint16_t bit) { setHexField(cell(), hexsideField(direction, bit), 1); }

  RecordingEditorMap editor_;
};

// Both words must be nonzero. The 0x40 row shows that a layer's word counts as on for a value
// other than 1.
TEST_F(EditorHexMarksTest, LayersShowOnlyWhileTheirWordIsOnAndTheEditorsMapIsShown) {
  struct Case {
    int16_t mapShown;
    int16_t riversWord;
    bool drawn;
  };
  const std::vector<Case> cases = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {1, 0x40, true}};
  setHexside(2, kMinorRiver);
  // The cell of a minor river in direction 2: column 1 + 2 * 40 = 81 in the hexside row at 281.
  fill(31, 0x3070D0, 81, 281, 38, 32);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mapShown << " " << c.riversWord);
    editorDisplayWords().editorMapShown = c.mapShown;
    editorDisplayWords().rivers = c.riversWord;
    clearSurface();
    drawContents();
    // One pixel in the middle is enough, because only the presence of the layer is in question
    // here.
    EXPECT_EQ(pixelAt(kSurface, kHexX + 19, kHexY + 16) == pixel(0x3070D0), c.drawn);
  }
}

// The set directions form a mask with bit d for direction d, and the mask picks one of 64
// patterns, eight to a row, 40 columns and 35 rows apart. Directions 0 and 3 give 1 + 8 = 9, hence
// column 1 and row 1, at (41, 36) for layer B.
TEST_F(EditorHexMarksTest, RoadLayersDrawThePatternOfTheirDirections) {
  struct Case {
    const char* name;
    int16_t EditorDisplayWords::*word;
    HexField hexMark;
    uint16_t hexsideBit;
    std::vector<int> directions;
    int32_t sourceX;  // -1: nothing drawn
    int32_t sourceY;
  };
  // Each layer has its own block of patterns, 320 columns wide: B starts at 1, C at 321, D at 641
  // and A at 961. All six directions give mask 63, column 7 and row 7: 641 + 280 = 921 and 1 + 245
  // = 246. The last row has a hexside but no hex mark and draws nothing.
  const std::vector<Case> cases = {
      {"B, directions 0 and 3: mask 9", &EditorDisplayWords::roadLayerB, kMinorRoad, kMinorRoadSide, {0, 3}, 41, 36},
      {"A, directions 0 and 3", &EditorDisplayWords::roadLayerA, kLesserRoad, kLesserRoadSide, {0, 3}, 1001, 36},
      {"C, direction 1", &EditorDisplayWords::roadLayerC, kMajorRoad, kMajorRoadSide, {1}, 401, 1},
      {"D, all six", &EditorDisplayWords::roadLayerD, kRailroad, kRailroadSide, {0, 1, 2, 3, 4, 5}, 921, 246},
      {"D without its hex mark", &EditorDisplayWords::roadLayerD, HexField{}, kRailroadSide, {5}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell() = {};
    setHexField(cell(), c.hexMark, 1);
    for (int direction : c.directions) setHexside(direction, c.hexsideBit);
    resetEditorDisplayWords();
    editorDisplayWords().*c.word = 1;
    // All cells but the expected one are key, so a wrong pattern leaves the hex bare and the
    // comparison fails.
    fill(31, kKeyRgb);
    if (c.sourceX >= 0) fill(31, 0xC08030, c.sourceX, c.sourceY, 38, 32);
    clearSurface();
    drawMarks();
    if (c.sourceX >= 0) referenceFeature(c.sourceX, c.sourceY);
    EXPECT_TRUE(hexMatchesReference());
    // The cell keeps its roads, so an untouched hex in this second pass is due to the word alone.
    editorDisplayWords().*c.word = 0;
    clearSurface();
    drawMarks();
    EXPECT_TRUE(hexUntouched()) << "the layer's word off";
  }
}

// Hexside features take one cell per direction, 40 columns apart, in three runs of six: minor
// rivers from 1, major rivers from 241, cliffs from 481. A major river in direction 4 is at 241 +
// 160 = 401, a cliff in direction 5 at 481 + 200 = 681.
TEST_F(EditorHexMarksTest, RiversAndCliffsDrawTheirHexsides) {
  struct Case {
    const char* name;
    int direction;
    std::vector<uint16_t> bits;
    int16_t EditorDisplayWords::*word;
    int32_t sourceX;
  };
  const std::vector<Case> cases = {
      {"a minor river", 2, {kMinorRiver}, &EditorDisplayWords::rivers, 81},
      {"a major river", 4, {kMajorRiver}, &EditorDisplayWords::rivers, 401},
      {"both: the minor one", 1, {kMinorRiver, kMajorRiver}, &EditorDisplayWords::rivers, 41},
      {"a cliff", 0, {kCliff}, &EditorDisplayWords::cliffs, 481},
      {"a cliff in direction 5", 5, {kCliff}, &EditorDisplayWords::cliffs, 681},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell() = {};
    for (uint16_t bit : c.bits) setHexside(c.direction, bit);
    resetEditorDisplayWords();
    editorDisplayWords().*c.word = 1;
    fill(31, kKeyRgb);
    fill(31, 0x50B040, c.sourceX, 281, 38, 32);
    clearSurface();
    drawMarks();
    referenceFeature(c.sourceX, 281);
    EXPECT_TRUE(hexMatchesReference());
  }
}

// kAreaNumber holds the height level here. Each level has its own tint colour and strength, and
// level 2 darkens with black.
TEST_F(EditorHexMarksTest, HeightShadingTintsByTheHeightLevel) {
  struct Case {
    uint16_t level;
    // Blue is the high byte, so 0xFF4040 is a blue, 0x0000FF pure red and 0x00FFFF yellow.
    uint32_t tintColour;  // 0xBBGGRR
    int32_t tintLevel;
  };
  const std::vector<Case> cases = {{0, 0xFF4040, 12}, {2, 0x000000, 8}, {4, 0x0000FF, 10}, {7, 0x00FFFF, 4}};
  editorDisplayWords().heightShading = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    setHexField(cell(), kAreaNumber, c.level);
    // The tint works on what is already there, so without a fresh surface the tints of earlier
    // cases would add up.
    clearSurface();
    drawMarks();
    ASSERT_TRUE(graphics_.qvgsTintHex(kSurface, kReferenceX, kHexY, kSurface, kReferenceX, kHexY, c.tintLevel,
                                      c.tintColour));
    EXPECT_TRUE(hexMatchesReference());
  }
}

// The hex has height 3. Choosing 3 changes both the second colour and the font; another height, or
// none (-1), leaves the number grey.
TEST_F(EditorHexMarksTest, TheChosenHeightsNumberStandsOutInGreen) {
  struct Case {
    int16_t chosen;
    uint32_t secondRgb;
    int32_t font;
  };
  const std::vector<Case> cases = {{3, 0x00C000, 0}, {2, 0xC0C0C0, 3}, {-1, 0xC0C0C0, 3}};
  editorDisplayWords().heightNumbers = 1;
  setHexField(cell(), kAreaNumber, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    editor_.height = c.chosen;
    clearSurface();
    drawMarks();
    referenceText("3", 19, 10, c.secondRgb, c.font, false);
    EXPECT_TRUE(hexMatchesReference());
  }
}

TEST_F(EditorHexMarksTest, ControlFlagsShowTheHoldingSidesFlag) {
  struct Case {
    uint16_t control;
    int16_t word;
    int16_t side;  // 0: none
    int16_t blend;
  };
  // Control 3 shows side 2's flag just as 2 does, and 0 shows none. The word also carries a style:
  // with bit 0x80 added the flag is blended at 5 instead of 7.
  const std::vector<Case> cases = {{1, 1, 1, 7}, {2, 1, 2, 7}, {3, 1, 2, 7}, {1, 0x81, 1, 5}, {0, 1, 0, 0}};
  gameDatabase().sideRules.axisRules.sidePictureLoaded = 1;
  gameDatabase().sideRules.alliedRules.sidePictureLoaded = 1;
  // The two flag pictures get different colours, so that the wrong side's flag would not match.
  fill(2, 0xD02020, 132, 33, 40, 30);
  fill(3, 0x2020D0, 132, 33, 40, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " " << c.word);
    setHexField(cell(), kControl, c.control);
    editorDisplayWords().controlFlags = c.word;
    clearSurface();
    drawMarks();
    if (c.side != 0) {
      DisplayLock lock(&graphics_);
      // The reference uses the game's own flag routine, so the test fixes which side and blend are
      // chosen, not how a flag looks.
      ASSERT_TRUE(drawSideFlag(c.side, kSurface, kReferenceX, kHexY, false, c.blend));
    }
    EXPECT_TRUE(hexMatchesReference());
  }
}

// The order matters: swatch, then flags, then the operation area. Each request must carry the
// hex's own picture and corner.
TEST_F(EditorHexMarksTest, TheEditorDrawsItsOwnLayersWhereAsked) {
  setHexField(cell(), kTerrain, 4);
  editorDisplayWords().terrainSwatches = 1;
  editorDisplayWords().flagOverlay = 1;
  editorDisplayWords().operationAreaMarker = 1;
  drawMarks();
  using Drawing = RecordingEditorMap::Drawing;
  const std::vector<Drawing> drawn = {{"swatch", 4, kSurface, kHexX, kHexY},
                                      {"flags", 4, kSurface, kHexX, kHexY},
                                      {"operation area", 2, kSurface, kHexX, kHexY}};
  EXPECT_EQ(editor_.drawings, drawn);

  editor_.drawings.clear();
  // The chosen terrain now equals the cell's 4, so the swatch is left out and the flags come
  // first.
  editor_.terrain = 4;
  drawMarks();
  EXPECT_EQ(editor_.drawings.front().layer, "flags") << "no swatch on the chosen terrain";
}

// The ring of hexes beyond the scenario's play area shows no contents, yet
// the area pages tint it as they tint every hex they draw.
TEST_F(EditorHexMarksTest, OutsideThePlayAreaOnlyTheAreaPagesMarkAHex) {
  ScenarioInfo& scenario = activeScenario();
  // The scenario is shared state that outlives this test, so a copy is kept and written back at
  // the end.
  const ScenarioInfo kept = scenario;
  // A play area that begins at (3, 3) leaves the hex at (2, 2) outside it.
  scenario.playFirstColumn = 3;
  scenario.playFirstRow = 3;
  // The swatch layer stays on for both passes; its absence from the recorded list shows that the
  // play area suppresses it while the operation area still comes through.
  editorDisplayWords().terrainSwatches = 1;
  for (const int16_t marker : {0, 1}) {
    SCOPED_TRACE(marker);
    editorDisplayWords().operationAreaMarker = marker;
    editor_.drawings.clear();
    drawContents();
    using Drawing = RecordingEditorMap::Drawing;
    const std::vector<Drawing> drawn =
        marker != 0 ? std::vector<Drawing>{{"operation area", 2, kSurface, kHexX, kHexY}} : std::vector<Drawing>{};
    EXPECT_EQ(editor_.drawings, drawn);
  }
  scenario = kept;
}

}  // namespace
}  // namespace vostrel
