/*
 * Checks when loading a ground condition really copies a map into the work picture and when it is
 * skipped. The headless tests count the recorded draws of objective names as a sign that a load
 * went through; the others compare pixels of the work picture with the painted maps. The condition
 * shown and the editor's source function are global, so both are reset around each test. While a
 * source is set, its answer replaces the condition passed in.
 */
#include "rules/map/pictures/ground_map_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/map/pictures/map_pictures_fixture.h"

using namespace vostrel;
using vostrel::test::MapPicturesTest;
using vostrel::test::RecordingMapView;

namespace {

int editorShowsBadGround() { return 2; }
int editorShowsGoodGround() { return 1; }

// No graphics system: there is no picture to copy, but the condition is kept.
class HeadlessGroundMapTest : public ::testing::Test {
protected:
  // Runs after the base class but before view_ exists, so only the two globals are touched here.
  HeadlessGroundMapTest() {
    forgetGroundMapPicture();
    setEditorGroundModeSource(nullptr);
  }
  ~HeadlessGroundMapTest() override {
    forgetGroundMapPicture();
    setEditorGroundModeSource(nullptr);
  }

  RecordingMapView view_;
};

TEST_F(HeadlessGroundMapTest, AConditionAlreadyShownIsLoadedAgainOnlyWhenForcedOrForgotten) {
  EXPECT_EQ(groundPictureShown(), kNoGroundPictureShown);
  loadGroundMapPicture(2, false, false);
  EXPECT_EQ(groundPictureShown(), 2);
  EXPECT_EQ(view_.objectiveNameDraws, std::vector<bool>{true});

  loadGroundMapPicture(2, false, false);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 1u);

  loadGroundMapPicture(2, true, false);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 2u);

  forgetGroundMapPicture();
  EXPECT_EQ(groundPictureShown(), kNoGroundPictureShown);
  // The third argument leaves out the names, so the count stays at 2 and only groundPictureShown
  // tells that the load took place.
  loadGroundMapPicture(2, false, true);
  EXPECT_EQ(groundPictureShown(), 2);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 2u);  // names skipped

  loadGroundMapPicture(1, false, false);
  EXPECT_EQ(groundPictureShown(), 1);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 3u);
}

TEST_F(HeadlessGroundMapTest, TheOpenEditorsGroundSelectionReplacesTheCondition) {
  setEditorGroundModeSource(editorShowsBadGround);
  loadGroundMapPicture(1, false, true);
  EXPECT_EQ(groundPictureShown(), 2);

  // The editor's selection is what counts as already shown.
  setEditorGroundModeSource(editorShowsGoodGround);
  loadGroundMapPicture(1, false, false);
  EXPECT_EQ(groundPictureShown(), 1);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 1u);
  // The argument 2 differs from the condition shown, but the editor still answers 1, which is
  // shown already, so nothing is loaded.
  loadGroundMapPicture(2, false, false);
  EXPECT_EQ(view_.objectiveNameDraws.size(), 1u);

  setEditorGroundModeSource(nullptr);
  loadGroundMapPicture(2, false, false);
  EXPECT_EQ(groundPictureShown(), 2);
}

TEST_F(MapPicturesTest, TheWorkPictureTakesTheMapOfTheConditionAtItsSize) {
  ASSERT_TRUE(startWithMapPictures());
  struct Case {
    int condition;
    int32_t picture;
  };
  // Going back to 1 after 2 makes the work picture grow again, and condition 5 shows that the
  // bad-ground map also serves a value above 2.
  for (const Case& c : std::vector<Case>{{1, kGoodGroundMapPicture},
                                         {2, kBadGroundMapPicture},
                                         {1, kGoodGroundMapPicture},
                                         {5, kBadGroundMapPicture}}) {
    SCOPED_TRACE(c.condition);
    loadGroundMapPicture(c.condition, false, true);
    EXPECT_EQ(groundPictureShown(), c.condition);
    // Loads the painted map itself, since samePictures answers false when either surface is
    // absent.
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(c.picture));
    EXPECT_TRUE(samePictures(kMapWorkPicture, c.picture));
  }
  // The last case used the 40 x 24 map, so the work picture must have given up its first size of
  // 368 x 336.
  EXPECT_EQ(pictureWidth(kMapWorkPicture), badGround_.width);
  EXPECT_EQ(pictureHeight(kMapWorkPicture), badGround_.height);
}

TEST_F(MapPicturesTest, AnUnforcedLoadOfTheShownConditionLeavesTheWorkPictureAlone) {
  ASSERT_TRUE(startWithMapPictures());
  loadGroundMapPicture(1, false, true);
  // Paints over the copied map: the colour survives a skipped load and vanishes under a real one.
  ASSERT_TRUE(graphics_.qvgsFillRect(kMapWorkPicture, 0x1234, -1, -1, -1, -1, 0));
  loadGroundMapPicture(1, false, true);
  EXPECT_EQ(pixelAt(kMapWorkPicture, 5, 5), 0x1234);
  loadGroundMapPicture(1, true, true);
  EXPECT_TRUE(samePictures(kMapWorkPicture, kGoodGroundMapPicture));
}

TEST_F(MapPicturesTest, TheEditorsGroundSelectionChoosesThePicture) {
  ASSERT_TRUE(startWithMapPictures());
  setEditorGroundModeSource(editorShowsGoodGround);
  loadGroundMapPicture(2, true, true);
  EXPECT_TRUE(samePictures(kMapWorkPicture, kGoodGroundMapPicture));
}

TEST_F(MapPicturesTest, AMapPictureThatCannotBeLoadedChangesNothing) {
  // Only the bad-ground entry is missing, so condition 1 still loads and gives the state that the
  // failing load must keep.
  ASSERT_TRUE(startWithMapPictures("NoSuchMap.bmp"));
  loadGroundMapPicture(1, false, true);
  ASSERT_TRUE(graphics_.qvgsFillRect(kMapWorkPicture, 0x1234, -1, -1, -1, -1, 0));
  view_.objectiveNameDraws.clear();
  loadGroundMapPicture(2, false, false);
  EXPECT_EQ(groundPictureShown(), 1);
  EXPECT_TRUE(view_.objectiveNameDraws.empty());
  EXPECT_EQ(pictureWidth(kMapWorkPicture), goodGround_.width);
  EXPECT_EQ(pixelAt(kMapWorkPicture, 5, 5), 0x1234);
}

}  // namespace
