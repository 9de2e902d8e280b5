#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "kit/picture_files.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "support/graphics/graphics_fixture.h"

namespace vostrel::test {

inline constexpr int32_t kScenarioPictureSlots = 45;
inline constexpr int32_t kBorderPictureSlot = 28;
inline constexpr int32_t kProgressBarSlot = 35;

// A BMP of one colour (0xRRGGBB).
inline kit::BmpImage plainBmp(int32_t width, int32_t height, uint32_t colour) {
  kit::BmpImage image;
  image.width = width;
  image.height = height;
  image.bitCount = 24;
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
  return image;
}

inline EntrySource bmpEntry(std::string name, const kit::BmpImage& image) {
  return EntrySource{.fileName = std::move(name), .bytes = kit::encodeBmp(image)};
}

// A graphics system whose definition file declares the scenario's picture
// slots; the battle folder is the test's folder, where "ScenarioPicts.qvr" is
// made from the entries a test gives.
class ScenarioPicturesTest : public GraphicsTest {
protected:
  void SetUp() override {
    resetGameGlobals();
    forgetGroundMapPicture();
    folders().battleFolder = folder_.path().string();
  }
  void TearDown() override { resetGameGlobals(); }

  // Starts the graphics system with the game's own pictures (the border cells
  // and the progress bar) in the test archive.
  bool startPictures(const std::vector<EntrySource>& gameEntries = {}) {
    std::vector<PictureDefinition> pictures;
    for (int32_t slot = 1; slot <= kScenarioPictureSlots; ++slot) {
      PictureDefinition picture = kit::pictureEntry("ScenarioPicts.qvr", "unset.bmp", 2, false, true);
      if (slot == kBorderPictureSlot) picture = kit::pictureEntry(kPictureArchive, "border.bmp", 2, false, true);
      if (slot == kProgressBarSlot) picture = kit::pictureEntry(kPictureArchive, "bar.bmp");
      pictures.push_back(picture);
    }
    return start(pictures, gameEntries, 60'000'000);
  }

  // Makes and opens the battle's picture archive.
  void makeScenarioArchive(const std::vector<EntrySource>& entries, std::string_view name = "ScenarioPicts.qvr") {
    makeArchive(name, entries);
    set_.openArchive(name, 0);
  }

  uint16_t displayPixel(uint8_t red, uint8_t green, uint8_t blue) const {
    return graphics_.qvgsIsRgb555() ? packColour555(red, green, blue) : packColour565(red, green, blue);
  }
};

}  // namespace vostrel::test
