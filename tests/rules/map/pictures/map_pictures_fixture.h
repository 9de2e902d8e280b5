#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/picture_files.h"
#include "kit/scenario_builder.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "support/stand_ins/recording_map_view.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

// The size of the small scenario's whole-map picture.
inline constexpr int32_t kSmallMapPictureWidth = 368;
inline constexpr int32_t kSmallMapPictureHeight = 336;

// A started graphics system whose definition file declares the map pictures:
// the work picture as a blank picture and the two painted maps as bitmaps of
// the archive (the bad-ground one of another size); every other picture up
// to them is a small blank one. The small scenario is loaded and the map view
// records what it is asked.
class MapPicturesTest : public GraphicsTest {
protected:
  MapPicturesTest()
      : goodGround_(kit::patternedBmp(kSmallMapPictureWidth, kSmallMapPictureHeight, 24)),
        badGround_(kit::patternedBmp(40, 24, 16)) {
    kit::buildSmallScenario();
    forgetGroundMapPicture();
    setEditorGroundModeSource(nullptr);
  }
  ~MapPicturesTest() override {
    forgetGroundMapPicture();
    setEditorGroundModeSource(nullptr);
    resetGameGlobals();
  }

  // `badGroundEntry` names the bad-ground map's entry, which need not be in the archive.
  bool startWithMapPictures(const std::string& badGroundEntry = "BadGround.bmp") {
    std::vector<PictureDefinition> pictures(kBadGroundMapPicture);
    for (PictureDefinition& blank : pictures) {
      blank.width = 4;
      blank.height = 4;
    }
    pictures[kMapWorkPicture - 1].width = kSmallMapPictureWidth;
    pictures[kMapWorkPicture - 1].height = kSmallMapPictureHeight;
    pictures[kGoodGroundMapPicture - 1] = kit::pictureEntry(kPictureArchive, "GoodGround.bmp");
    pictures[kBadGroundMapPicture - 1] = kit::pictureEntry(kPictureArchive, badGroundEntry);
    return start(pictures,
                 {{"GoodGround.bmp", kit::encodeBmp(goodGround_)}, {"BadGround.bmp", kit::encodeBmp(badGround_)}});
  }

  int32_t pictureWidth(int32_t picture) const { return graphics_.qvgsGetPictureSurface(picture)->width; }
  int32_t pictureHeight(int32_t picture) const { return graphics_.qvgsGetPictureSurface(picture)->height; }

  // Whether two loaded pictures have the same size and pixels.
  bool samePictures(int32_t first, int32_t second) const {
    const PictureSurface* a = graphics_.qvgsGetPictureSurface(first);
    const PictureSurface* b = graphics_.qvgsGetPictureSurface(second);
    return a != nullptr && b != nullptr && a->width == b->width && a->height == b->height && a->pixels == b->pixels;
  }

  kit::BmpImage goodGround_;
  kit::BmpImage badGround_;
  RecordingMapView view_;
};

}  // namespace vostrel::test
