#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "archive_tool/archive_commands.h"
#include "data/files/scenario_data_file.h"
#include "editor/map/build_map/build_map_page.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/round_trip/page_visits.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario_save.h"
#include "gfx/pictures/picture_surface.h"
#include "loading/scenario_loading.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "support/files/archive_fixture.h"

namespace vostrel::test::painted_map_picture_test {
namespace {

constexpr int16_t kWoods = 2;
constexpr int16_t kPaintedColumn = 12;
constexpr int16_t kPaintedRow = 9;
// The map editing page's "Draw Palette" and the build map page's "Dump Map".
constexpr int16_t kDrawPaletteButton = 78;
constexpr int16_t kDumpMapButton = 76;
// The demo battle's map picture, as its scenario names it.
constexpr const char* kMapPictureEntry = "bigmap.bmp";

// The kit's battle, copied for the test alone and opened for editing on the
// map view with the editor's pictures; the test's copy is the current folder,
// as the editor makes the game folder when it enters a battle.
class PaintedMapPictureTest : public RoundTripTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_->ready()) << view_->failure();
    forgetEveryPage();
    RoundTripTest::SetUp();
    inGameFolder_.emplace(gameFolder());
  }
  void TearDown() override {
    inGameFolder_.reset();
    forgetEveryPage();
    RoundTripTest::TearDown();
  }

  const PixelBuffer& pixelsOf(int32_t picture) {
    const PictureSurface* surface = view_->graphics().qvgsGetPictureSurface(picture);
    EXPECT_NE(surface, nullptr) << "picture " << picture;
    static const PixelBuffer none;
    return surface != nullptr ? surface->pixels : none;
  }

  // The pixel at the middle of the painted hex.
  uint16_t paintedHexPixel(int32_t picture) {
    const PictureSurface* surface = view_->graphics().qvgsGetPictureSurface(picture);
    EXPECT_NE(surface, nullptr) << "picture " << picture;
    if (surface == nullptr) return 0;
    const int32_t x = hexPixelX(kPaintedColumn) + 19;
    const int32_t y = hexPixelY(kPaintedColumn, kPaintedRow) + 16;
    return surface->pixels[static_cast<size_t>(y) * static_cast<size_t>(surface->width) + static_cast<size_t>(x)];
  }

  // The scenario as the player's program loads it from the game folder.
  void loadForPlay() const {
    resetGameGlobals();
    resetScenarioLoadedWord();
    forgetGroundMapPicture();
    folders().programFolder = gameFolder().string();
    folders().battleFolder = battleFolder().string();
    folders().scenarioFolder = folders().battleFolder;
    ASSERT_TRUE(loadScenario(kWholeBattleMap)) << lastScenarioLoadFailure();
  }

  std::optional<DemoView> view_{std::in_place};
  RecordingScreen screen_;
  std::optional<CurrentFolderSwitch> inGameFolder_;
};

TEST_F(PaintedMapPictureTest, APaintedHexDumpedIntoTheScenarioArchiveIsWhatThePlayedMapShows) {
  const uint16_t kitHex = paintedHexPixel(kGoodGroundMapPicture);
  ASSERT_NE(terrainAt(kPaintedColumn, kPaintedRow), kWoods);

  // Paint: "Draw Palette" shows each hex's terrain on the map picture, then woods on the hex.
  const PageVisit mapEditing{"Map Editing", kMapEditingScreen, openMapEditingPage};
  ASSERT_NO_FATAL_FAILURE(openPageFromHub(*view_, mapEditing));
  ASSERT_NO_FATAL_FAILURE(pressOnPage(*view_, kDrawPaletteButton));
  paintTerrain(kWoods, kPaintedColumn, kPaintedRow);
  ASSERT_EQ(terrainAt(kPaintedColumn, kPaintedRow), kWoods);
  ASSERT_NO_FATAL_FAILURE(leavePage(*view_, screen_, mapEditing));
  ASSERT_EQ(saveScenarioData(), 1);

  // Dump: "Dump Map" on the build map page writes the map picture as it stands.
  const PageVisit buildMap{"Build Map", kBuildMapScreen, openBuildMapPage};
  ASSERT_NO_FATAL_FAILURE(openPageFromHub(*view_, buildMap));
  const PixelBuffer painted = pixelsOf(kMapWorkPicture);
  const uint16_t paintedHex = paintedHexPixel(kMapWorkPicture);
  ASSERT_NE(paintedHex, kitHex) << "the painted woods do not show on the map picture";
  ASSERT_NO_FATAL_FAILURE(pressOnPage(*view_, kDumpMapButton));
  ASSERT_TRUE(std::filesystem::is_regular_file(gameFolder() / "mapDump01.bmp"));

  // Replace: the dump under the map picture's name, as `vostrel-archive replace` takes it.
  std::filesystem::copy_file(gameFolder() / "mapDump01.bmp", gameFolder() / kMapPictureEntry);
  const std::string archive = (battleFolder() / kScenarioPictureArchive).string();
  const std::vector<std::string> command{"replace", archive, kMapPictureEntry};
  std::ostringstream out;
  std::ostringstream errors;
  ASSERT_EQ(archive_tool::runArchiveTool(command, out, errors), archive_tool::kSuccess) << errors.str();

  ASSERT_NO_FATAL_FAILURE(loadForPlay());
  EXPECT_EQ(terrainAt(kPaintedColumn, kPaintedRow), kWoods);
  EXPECT_EQ(paintedHexPixel(kGoodGroundMapPicture), paintedHex);
  EXPECT_TRUE(pixelsOf(kGoodGroundMapPicture) == painted) << "the played map is not the dumped picture";
}

}  // namespace
}  // namespace vostrel::test::painted_map_picture_test
