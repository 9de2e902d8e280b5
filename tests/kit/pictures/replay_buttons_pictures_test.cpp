#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "colour_contrast.h"

#include "kit/art/buttons/buttons_replay_art.h"
#include "kit/game_folder_pictures.h"

using namespace vostrel;
using namespace vostrel::kit;

namespace replay_buttons_pictures_test {

namespace {

constexpr uint32_t kReplayKey = 0xFF00FF;

struct ReplayCell {
  const char* name;
  int x;
  int y;
  int width;
  int height;
  int looks;
};

uint32_t replayPixel(const BmpImage& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)];
}

// Every cell the turn status screen copies lies inside the picture, every
// look is drawn all over (no key pixel) and shows more than one colour.
TEST(ReplayButtonsPictures, EveryCellOfTheTurnStatusScreenIsDrawn) {
  const ReplayCell cells[] = {
      {"exit", 1, 1, 16, 14, 4},
      {"minimise", 1, 61, 16, 14, 4},
      {"previous turn", 20, 1, 27, 27, 4},
      {"status page", 48, 1, 27, 27, 4},
      {"map", 76, 1, 27, 27, 4},
      {"turn picture", 104, 1, 27, 27, 4},
      {"next turn", 132, 1, 27, 27, 4},
      {"turn box", 1, 121, 44, 38, 1},
      {"selected turn box", 46, 121, 44, 38, 1},
      {"briefing mark", 91, 121, 7, 36, 1},
      {"Axis combat", 101, 121, 21, 20, 1},
      {"Allied combat", 123, 121, 21, 20, 1},
      {"die 1", 1, 161, 34, 35, 1},
      {"die 6", 176, 161, 34, 35, 1},
  };
  const BmpImage picture = art::drawButtonsReplayPicture();
  for (const ReplayCell& cell : cells) {
    SCOPED_TRACE(cell.name);
    for (int look = 0; look < cell.looks; ++look) {
      const int top = cell.y + look * (cell.height + 1);
      ASSERT_LE(cell.x + cell.width, picture.width);
      ASSERT_LE(top + cell.height, picture.height);
      std::set<uint32_t> colours;
      for (int y = top; y < top + cell.height; ++y) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) colours.insert(replayPixel(picture, x, y));
      }
      EXPECT_EQ(colours.count(kReplayKey), 0U) << "look " << look;
      EXPECT_GT(colours.size(), 1U) << "look " << look;
    }
  }
}

bool sameCells(const BmpImage& picture, const ReplayCell& first, const ReplayCell& second) {
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      if (replayPixel(picture, first.x + x, first.y + y) != replayPixel(picture, second.x + x, second.y + y)) {
        return false;
      }
    }
  }
  return true;
}

// The sides' combat markers, the selected and the other turn box and the die
// faces can be told apart; the game's archive holds the picture once.
TEST(ReplayButtonsPictures, MarkersTurnBoxesAndDiceDifferAndTheGameArchiveHoldsThePicture) {
  const BmpImage picture = art::drawButtonsReplayPicture();
  EXPECT_FALSE(sameCells(picture, {"Axis", 101, 121, 21, 20, 1}, {"Allied", 123, 121, 21, 20, 1}));
  EXPECT_FALSE(sameCells(picture, {"other", 1, 121, 44, 38, 1}, {"selected", 46, 121, 44, 38, 1}));
  for (int value = 2; value <= 6; ++value) {
    EXPECT_FALSE(sameCells(picture, {"die 1", 1, 161, 34, 35, 1}, {"die", 1 + 35 * (value - 1), 161, 34, 35, 1}))
        << "die " << value;
  }
  const GameFolderPictures pictures = drawGameFolderPictures();
  int found = 0;
  for (const PictureArchiveContents& archive : pictures.archives) {
    for (const kit::ArchiveEntryBytes& entry : archive.entries) {
      if (entry.name != "ButtonsReplay.bmp") continue;
      ++found;
      EXPECT_EQ(archive.name, "GamePicts.qvr");
    }
  }
  EXPECT_EQ(found, 1);
}

// The turn status screen writes "Turn" and its number on the turn boxes,
// in grey on a box and in dark yellow on the selected one: inside its frame
// each box's face stands 3 to 1 or more from the text written on it.
TEST(ReplayButtonsPictures, TheTurnBoxesTextsReadOnTheirFaces) {
  const struct {
    const char* name;
    int x;
    uint32_t text;
  } boxes[] = {{"turn box", 1, 0x808080}, {"selected turn box", 46, 0xC0C000}};
  constexpr int kTop = 121;
  constexpr int kFrame = 2;
  const BmpImage picture = art::drawButtonsReplayPicture();
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.name);
    double least = 21.0;
    for (int y = kTop + kFrame; y < kTop + 38 - kFrame; ++y) {
      for (int x = box.x + kFrame; x < box.x + 44 - kFrame; ++x) {
        least = std::min(least, test::contrastRatio(replayPixel(picture, x, y), box.text));
      }
    }
    EXPECT_GE(least, 3.0);
  }
}

}  // namespace

}  // namespace replay_buttons_pictures_test
