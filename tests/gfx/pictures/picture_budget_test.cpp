/*
 * Checks which pictures are unloaded when a load would pass the byte budget, and how the ages
 * behind that choice advance. Pictures are defined with sizes that make the byte counts easy to
 * follow, loaded in number order and aged by ticks between loads. The victim is the loaded
 * purgeable picture with the highest sum of age and class priority, so the order of loads and
 * ticks decides each result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

using namespace vostrel;
using vostrel::test::GraphicsTest;
using vostrel::test::kPictureArchive;
using kit::pictureEntry;

namespace {

// The dimensions set the charge at two bytes a pixel: 590 x 500 costs 590,000 bytes.
PictureDefinition blankPicture(int32_t width, int32_t height, int32_t evictionClass, bool purgeable) {
  PictureDefinition picture = kit::pictureEntry(kPictureArchive, "", evictionClass, purgeable);
  picture.width = width;
  picture.height = height;
  return picture;
}

// Numbers come back in ascending order, so tests can compare them with a literal list. Counting
// starts at 1, the number of the first definition.
std::vector<int32_t> loadedPictures(const GraphicsSystem& graphics) {
  std::vector<int32_t> loaded;
  for (int32_t picture = 1; picture < graphics.getPictureCount(); ++picture) {
    if (graphics.getPictureSlot(picture)->loaded) loaded.push_back(picture);
  }
  return loaded;
}

// One tick adds 1 to the age of every loaded purgeable picture, so the tests can choose exact
// ages.
void age(GraphicsSystem& graphics, int32_t ticks) {
  for (int32_t tick = 0; tick < ticks; ++tick) graphics.qvgsAgePictures();
}

}  // namespace

TEST_F(GraphicsTest, APictureOverTheBudgetEvictsTheOldestOfTheLeastImportantClass) {
  // Ten 590,000-byte pictures fill 5,900,000 bytes of the 6,000,000; the
  // 640 x 480 bitmap needs 614,400, so one picture has to go.
  struct Filler {
    int32_t evictionClass;
    int32_t ageTicks;
  };
  const std::vector<Filler> fillers = {{4, 8}, {0, 2}, {2, 5}, {3, 7}, {1, 3}, {2, 0}, {1, 4}, {4, 0}, {3, 0}, {2, 1}};
  std::vector<PictureDefinition> pictures;
  for (const Filler& filler : fillers) pictures.push_back(blankPicture(590, 500, filler.evictionClass, true));
  pictures.push_back(kit::pictureEntry(kPictureArchive, "Screen.bmp"));
  kit::BmpImage screen;
  screen.width = 640;
  screen.height = 480;
  screen.pixels.assign(640 * 480, 0x336699);
  ASSERT_TRUE(start(pictures, {{"Screen.bmp", kit::encodeBmp(screen)}}));

  // Each filler is loaded and then aged by its own ticks, so later ones stay younger.
  std::vector<int32_t> ages(fillers.size(), 0);
  // A tick also ages the pictures loaded earlier, hence the inner loop from 0 to k. Picture 1
  // collects all the ticks, 30, while picture 10 gets only its own 1.
  for (size_t k = 0; k < fillers.size(); ++k) {
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(static_cast<int32_t>(k + 1)));
    age(graphics_, fillers[k].ageTicks);
    for (size_t j = 0; j <= k; ++j) ages[j] += fillers[k].ageTicks;
  }
  ASSERT_EQ(graphics_.getPictureBytesInUse(), 5'900'000);
  for (size_t k = 0; k < fillers.size(); ++k) {
    EXPECT_EQ(graphics_.getPictureSlot(static_cast<int32_t>(k + 1))->age, ages[k]);
  }
  // Age plus class priority: 30 - 5, 22 + 5, 20, 15 - 2, 8 + 2, 5, 5 + 2,
  // 1 - 5, 1 - 2, 1. Picture 2 goes, though picture 1 is older.
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(11));
  // Picture 2 scores 22 + 5 = 27 against 30 - 5 = 25 for picture 1. Removing it is enough, since
  // 5,924,400 bytes fit the budget, so no second picture may go.
  EXPECT_EQ(loadedPictures(graphics_), (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 5'900'000 - 590'000 + 614'400);
}

TEST_F(GraphicsTest, WithNothingPurgeableThePictureLoadsOverTheBudget) {
  std::vector<PictureDefinition> pictures(10, blankPicture(590, 500, 0, false));
  // The only purgeable picture is the one being loaded, so there is nothing to evict. The load
  // must still succeed and leave 6,514,400 bytes in use.
  pictures.push_back(blankPicture(640, 480, 2, true));
  ASSERT_TRUE(start(pictures));
  for (int32_t picture = 1; picture <= 11; ++picture) ASSERT_TRUE(graphics_.qvgsEnsurePicture(picture));
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 5'900'000 + 614'400);
  EXPECT_EQ(loadedPictures(graphics_).size(), 11u);
}

TEST_F(GraphicsTest, ClassPriorityWeighsAgainstAge) {
  // Picture 1 is of class 4 (-5), picture 2 of class 0 (+5); the budget holds two.
  struct AgeCase {
    int32_t ticksBeforeSecond;
    int32_t evicted;
  };
  DefinitionFileContents contents;
  contents.pictures = {blankPicture(100, 100, 4, true), blankPicture(100, 100, 0, true),
                       blankPicture(100, 100, 2, true)};
  const std::string definitionFile = writeFile("Budget.qvg", kit::encodeDefinitions(contents));
  // After 9 ticks picture 1 scores 9 - 5 = 4 and picture 2 scores 0 + 5 = 5, so picture 2 goes.
  // After 10 ticks both score 5, and the tie goes against picture 1, the older and lower-numbered
  // one.
  for (const AgeCase& c : {AgeCase{9, 2}, AgeCase{10, 1}}) {
    GraphicsSystem& graphics = graphics_;
    // Releasing first lets the second case start with nothing loaded and no age carried over.
    graphics.qvgsRelease();
    // The budget of 45,000 bytes holds two pictures of 20,000 bytes; a third would make 60,000.
    ASSERT_TRUE(
        graphics.qvgsInit(definitionFile, test::kLayout1024x768Mode, &set_, 45'000, "Vostrel", 40, true, nullptr));
    ASSERT_TRUE(graphics.qvgsEnsurePicture(1));
    age(graphics, c.ticksBeforeSecond);
    ASSERT_TRUE(graphics.qvgsEnsurePicture(2));
    ASSERT_TRUE(graphics.qvgsEnsurePicture(3));
    EXPECT_FALSE(graphics.getPictureSlot(c.evicted)->loaded) << c.ticksBeforeSecond;
    EXPECT_EQ(loadedPictures(graphics).size(), 2u) << c.ticksBeforeSecond;
    EXPECT_EQ(graphics.getPictureBytesInUse(), 40'000);
  }
}

TEST_F(GraphicsTest, OnlyLoadedPurgeablePicturesAge) {
  ASSERT_TRUE(start({blankPicture(2, 2, 2, true), blankPicture(2, 2, 2, false), blankPicture(2, 2, 2, true)}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(2));
  // The scratch picture sits in the last slot and is not purgeable, so it must stay at age 0
  // although it is loaded. Picture 3 is the opposite case, purgeable but never loaded.
  graphics_.qvgsBindScratchPicture(2, 2, false, createPictureSurface(2, 2));
  age(graphics_, 3);
  EXPECT_EQ(graphics_.getPictureSlot(1)->age, 3);
  EXPECT_EQ(graphics_.getPictureSlot(2)->age, 0);
  EXPECT_EQ(graphics_.getPictureSlot(3)->age, 0);
  EXPECT_EQ(graphics_.getPictureSlot(graphics_.getPictureCount() - 1)->age, 0);
  EXPECT_EQ(graphics_.getPictureSlot(kBackBufferPicture)->age, 0);
  // A reload starts young again.
  graphics_.qvgsUnloadPicture(1);
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  EXPECT_EQ(graphics_.getPictureSlot(1)->age, 0);
}
