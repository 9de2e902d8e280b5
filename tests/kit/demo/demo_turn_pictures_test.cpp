#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/system/graphics_system.h"
#include "kit/art/screens/briefing_picture_art.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_turn_pictures.h"
#include "kit/picture_files.h"
#include "shell/screens/screen_backgrounds.h"
#include "shell/screens/screen_switching.h"
#include "support/games/demo_view_fixture.h"
#include "ui/screen/screen_state.h"

using namespace vostrel;

namespace demo_turn_pictures_test {
namespace {

std::string backgroundSource(GraphicsSystem& graphics) {
  const PictureDefinition* background = graphics.getPictureDefinition(kScreenBackgroundPicture);
  return background->archiveName + ":" + background->entryName;
}

// The Axis holds the west bank at the start (the demo battle's own test pins
// the control of every hex) and must cross the Vessa: its first briefing
// sends it over to the east bank, which the Allied briefing holds.
TEST(DemoTurnPictures, TheAxisBriefingSendsItAcrossTheRiver) {
  const auto joined = [](uint8_t side) {
    std::string text;
    for (const std::string& line : kit::demoBriefingLines(side, 1)) text += line + " ";
    return text;
  };
  EXPECT_NE(joined(kSideAxis).find("to the east bank"), std::string::npos) << joined(kSideAxis);
  EXPECT_EQ(joined(kSideAxis).find("west bank"), std::string::npos) << joined(kSideAxis);
  EXPECT_NE(joined(kSideAllied).find("Hold the east bank"), std::string::npos) << joined(kSideAllied);
  EXPECT_TRUE(kit::demoBriefingLines(kSideAxis, 4).empty());
}

// The turn-start screen's background, as the screen switch loads it, in the
// kit's folder with the demo battle loaded: the side to move's briefing of
// turns 1 to 3 from the battle's briefing archive, later the side's picture.
TEST(DemoTurnPictures, TheTurnStartBackgroundIsTheBriefingOfTheTurnOrTheSidePicture) {
  test::DemoView view;
  ASSERT_TRUE(view.ready()) << view.failure();
  const struct {
    int16_t side;
    int16_t turn;
    const char* source;
  } cases[] = {
      {1, 2, "BriefingPicts.qvr:Varnian Turn_02.bmp"},
      {2, 1, "BriefingPicts.qvr:Coalition Turn_01.bmp"},
      {2, 3, "BriefingPicts.qvr:Coalition Turn_03.bmp"},
      {1, 4, "ScenarioPicts.qvr:Varnian Turn.bmp"},
      {2, 14, "ScenarioPicts.qvr:Coalition Turn.bmp"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.source);
    gameState().sideToMove = test.side;
    gameState().turn = test.turn;
    // 0: the picture itself loaded, not the fallback.
    EXPECT_EQ(loadScreenBackground(kTurnBriefingBackground, true), 0);
    EXPECT_EQ(backgroundSource(view.graphics()), test.source);
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(view.graphics().qvgsGetPictureDims(kScreenBackgroundPicture, width, height));
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
  }
}

const kit::DemoPicture* pictureNamed(const std::vector<kit::DemoPicture>& pictures, const std::string& name) {
  for (const kit::DemoPicture& picture : pictures) {
    if (picture.entryName == name) return &picture;
  }
  return nullptr;
}

// The cut scenario has turn pictures of its own: its side pictures, which its
// turn start shows (its folder holds no briefings), name the cut, not the
// battle it was cut from.
TEST(DemoTurnPictures, TheCutsTurnPicturesNameTheCut) {
  kit::buildDemoBattle();
  const std::vector<kit::DemoPicture> sides = kit::drawDemoSideTurnPictures();
  const struct {
    uint8_t side;
    std::string battleName;
    std::string cutName;
  } cases[] = {{kSideAxis, "Varnian Turn", "Bridgehead Varnian Turn"},
               {kSideAllied, "Coalition Turn", "Bridgehead Coalition Turn"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.cutName);
    const kit::DemoPicture* battle = pictureNamed(sides, test.battleName + ".bmp");
    const kit::DemoPicture* cut = pictureNamed(sides, test.cutName + ".bmp");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(cut, nullptr);
    const BattleInfo& info = battleInfo();
    const kit::art::BriefingPictureText cutText{test.side == kSideAxis ? info.axisSideName : info.alliedSideName, "",
                                                {"Brenndorf Bridgehead"},
                                                test.side == kSideAxis ? kit::kDemoAxisColour : kit::kDemoAlliedColour};
    EXPECT_EQ(cut->bytes, kit::encodeBmp(kit::art::drawBriefingPicture(cutText)));
    EXPECT_NE(cut->bytes, battle->bytes);
  }
  kit::buildDemoScenarioCut();
  EXPECT_EQ(activeScenario().axisTurnName, "Bridgehead Varnian Turn");
  EXPECT_EQ(activeScenario().alliedTurnName, "Bridgehead Coalition Turn");
  resetGameGlobals();
}

// Each briefing shows its own side and turn on the screen's whole size.
TEST(DemoTurnPictures, BriefingsDifferBySideAndTurn) {
  const kit::art::BriefingPictureText first{"Varnian Pact", "Turn 1", {"Force the river."}, 0x6070A0};
  kit::art::BriefingPictureText secondTurn = first;
  secondTurn.turn = "Turn 2";
  kit::art::BriefingPictureText otherSide = first;
  otherSide.side = "Western Coalition";
  const kit::BmpImage one = kit::art::drawBriefingPicture(first);
  EXPECT_EQ(one.width, kit::art::kBriefingPictureWidth);
  EXPECT_EQ(one.height, kit::art::kBriefingPictureHeight);
  EXPECT_NE(one.pixels, kit::art::drawBriefingPicture(secondTurn).pixels);
  EXPECT_NE(one.pixels, kit::art::drawBriefingPicture(otherSide).pixels);
}

}  // namespace
}  // namespace demo_turn_pictures_test
