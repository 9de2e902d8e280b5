#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/art/buttons/buttons_drop_zone_art.h"
#include "kit/art/indexed_picture.h"
#include "kit/art/panels/map_panel_art.h"
#include "kit/game_folder_pictures.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace drop_zone_pictures_test {

namespace {

constexpr uint32_t kKey = 0xFF00FF;

struct Face {
  int x;
  int y;
  int width;
  int height;
};

std::vector<uint32_t> pixelsOf(const BmpImage& picture, const Face& face) {
  std::vector<uint32_t> pixels;
  for (int y = face.y; y < face.y + face.height; ++y) {
    for (int x = face.x; x < face.x + face.width; ++x) {
      pixels.push_back(picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) +
                                      static_cast<size_t>(x)]);
    }
  }
  return pixels;
}

// The archive entry of that name in the game folder's pictures; empty when
// the folder lacks it, holds it elsewhere or more than once.
std::string entryBytes(const GameFolderPictures& pictures, const std::string& archiveName,
                       const std::string& entryName) {
  std::string bytes;
  int found = 0;
  for (const PictureArchiveContents& archive : pictures.archives) {
    for (const kit::ArchiveEntryBytes& entry : archive.entries) {
      if (entry.name != entryName) continue;
      ++found;
      if (archive.name == archiveName) bytes = entry.bytes;
    }
  }
  return found == 1 ? bytes : std::string();
}

// The four looks of each face lie one below the other, the face's height
// plus 1 apart, every pixel drawn; no look of one face covers another's.
TEST(DropZonePictures, ButtonsHoldEveryFaceInFourLooks) {
  const Face faces[] = {{1, 1, 16, 14}, {1, 61, 16, 14}, {58, 1, 43, 43}, {58, 177, 43, 43}, {102, 1, 43, 43}};
  const BmpImage picture = art::drawButtonsDropZonePicture();
  std::vector<Face> looks;
  for (const Face& face : faces) {
    for (int look = 0; look < 4; ++look) looks.push_back({face.x, face.y + look * (face.height + 1), face.width, face.height});
  }
  for (size_t i = 0; i < looks.size(); ++i) {
    const Face& look = looks[i];
    SCOPED_TRACE(std::to_string(look.x) + ", " + std::to_string(look.y));
    ASSERT_LE(look.x + look.width, picture.width);
    ASSERT_LE(look.y + look.height, picture.height);
    for (const uint32_t pixel : pixelsOf(picture, look)) ASSERT_NE(pixel, kKey);
    for (size_t j = i + 1; j < looks.size(); ++j) {
      const Face& other = looks[j];
      EXPECT_FALSE(look.x < other.x + other.width && other.x < look.x + look.width &&
                   look.y < other.y + other.height && other.y < look.y + look.height)
          << other.x << ", " << other.y;
    }
  }
  // Done, next and previous can be told apart, and so can a face's normal and disabled looks.
  EXPECT_NE(pixelsOf(picture, {58, 1, 43, 43}), pixelsOf(picture, {58, 177, 43, 43}));
  EXPECT_NE(pixelsOf(picture, {58, 177, 43, 43}), pixelsOf(picture, {102, 1, 43, 43}));
  EXPECT_NE(pixelsOf(picture, {58, 1, 43, 43}), pixelsOf(picture, {58, 1 + 3 * 44, 43, 43}));
}

TEST(DropZonePictures, ThePanelsFindTheirPicturesInTheGamePictures) {
  const GameFolderPictures pictures = drawGameFolderPictures();
  EXPECT_EQ(entryBytes(pictures, "GamePicts.qvr", "ButtonsDropZone.bmp"),
            encodeBmp(art::withColourTable(art::drawButtonsDropZonePicture())));
  // The frame the map window lays under the panels: 817 x 70 with its rim drawn.
  const BmpImage frame = art::drawMapPanelFrame();
  EXPECT_EQ(frame.width, 817);
  EXPECT_EQ(frame.height, 70);
  EXPECT_NE(pixelsOf(frame, {0, 0, 1, 1})[0], kKey);
  EXPECT_NE(pixelsOf(frame, {816, 69, 1, 1})[0], kKey);
  EXPECT_EQ(entryBytes(pictures, "GamePicts.qvr", "dropZone.bmp"), encodeBmp(art::withColourTable(frame)));
}

}  // namespace

}  // namespace drop_zone_pictures_test
