/*
 * Checks the hub page of map functions: which buttons are offered, which screens they request, and
 * the export of the map picture to a bitmap file. The page looks for its marker file and writes
 * its export in the current folder, so the fixture clears both names before and after each test.
 * The export cases replace picture 44, press button 71 and then read the file, the prompt state
 * and the work picture 16. Screen requests go to the recording screen, so no other page opens.
 */
#include "editor/map/map_functions/all_map_functions_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/archives/archive_set.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "shell/prompts/prompt.h"
#include "support/games/demo_view_fixture.h"
#include "support/graphics/picture_pixels.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace {

constexpr const char* kMarkerFile = "Marker_One";
constexpr const char* kExportFile = "transferOMA.bmp";

// The demo battle on the map view, the page opened over it in the kit's
// game folder, which is the current folder.
class AllMapFunctionsPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    removeFolderFiles();
    closeScreen();
    screenState() = ScreenState{};
  }
  void TearDown() override {
    closeScreen();
    screenState() = ScreenState{};
    // The failed export leaves its prompt open, and this state outlives the test.
    promptState() = PromptState{};
    removeFolderFiles();
  }

  static void removeFolderFiles() {
    std::filesystem::remove_all(kMarkerFile);
    // remove_all accepts a missing name and also removes a directory, which one test puts in the
    // export's place.
    std::filesystem::remove_all(kExportFile);
  }

  void openPage() {
    openAllMapFunctionsPage(30);
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }

  // The size of the map picture the export starts from.
  void makeGroundPicture(int32_t width, int32_t height) {
    GraphicsSystem& graphics = view_.graphics();
    const DisplayLock lock(&graphics);
    // The picture the view loaded has to go before a blank one of the chosen size takes its
    // number.
    graphics.qvgsUnloadPicture(44);
    ASSERT_TRUE(graphics.qvgsCreateBlankPicture(44, width, height));
    ASSERT_TRUE(paintRgb(graphics, 44, 0, 0, width, height, 0x3080C0));
  }

  // Reads four bytes, lowest first: 20 03 00 00 in hex is 800. Each byte is made unsigned before
  // it is widened, or values from 0x80 up would spill sign bits into the higher bytes.
  static int32_t fileWord(const std::string& bytes, size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
                                static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint8_t>(bytes[at + 3]) << 24);
  }

  static std::string fileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  DemoView view_;
  RecordingScreen screen_;
};

TEST_F(AllMapFunctionsPageTest, TheExportButtonsAreOfferedOnlyWhileTheMarkerFileIsThere) {
  openPage();
  // Button 65 leads to screen 14, so marking that screen missing is what disables it in both
  // columns.
  screen_.missingScreens = {14};
  struct Case {
    int16_t id;
    int16_t withoutMarker;
    int16_t withMarker;
  };
  // 0 normal, 1 disabled.
  const std::vector<Case> cases{
      {64, 0, 0}, {65, 1, 1}, {66, 0, 0}, {67, 1, 1}, {68, 1, 1}, {69, 1, 1}, {70, 1, 1}, {71, 1, 0},
      {72, 1, 1}, {73, 0, 0}, {74, 1, 0}, {75, 0, 0}, {76, 1, 1}, {77, 1, 1}, {78, 1, 1},
  };
  for (const Case& test : cases) EXPECT_EQ(queryAllMapFunctionsControlState(test.id), test.withoutMarker) << test.id;
  // The temporary stream closes at the end of this statement, so the file exists before the next
  // queries. The page is not reopened: the state is worked out at each query.
  std::ofstream(kMarkerFile).put('1');
  for (const Case& test : cases) EXPECT_EQ(queryAllMapFunctionsControlState(test.id), test.withMarker) << test.id;
  EXPECT_EQ(queryAllMapFunctionsControlState(210), -1);
}

TEST_F(AllMapFunctionsPageTest, ButtonsLeadToTheirPagesAndGoBackToTheHub) {
  openPage();
  struct Case {
    int16_t id;
    int16_t answer;
    std::vector<int32_t> screens;
  };
  // Buttons 67 and 78 answer 2 without requesting a screen; the ids outside 64 to 78 answer 0.
  const std::vector<Case> cases{
      {64, 2, {7}}, {65, 2, {14}}, {66, 2, {11}}, {68, 2, {31}}, {75, 9, {6}},
      {67, 2, {}},  {78, 2, {}},   {3, 0, {}},    {96, 0, {}},   {79, 0, {}},
  };
  for (const Case& test : cases) {
    // The recorder adds up requests, so it is emptied to leave only those of this press.
    screen_.requestedScreens.clear();
    EXPECT_EQ(handleAllMapFunctionsCommand(test.id, 0), test.answer) << test.id;
    EXPECT_EQ(screen_.requestedScreens, test.screens) << test.id;
  }
}

TEST_F(AllMapFunctionsPageTest, TheCaptionsAreWrittenLeftOfTheirButtons) {
  openPage();
  const uint16_t key = displayPixel(view_.graphics(), 0xFF00FF);
  // "Map Data" ends 4 pixels left of button 64 at (248, 627), 18 pixels down.
  bool inked = false;
  for (int32_t y = 645; y < 660; ++y) {
    for (int32_t x = 200; x < 244; ++x) inked = inked || surfacePixel(view_.graphics(), 12, x, y) != key;
  }
  EXPECT_TRUE(inked);
}

TEST_F(AllMapFunctionsPageTest, TheMapPictureIsExportedWithItsLongerSide800PixelsWide) {
  struct Case {
    int32_t width;
    int32_t height;
    int32_t exportedWidth;
    int32_t exportedHeight;
  };
  // 1000 / 1.875 = 533, made a multiple of 8.
  const std::vector<Case> cases{{1600, 1200, 800, 600}, {1000, 1500, 536, 800}};
  openPage();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.width);
    makeGroundPicture(test.width, test.height);
    EXPECT_EQ(handleAllMapFunctionsCommand(71, 0), 2);
    const std::string bytes = fileBytes(kExportFile);
    // Guards the fixed offsets read below, the highest of which is 56.
    ASSERT_GE(bytes.size(), 58U);
    EXPECT_EQ(fileWord(bytes, 18), test.exportedWidth);
    EXPECT_EQ(fileWord(bytes, 22), test.exportedHeight);
    EXPECT_EQ(static_cast<uint8_t>(bytes[28]), 24);
    // A 54-byte header comes before rows padded to a multiple of 4 bytes. At 800 x 600 a row takes
    // 2400 bytes and the file 1,440,054.
    EXPECT_EQ(bytes.size(), 54U + static_cast<size_t>(test.exportedWidth * 3 + 3) / 4 * 4 * test.exportedHeight);
    // The first pixel (blue, green, red) is the map's.
    EXPECT_NEAR(static_cast<uint8_t>(bytes[54]), 0xC0, 8);
    // The 16-bit surface drops the low bits of each colour, hence the tolerance of 8.
    EXPECT_NEAR(static_cast<uint8_t>(bytes[56]), 0x30, 8);
    // The map work picture is the drawn map again.
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(view_.graphics().qvgsGetPictureSize(16, &width, &height, nullptr));
    EXPECT_EQ(width, test.width);
    EXPECT_EQ(height, test.height);
  }
}

TEST_F(AllMapFunctionsPageTest, NoDrawnMapWritesNothing) {
  openPage();
  GraphicsSystem& graphics = view_.graphics();
  // Points picture 44 at a file that cannot be found, so the export has no map to start from; it
  // ends without a file and without a prompt.
  graphics.qvgsSetPictureSource(44, "NoSuchMap.bmp", "GamePicts.qvr");
  EXPECT_EQ(handleAllMapFunctionsCommand(71, 0), 2);
  EXPECT_FALSE(std::filesystem::exists(kExportFile));
  EXPECT_EQ(promptState().open, 0);
}

TEST_F(AllMapFunctionsPageTest, AnExportThatCannotBeWrittenIsShownInThePrompt) {
  openPage();
  makeGroundPicture(400, 300);
  // A directory under the export's name makes opening the file for writing fail.
  std::filesystem::create_directory(kExportFile);
  EXPECT_EQ(handleAllMapFunctionsCommand(71, 0), 2);
  EXPECT_EQ(promptState().open, 1);
  EXPECT_EQ(promptState().kind, kPromptMessage);
  EXPECT_TRUE(std::filesystem::is_directory(kExportFile));
}

TEST_F(AllMapFunctionsPageTest, WithoutItsButtonsPictureThePageDoesNotOpen) {
  // The page's buttons come from this archive, so it is closed before the page is asked to open.
  ASSERT_TRUE(view_.graphics().qvgsGetArchiveSet()->closeArchive("EditorPicts.qvr"));
  openAllMapFunctionsPage(30);
  EXPECT_EQ(findScreenControl(64), nullptr);
}

}  // namespace
}  // namespace vostrel::test
