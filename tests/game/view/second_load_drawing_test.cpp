// A second saved game loaded in one run draws the map as the first did: the
// counters with their figures and strengths, the bridges and the objective
// markers. The second load finds the scenario already in memory and reads
// only its tables again; what the pictures told the first load must outlive
// that.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "game/view/map_window_redraw.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/recorded_texts.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {
namespace {

namespace fs = std::filesystem;

std::vector<uint16_t> drawnMapWindow(GraphicsSystem& graphics) {
  redrawMapWindow(kRedrawAllHexes, 0);
  const PictureSurface* work = graphics.qvgsGetPictureSurface(kScreenWorkPicture);
  if (work == nullptr) return {};
  return std::vector<uint16_t>(work->pixels.begin(), work->pixels.end());
}

struct CountryPictureFacts {
  int16_t counterCells;
  uint8_t dataSlots;
  uint8_t counterSheet;
  uint8_t dataPicture;
  bool operator==(const CountryPictureFacts&) const = default;
};

std::vector<CountryPictureFacts> countryPictureFacts() {
  std::vector<CountryPictureFacts> facts;
  for (const CountryRecord& country : gameDatabase().countries) {
    facts.push_back({country.counterCellCount, country.dataPictureSlots, country.counterSheetLoaded,
                     country.countryPictureLoaded});
  }
  return facts;
}

class SecondLoadDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    createSaveFolders();
  }
  void TearDown() override {
    for (const char* name : {kFirst, kSecond, kTaken}) fs::remove(DemoView::gameFolder() / "SaveGame" / name);
  }

  static constexpr const char* kFirst = "second_load_first.sav";
  static constexpr const char* kSecond = "second_load_second.sav";
  static constexpr const char* kTaken = "second_load_taken.sav";

  DemoView view_;
};

size_t differingPixels(const std::vector<uint16_t>& first, const std::vector<uint16_t>& second) {
  if (first.size() != second.size()) return std::max(first.size(), second.size());
  size_t differing = 0;
  for (size_t pixel = 0; pixel < first.size(); ++pixel) differing += first[pixel] != second[pixel] ? 1 : 0;
  return differing;
}

// The battle as its full load left it is saved twice; each save loaded in
// turn draws the map window pixel for pixel as the full load did.
TEST_F(SecondLoadDrawingTest, EachLoadInOneRunDrawsEveryCounterBridgeAndObjectiveAsTheFirst) {
  ASSERT_EQ(saveGame(0, 0, kFirst, kSaveKindPlayer, true), 1);
  ASSERT_EQ(saveGame(0, 0, kSecond, kSaveKindPlayer, true), 1);
  const std::vector<uint16_t> loaded = drawnMapWindow(view_.graphics());
  const std::vector<CountryPictureFacts> loadedFacts = countryPictureFacts();
  ASSERT_FALSE(loaded.empty());

  for (const char* save : {kFirst, kSecond}) {
    SCOPED_TRACE(save);
    ASSERT_EQ(loadGameWithScenario(kSaveKindPlayer, save, 0, false, false), kGameLoaded) << gameLoadRefusal();
    EXPECT_EQ(countryPictureFacts(), loadedFacts);
    EXPECT_EQ(differingPixels(drawnMapWindow(view_.graphics()), loaded), 0u);
  }
}

// The names on the map take the colour of the side holding each town as the
// save has it, not as the scenario starts: every Allied town taken by the
// Axis before the save is named in the Axis colour after the load.
TEST_F(SecondLoadDrawingTest, AfterALoadEachTownIsNamedInTheColourOfItsSavedHolder) {
  std::vector<std::string> taken;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
    if (cell == nullptr || hexField(*cell, kControl) != kControlSide2) continue;
    setHexField(*cell, kControl, kControlSide1);
    taken.push_back(objective.name);
  }
  ASSERT_FALSE(taken.empty()) << "the battle holds no Allied town";
  ASSERT_EQ(saveGame(0, 0, kTaken, kSaveKindPlayer, true), 1);

  const RecordedTexts drawn;
  ASSERT_EQ(loadGameWithScenario(kSaveKindPlayer, kTaken, 0, false, false), kGameLoaded) << gameLoadRefusal();
  size_t named = 0;
  for (const std::string& name : taken) {
    SCOPED_TRACE(name);
    // The map picture keeps the last drawing of each name.
    const auto last = std::find_if(drawn.texts.rbegin(), drawn.texts.rend(), [&name](const DrawnText& text) {
      return text.picture == kMapWorkPicture && text.text == name;
    });
    if (last == drawn.texts.rend()) continue;  // a name the map does not show
    ++named;
    EXPECT_EQ(last->colour, uiColours().colourAxisSide.packed);
  }
  EXPECT_GT(named, 0u);
}

}  // namespace
}  // namespace vostrel::test
