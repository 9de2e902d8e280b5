/*
 * Tests the switch between drawing the map as terrain (mode 1) and as the scenario's own picture
 * (mode 2). Each case writes small archives into a temporary folder, opens them in the graphics
 * system's archive set and calls switchMapGround. The mode may change only if one of the two
 * archives holds the named picture, and a redraw is requested only along with a change. The ground
 * mode and the redraw requests are shared by all tests here, so they are reset around them.
 */
#include "editor/map/map_tools/map_ground_switch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_ground_mode.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "kit/picture_files.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "support/graphics/graphics_fixture.h"

using namespace vostrel;

namespace {

// Wraps one plain picture as an archive entry. The pixel count has to match the size, 8 x 8 = 64.
test::EntrySource plainPicture(std::string name) {
  kit::BmpImage image;
  image.width = 8;
  image.height = 8;
  image.bitCount = 24;
  image.pixels.assign(64, 0x336699);
  return {.fileName = std::move(name), .bytes = kit::encodeBmp(image)};
}

// The scenario names its picture without an ending, while the lookup wants the .bmp entry; an
// entry called just "Brenndorf" therefore doesn't count.
struct SwitchCase {
  const char* name;
  std::vector<std::string> pictureArchive;  // entries of "ScenarioPicts.qvr"
  std::vector<std::string> mapArchive;      // of "ScenarioMaps.qvr"; none: not open
  int16_t modeAfter;
};

// The scenario's map picture is "Brenndorf"; the archives are made in the
// test's folder and opened in the graphics system's archive set.
class MapGroundSwitchTest : public test::GraphicsTest {
protected:
  void SetUp() override {
    resetGameGlobals();
    forgetGroundMapPicture();
    // A fatal check in SetUp keeps the test body from running without a graphics system.
    ASSERT_TRUE(start(test::blankPictures(45, {})));
  }
  void TearDown() override {
    resetMapGroundMode();
    forgetGroundMapPicture();
    panelRefreshState() = {};
    resetGameGlobals();
  }

  void openArchive(std::string_view name, const std::vector<std::string>& entries) {
    // Cases reuse the same archive names, so the previous one is closed and its file deleted
    // before anything new is made.
    set_.closeArchive(name);
    std::filesystem::remove(folder_.path() / name);
    // An empty list leaves the archive closed and its file gone, which is how a case asks for a
    // missing archive.
    if (entries.empty()) return;
    std::vector<test::EntrySource> sources;
    for (const std::string& entry : entries) sources.push_back(plainPicture(entry));
    makeArchive(name, sources);
    ASSERT_GE(set_.openArchive(name, 0), 0);
  }
};

TEST_F(MapGroundSwitchTest, SwitchesOnlyWhenAnArchiveHoldsTheMapPicture) {
  const std::vector<SwitchCase> cases = {
      {"in neither archive", {"bigmap.bmp"}, {"other.bmp"}, 1},
      {"in the picture archive", {"Brenndorf.bmp"}, {}, 2},
      {"in the map archive", {"bigmap.bmp"}, {"Brenndorf.bmp"}, 2},
      {"named without its ending", {"Brenndorf"}, {}, 1},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a case would start in mode 2 after a successful one, and its switch would lead
    // back to 1.
    resetMapGroundMode();
    panelRefreshState() = {};
    activeScenario().bigMapName = "Brenndorf";
    openArchive("ScenarioPicts.qvr", c.pictureArchive);
    openArchive("ScenarioMaps.qvr", c.mapArchive);

    switchMapGround();

    EXPECT_EQ(getMapGroundMode(), c.modeAfter);
    // Request 2 for panel 13 appears only with the picture mode; a refused switch leaves it at 0.
    EXPECT_EQ(pendingRedrawRequest(13), c.modeAfter == 2 ? 2 : 0);
  }
}

TEST_F(MapGroundSwitchTest, ASecondSwitchGoesBackToTheTerrain) {
  activeScenario().bigMapName = "Brenndorf";
  openArchive("ScenarioPicts.qvr", {"Brenndorf.bmp"});
  switchMapGround();
  switchMapGround();
  EXPECT_EQ(getMapGroundMode(), 1);
}

// A plain TEST, without the fixture, so that no graphics system is started by it.
TEST(MapGroundSwitchHeadless, WithoutPicturesTheModeStays) {
  // The mode outlives a single test, so the starting value is set here and not assumed.
  resetMapGroundMode();
  switchMapGround();
  EXPECT_EQ(getMapGroundMode(), 1);
  EXPECT_EQ(pendingRedrawRequest(13), 0);
}

}  // namespace
