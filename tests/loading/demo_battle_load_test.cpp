/*
 * Loads the generated demo battle from disk and checks the state that results, both for the battle
 * itself and for the smaller scenario cut from it. The set-up writes the demo folder; load() then
 * clears the shared game globals, points the folder texts at the battle or the cut, and runs
 * loadScenario. The tests read the same globals afterwards, so they see the latest load only.
 * Tests that look at pixels or picture sizes must call startPictures before load().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/game_database.h"
#include "loading/scenario_loading.h"
#include "loading/scenario_pictures.h"
#include "loading/scenario_pictures_fixture.h"
#include "editor/scenario_save.h"
#include "rules/map/pictures/side_symbols.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/game_in_play.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/pictures/map_picture_slots.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

constexpr int kOstbruckBunker = 1;

// Maps each file name to its whole content. Subfolders are skipped, so the cut's folder, which
// lies inside the battle's, does not count as part of the battle.
std::map<std::string, std::string> folderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
  }
  return files;
}

// The demo game folder written into the test's folder, loaded with the
// scenario pictures' slots declared.
class DemoBattleLoadTest : public ScenarioPicturesTest {
protected:
  void SetUp() override {
    ScenarioPicturesTest::SetUp();
    setGameInPlay(false);
    resetScenarioLoadedWord();
    const kit::DemoFolderResult result = kit::writeDemoGameFolder(folder_.path());
    ASSERT_TRUE(result.written) << result.failure;
    resetGameGlobals();
  }

  std::filesystem::path battlePath() const {
    return folder_.path() / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  }
  std::filesystem::path cutPath() const { return battlePath() / std::string(kit::kDemoCutFolderName); }

  // The folders are written after the reset, so the reset cannot clear them. For the cut,
  // battleFolder still names the parent battle and only scenarioFolder moves to the subfolder; for
  // the battle itself both are the same.
  bool load(bool cut, int windowMode) {
    resetGameGlobals();
    folders().battleFolder = kit::programPath(battlePath());
    folders().scenarioFolder = kit::programPath(cut ? cutPath() : battlePath());
    return loadScenario(windowMode);
  }

  // The hex must lie on the loaded map, because the pointer from hexAt is dereferenced at once.
  static const HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // Goes through the hex's listed slots and compares unit names; a slot without a unit record is
  // passed over.
  static bool hexLists(int column, int row, const char* unitName) {
    const HexCell& hex = cell(column, row);
    for (int slot = 0; slot < listedUnitCount(hex); ++slot) {
      const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(hex, slot));
      if (unit != nullptr && unit->name == unitName) return true;
    }
    return false;
  }
};

TEST_F(DemoBattleLoadTest, TheBattleLoadsWithItsDerivedStateAndPictures) {
  ASSERT_TRUE(startPictures());
  ASSERT_TRUE(load(false, kWindowedMap));

  EXPECT_EQ(activeScenario().ownPictures, 1);
  // A window was asked for, yet the battle loaded as its own scenario stays on its whole map.
  EXPECT_EQ(activeScenario().windowed, 0);
  EXPECT_EQ(battleInfo().mapColumns, kit::kDemoMapColumns);
  EXPECT_EQ(gameDatabase().units.size(), 48u);
  EXPECT_EQ(gameGlobals().aiSideBlocks[kSideAxis].operations.size(), 23u);
  // Hand-checked hexes: the Ostbruck bunker east of the highway bridge, the
  // corps headquarters on the highway west of the river.
  EXPECT_EQ(strongPoint(cell(20, kit::kDemoMainRoadRow)), kOstbruckBunker);
  EXPECT_TRUE(hexLists(8, kit::kDemoMainRoadRow, "XII Corps HQ"));

  const uint16_t axisColour = displayPixel(0x60, 0x70, 0xA0);
  EXPECT_EQ(gameGlobals().axisColour, axisColour);
  EXPECT_EQ(gameGlobals().alliedColour, displayPixel(0xB0, 0x80, 0x40));
  for (int country = 0; country < kit::kDemoCountryCount; ++country) {
    SCOPED_TRACE(country);
    EXPECT_EQ(gameDatabase().countries[country].counterCellCount, 32);
    EXPECT_EQ(gameDatabase().countries[country].dataPictureSlots, 15);
  }
  int32_t width = 0;
  int32_t height = 0;
  graphics_.qvgsGetPictureSize(kGoodGroundMapPicture, &width, &height, nullptr);
  EXPECT_EQ(width, kit::kDemoBigMapWidth);
  EXPECT_EQ(height, kit::kDemoBigMapHeight);
  EXPECT_EQ(isScenarioLoaded(), 1);
}

TEST_F(DemoBattleLoadTest, TheCutScenarioIsWindowedAndShadedOutsideItsArea) {
  ASSERT_TRUE(startPictures());
  ASSERT_TRUE(load(true, kWindowedMap));

  EXPECT_EQ(activeScenario().windowOffsetColumn, 8);
  EXPECT_EQ(activeScenario().windowOffsetRow, 4);
  EXPECT_EQ(battleInfo().mapColumns, 22);
  EXPECT_EQ(battleInfo().mapRows, 18);
  // The same bunker in window coordinates: battle column 20 less the offset 8 is 12, and window
  // row 10 plus the offset 4 is battle row 14.
  EXPECT_EQ(strongPoint(cell(12, 10)), kOstbruckBunker);

  // The window's outer ring lies outside the play area: it shows the Allied
  // sheet's blank hex.
  const SymbolCellCorner blankHex = symbolCellCorner(kBlankHexSymbolCell);
  // The offset (19, 16) is used in the symbol cell and in the map hexes below alike, so the same
  // point of the symbol is compared.
  const uint16_t blank = pixelAt(kAlliedSidePicture, blankHex.x + 19, blankHex.y + 16);
  EXPECT_EQ(pixelAt(kGoodGroundMapPicture, hexPixelX(0) + 19, hexPixelY(0, 5) + 16), blank);
  EXPECT_NE(pixelAt(kGoodGroundMapPicture, hexPixelX(5) + 19, hexPixelY(5, 5) + 16), blank);
}

TEST_F(DemoBattleLoadTest, TheCutOnTheWholeMapKeepsBigMapCoordinates) {
  // No pictures are started here: this load has to succeed without them.
  ASSERT_TRUE(load(true, kWholeBattleMap));
  EXPECT_EQ(activeScenario().windowed, 0);
  EXPECT_EQ(battleInfo().mapColumns, kit::kDemoMapColumns);
  EXPECT_EQ(activeScenario().playFirstColumn, kit::kDemoCutArea.left);
  // The play area's end is exclusive, one past the last column of the cut's area.
  EXPECT_EQ(activeScenario().playEndColumn, kit::kDemoCutArea.right + 1);
  EXPECT_EQ(strongPoint(cell(20, kit::kDemoMainRoadRow)), kOstbruckBunker);
}

TEST_F(DemoBattleLoadTest, LoadSaveLoadAgainGivesByteEqualFiles) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    const std::filesystem::path folder = cut ? cutPath() : battlePath();
    ASSERT_TRUE(load(cut, kWholeBattleMap));
    saveScenarioData();
    const auto first = folderFiles(folder);
    // The second load reads what the first save wrote. The comparison is thus between two saves,
    // and the files as the kit wrote them may differ from both.
    ASSERT_TRUE(load(cut, kWholeBattleMap));
    saveScenarioData();
    const auto second = folderFiles(folder);
    ASSERT_EQ(first.size(), second.size());
    // With equal counts, finding each first name in the second map proves that the sets of names
    // match; at() throws for a name that is absent.
    for (const auto& [name, bytes] : first) EXPECT_TRUE(second.at(name) == bytes) << name;
  }
}

}  // namespace
