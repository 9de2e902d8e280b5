#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/pictures/bmp_picture.h"
#include "gfx/text/bitmap_font_layout.h"
#include "kit/demo_battle/demo_battle.h"
#include "kit/game_folder.h"
#include "kit/interface_definition.h"
#include "platform/files/whole_file.h"
#include "support/files/temp_folder.h"
#include "support/graphics/graphics_fixture.h"
#include "../pictures/colour_contrast.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_records.h"

using namespace vostrel;
namespace fs = std::filesystem;

namespace {

// The folder is drawn once for the whole suite: drawing it takes a while.
class GameFolderTest : public test::GraphicsTest {
protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test::TempFolder>();
    written_ = kit::writeGameFolder(folder_->path());
  }
  static void TearDownTestSuite() { folder_.reset(); }

  // The graphics system as the program starts it in the folder.
  bool startInFolder() {
    if (!written_.empty()) {
      ADD_FAILURE() << written_;
      return false;
    }
    if (!set_.setArchiveGameFolder(kit::programPath(folder_->path()))) return false;
    for (const char* archive :
         {"Picts.qvr", "Views.qvr", "Backgrounds.qvr", "EditorPicts.qvr", "GamePicts.qvr", "StandardSplash.qvr"}) {
      if (set_.openArchive(archive, 0) < 0) {
        ADD_FAILURE() << archive << " does not open";
        return false;
      }
    }
    const std::string definitions = kit::programPath(folder_->path() / "TEV_Editor.qvg");
    if (!graphics_.qvgsInit(definitions, test::kLayout1024x768Mode, &set_, 6'000'000, "Vostrel", 40, true, nullptr)) {
      ADD_FAILURE() << "qvgsInit: error " << graphics_.qvgsGetLastError();
      return false;
    }
    graphics_.qvgsStopRenderThread();
    return true;
  }

  uint16_t pixel(uint8_t red, uint8_t green, uint8_t blue) const {
    return graphics_.qvgsIsRgb555() ? packColour555(red, green, blue) : packColour565(red, green, blue);
  }

  static std::unique_ptr<test::TempFolder> folder_;
  static std::string written_;
};

std::unique_ptr<test::TempFolder> GameFolderTest::folder_;
std::string GameFolderTest::written_;

TEST_F(GameFolderTest, EveryPictureOfTheStartSetLoads) {
  ASSERT_TRUE(startInFolder());
  for (const int32_t slot : {1, 11, 17, 48, 15, 21, 14, 19, 23, 30, 28, 47, 31, 34}) {
    EXPECT_TRUE(graphics_.qvgsEnsurePicture(slot)) << "picture " << slot;
  }
}

// The map reads the hex mask's colours as they load: the neighbour colours
// must come through the folder's pictures exactly.
TEST_F(GameFolderTest, HexMaskLoadsWithItsExactNeighbourColours) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(17));
  struct Point {
    int32_t x;
    int32_t y;
    uint16_t expected;
  };
  const std::vector<Point> points{{300, 170, pixel(0, 255, 0)},
                                  {302, 178, pixel(0, 255, 0)},
                                  {302, 194, pixel(255, 0, 0)},
                                  {300, 201, pixel(255, 0, 0)},
                                  {315, 186, pixel(255, 255, 255)}};
  for (const Point& point : points) {
    EXPECT_EQ(pixelAt(17, point.x, point.y), point.expected) << point.x << ", " << point.y;
  }
}

// Where the title screen's buttons stand the background is one plain colour;
// the name above them is drawn in several.
TEST_F(GameFolderTest, WelcomeIsTheBackgroundWithCalmAreasForTheButtons) {
  ASSERT_TRUE(startInFolder());
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(graphics_.qvgsGetPictureDims(11, width, height));
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
  for (const int32_t left : {32, 798}) {
    const uint16_t plain = pixelAt(11, left, 220);
    int32_t differing = 0;
    for (int32_t y = 220; y < 720; ++y) {
      for (int32_t x = left; x < left + 200; ++x) differing += pixelAt(11, x, y) != plain ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "area at x " << left;
  }
  std::set<uint16_t> titleColours;
  for (int32_t x = 300; x < 724; ++x) titleColours.insert(pixelAt(11, x, 80));
  EXPECT_GE(titleColours.size(), 3u);
}

// The map screens' frame: the editor's list right of the map (rows from
// y 208 to 765) and its button bar below (captions from x 50 to 812) each
// stand on one plain box, with no edge between two boxes through a row or a
// caption; the column's head box ends above the list.
TEST_F(GameFolderTest, TheListAndTheButtonBarEachStandOnOneBox) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsSetPictureSource(25, "Background.bmp", "Backgrounds.qvr"));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(25));
  const uint16_t listGround = pixelAt(25, 900, 215);
  for (int32_t y = 215; y < 760; ++y) EXPECT_EQ(pixelAt(25, 900, y), listGround) << "list column at y " << y;
  EXPECT_NE(pixelAt(25, 900, 204), listGround) << "no edge between the head box and the list";
  const uint16_t barGround = pixelAt(25, 50, 700);
  for (int32_t x = 50; x < 810; ++x) EXPECT_EQ(pixelAt(25, x, 700), barGround) << "button bar at x " << x;
}

// Every background a screen may ask for, at the size the screens draw on.
TEST_F(GameFolderTest, EveryScreenBackgroundLoadsAtItsSize) {
  ASSERT_TRUE(startInFolder());
  struct Background {
    const char* entry;
    int32_t width;
    int32_t height;
  };
  const Background backgrounds[] = {
      {"Welcome.bmp", 1024, 768},          {"PlainGround.bmp", 1024, 768},     {"Background.bmp", 1024, 768},
      {"Background_hi.bmp", 1280, 1024},   {"emailBackground.bmp", 1024, 768}, {"Start_4.bmp", 1024, 768},
      {"centre1280x1024.bmp", 1280, 1024},
  };
  for (const Background& background : backgrounds) {
    ASSERT_TRUE(graphics_.qvgsSetPictureSource(25, background.entry, "Backgrounds.qvr"));
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(graphics_.qvgsGetPictureDims(25, width, height)) << background.entry;
    EXPECT_EQ(width, background.width) << background.entry;
    EXPECT_EQ(height, background.height) << background.entry;
  }
}

// The question box's and the loading bar's pictures, each where its definition record says.
TEST_F(GameFolderTest, PromptPicturesLoadAtTheirSizesFromTheirArchives) {
  ASSERT_TRUE(startInFolder());
  struct Placed {
    int32_t slot;
    const char* archive;
    int32_t width;
    int32_t height;
  };
  const Placed pictures[] = {
      {14, "Picts.qvr", 1018, 270},
      {21, "Picts.qvr", 619, 298},
      {35, "StandardSplash.qvr", 746, 119},
      {43, "StandardSplash.qvr", 1024, 768},
  };
  for (const Placed& placed : pictures) {
    const PictureDefinition& definition = graphics_.getDefinitions().pictureDefs[static_cast<size_t>(placed.slot)];
    EXPECT_EQ(definition.archiveName, placed.archive) << "picture " << placed.slot;
    EXPECT_TRUE(graphics_.qvgsEnsurePicture(placed.slot)) << "picture " << placed.slot;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(graphics_.qvgsGetPictureDims(placed.slot, width, height)) << "picture " << placed.slot;
    EXPECT_EQ(width, placed.width) << "picture " << placed.slot;
    EXPECT_EQ(height, placed.height) << "picture " << placed.slot;
  }
}

// The information pop-up's panel shows its pages over a picture of the
// interface definition; the pages write in the colour words yellow, white,
// light grey, grey, cyan, green, red and light red, each with a black shadow,
// anywhere inside the panel's frame. Every one must stand out from every
// pixel of that ground at 3 : 1 or more.
TEST_F(GameFolderTest, TheInformationPopUpsGroundLetsEachOfItsTextColoursRead) {
  const InterfaceDefinitionSource definition = kit::kitInterfaceDefinition();
  int32_t ground = -1;
  for (const QviPanel& panel : definition.panels) {
    if (panel.id != 1) continue;
    for (const PanelControl& control : panel.controls) {
      if (control.z != 0) continue;  // the pages' own picture lies above it
      for (const QviElement& element : definition.elements) {
        if (element.id == control.elementId) ground = element.custom.values[0];
      }
    }
  }
  ASSERT_GT(ground, 0);
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(ground));
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(graphics_.qvgsGetPictureDims(ground, width, height));
  ASSERT_EQ(width, 619);
  ASSERT_EQ(height, 298);
  constexpr std::array<uint32_t, 9> kTextColours = {0xC0C000, 0xFFFF00, 0xFFFFFF, 0xC0C0C0, 0x808080,
                                                    0x00FFFF, 0x00C000, 0xFF0000, 0xFF4040};
  constexpr int32_t kFrame = 3;
  for (int32_t y = kFrame; y < height - kFrame; ++y) {
    for (int32_t x = kFrame; x < width - kFrame; ++x) {
      const uint16_t shown = pixelAt(ground, x, y);
      const uint32_t rgb = static_cast<uint32_t>(red565To8(shown)) << 16 |
                           static_cast<uint32_t>(green565To8(shown)) << 8 | blue16To8(shown);
      for (const uint32_t colour : kTextColours) {
        ASSERT_GE(test::contrastRatio(colour, rgb), 3.0)
            << "text " << std::hex << colour << " on " << rgb << " at (" << std::dec << x << ", " << y << ")";
      }
    }
  }
}

// Both are copied opaque onto the work picture, where a key pixel would let
// the screen beneath show through.
TEST_F(GameFolderTest, PromptBackgroundAndExitPictureHoldNoColourKey) {
  ASSERT_TRUE(startInFolder());
  const uint16_t key = pixel(255, 0, 255);
  for (const int32_t slot : {21, 43}) {
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(slot));
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(graphics_.qvgsGetPictureDims(slot, width, height));
    int32_t keyed = 0;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) keyed += pixelAt(slot, x, y) == key ? 1 : 0;
    }
    EXPECT_EQ(keyed, 0) << "picture " << slot;
  }
}

struct FrameColumn {
  int32_t x;
  int32_t width;
};
// Captioned buttons, option buttons off and on, the prompt's buttons.
constexpr std::array<FrameColumn, 4> kFrameColumns{{{1, 226}, {228, 311}, {540, 311}, {852, 166}}};
constexpr int32_t kFrameHeight = 44;
constexpr int32_t kOverlayRow = 4;

int32_t frameRowY(int32_t row) { return 1 + 45 * row; }

// Each frame of picture 14 fills its 44-high box exactly, with colour key
// around it, so that a copy of one look never takes in a line of the next.
TEST_F(GameFolderTest, ButtonFramesFillTheirBoxesWithKeyBetween) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(14));
  const uint16_t key = pixel(255, 0, 255);
  const auto isKey = [&](int32_t x, int32_t y) {
    const uint16_t value = pixelAt(14, x, y);
    return value == key || value == 0xDEAD;  // outside the picture counts as key
  };
  for (const FrameColumn& column : kFrameColumns) {
    for (int32_t row = 0; row < 6; ++row) {
      const int32_t top = frameRowY(row);
      const int32_t right = column.x + column.width - 1;
      const int32_t bottom = top + kFrameHeight - 1;
      SCOPED_TRACE("column " + std::to_string(column.x) + ", row " + std::to_string(row));
      for (int32_t x = column.x; x <= right; ++x) {
        EXPECT_TRUE(isKey(x, top - 1) && isKey(x, bottom + 1)) << "x " << x;
        EXPECT_FALSE(isKey(x, top) || isKey(x, bottom)) << "x " << x;
      }
      for (int32_t y = top; y <= bottom; ++y) {
        EXPECT_TRUE(isKey(column.x - 1, y) && isKey(right + 1, y)) << "y " << y;
        EXPECT_FALSE(isKey(column.x, y) || isKey(right, y)) << "y " << y;
      }
      // The overlay is a rim over whatever lies beneath it.
      EXPECT_EQ(isKey(column.x + column.width / 2, top + kFrameHeight / 2), row == kOverlayRow);
    }
  }
}

std::vector<uint16_t> frameCell(const std::function<uint16_t(int32_t, int32_t)>& at, const FrameColumn& column,
                                int32_t row) {
  std::vector<uint16_t> cell;
  for (int32_t y = frameRowY(row); y < frameRowY(row) + kFrameHeight; ++y) {
    for (int32_t x = column.x; x < column.x + column.width; ++x) cell.push_back(at(x, y));
  }
  return cell;
}

// Hover, pressed, disabled and normal look different in every column, and an
// option button shows whether it is on.
TEST_F(GameFolderTest, ButtonLooksDifferFromEachOther) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(14));
  const auto at = [&](int32_t x, int32_t y) { return pixelAt(14, x, y); };
  for (const FrameColumn& column : kFrameColumns) {
    const int32_t looks[] = {1, 2, 3, 5};
    for (const int32_t first : looks) {
      for (const int32_t second : looks) {
        if (first < second) {
          EXPECT_NE(frameCell(at, column, first), frameCell(at, column, second))
              << "column " << column.x << ", rows " << first << " and " << second;
        }
      }
    }
  }
  for (const int32_t row : {1, 2, 5}) {
    EXPECT_NE(frameCell(at, kFrameColumns[1], row), frameCell(at, kFrameColumns[2], row)) << "row " << row;
  }
}

// A glyph's cell as text: '#' face pixels, '+' edge pixels, '.' the rest.
std::string cellPattern(int32_t font, uint16_t face, uint16_t edge,
                        const std::function<uint16_t(int32_t, int32_t)>& at) {
  const BitmapFontLayout& layout = kBitmapFontLayouts[static_cast<size_t>(font)];
  std::string pattern;
  for (int32_t y = 0; y < layout.cellHeight; ++y) {
    for (int32_t x = 0; x < layout.cellWidth; ++x) {
      const uint16_t value = at(x, y);
      pattern += value == face ? '#' : value == edge ? '+' : '.';
    }
  }
  return pattern;
}

TEST_F(GameFolderTest, BitmapFontsDrawLettersThatDifferFromEachOther) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(12));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(15));
  ASSERT_TRUE(graphics_.qvgsPrepareBitmapFont(15));
  const uint16_t white = pixel(255, 255, 255);
  const uint16_t blue = pixel(0, 0, 255);
  const uint16_t grey = pixel(128, 128, 128);
  for (int32_t font = 0; font < 6; ++font) {
    int16_t narrow = 0;
    int16_t wide = 0;
    ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("I", font, &narrow, nullptr));
    ASSERT_TRUE(graphics_.qvgsMeasureBitmapText("W", font, &wide, nullptr));
    EXPECT_LT(narrow, wide) << "font " << font;

    std::set<std::string> patterns;
    for (int code = 33; code <= 126; ++code) {
      const char text[] = {static_cast<char>(code), '\0'};
      ASSERT_TRUE(graphics_.qvgsFillRect(12, grey, 0, 0, 40, 40, 0));
      ASSERT_TRUE(graphics_.qvgsDrawBitmapText(15, 12, text, 10, 10, white, blue, font, false, 0, -1));
      const std::string pattern =
          cellPattern(font, white, blue, [&](int32_t x, int32_t y) { return pixelAt(12, 10 + x, 10 + y); });
      EXPECT_NE(pattern.find('#'), std::string::npos) << "font " << font << " '" << text << "' has no ink";
      EXPECT_TRUE(patterns.insert(pattern).second) << "font " << font << " '" << text << "' looks like another";
    }
  }
}

TEST_F(GameFolderTest, ProportionalFontMeasuresAndDraws) {
  ASSERT_TRUE(startInFolder());
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(12));
  EXPECT_LT(graphics_.qvgsGetTextWidth(1, "I"), graphics_.qvgsGetTextWidth(1, "W"));
  EXPECT_GT(graphics_.qvgsGetTextHeight(1, "Vostrel"), 0);
  const uint16_t grey = pixel(128, 128, 128);
  ASSERT_TRUE(graphics_.qvgsFillRect(12, grey, 0, 0, 200, 40, 0));
  ASSERT_TRUE(graphics_.qvgsDrawTextLeftAt(1, 12, 4, 4, "Vostrel"));
  int32_t inked = 0;
  for (int32_t y = 0; y < 40; ++y) {
    for (int32_t x = 0; x < 200; ++x) inked += pixelAt(12, x, y) != grey ? 1 : 0;
  }
  EXPECT_GT(inked, 50);
}

// A shape that the program selects has a frame inside its picture with
// something drawn in it, and its hot spot inside the frame (the placement
// cursor, 13, is drawn by the game when it is chosen).
TEST_F(GameFolderTest, PointerShapesLoad) {
  ASSERT_TRUE(startInFolder());
  const std::vector<CursorDefinition>& cursors = graphics_.getDefinitions().cursorDefs;
  for (const int32_t shape : {1, 2, 25, 38}) {
    ASSERT_LT(shape, static_cast<int32_t>(cursors.size()));
    const CursorDefinition& cursor = cursors[static_cast<size_t>(shape)];
    ASSERT_GE(cursor.frameCount, 1) << "shape " << shape;
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(graphics_.qvgsGetPictureDims(cursor.picture, width, height)) << "shape " << shape;
    const PictureFrame& frame = cursor.frames[0];
    ASSERT_LE(frame.x + cursor.frameWidth, width);
    ASSERT_LE(frame.y + cursor.frameHeight, height);
    EXPECT_LT(cursor.hotSpotX, cursor.frameWidth);
    EXPECT_LT(cursor.hotSpotY, cursor.frameHeight);
    const uint16_t key = pixel(255, 0, 255);
    int32_t drawn = 0;
    for (int32_t y = 0; y < cursor.frameHeight; ++y) {
      for (int32_t x = 0; x < cursor.frameWidth; ++x) drawn += pixelAt(cursor.picture, frame.x + x, frame.y + y) != key;
    }
    EXPECT_GT(drawn, 40) << "shape " << shape;
  }
}

std::optional<std::vector<uint8_t>> wholeFile(const fs::path& file) {
  return platform::readWholeHostFile(file.string(), size_t{1} << 26);
}

TEST_F(GameFolderTest, SplashIsA407By600TrueColourBitmap) {
  ASSERT_EQ(written_, "");
  const std::optional<std::vector<uint8_t>> bytes = wholeFile(folder_->path() / "Splash.bmp");
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), kBmpHeadersSize);
  std::array<uint8_t, kBmpHeadersSize> headers{};
  std::copy_n(bytes->begin(), kBmpHeadersSize, headers.begin());
  const std::optional<BmpHeader> header = parseBmpHeaders(headers);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->width, 407);
  EXPECT_EQ(header->height, 600);
  EXPECT_EQ(header->bitCount, 24);
  EXPECT_EQ(header->fileSize, static_cast<int64_t>(bytes->size()));
}

// The file is the program's own, with its default settings, but for the
// e-mail set-up's addresses: plain ones, which a receiver accepts.
TEST_F(GameFolderTest, OptionsFileHoldsTheDefaultsInTheProgramsOwnLayout) {
  ASSERT_EQ(written_, "");
  const std::string options = test::readWholeFile(folder_->path() / "options.txt");
  const std::string firstBanner = "------------------ [ Directories ] ------------------\r\n";
  const std::string end = "TheEndOfFile\r\n";
  EXPECT_EQ(options.substr(0, firstBanner.size()), firstBanner);
  ASSERT_GE(options.size(), end.size());
  EXPECT_EQ(options.substr(options.size() - end.size()), end);
  for (const char* line : {"\r\nNetwork Game = Game Name\r\n", "\r\nVideoResolution = 1024x768\r\n",
                           "\r\nAO Darkness = 13\r\n", "\r\nNetwork IP Address = 127.0.0.1\r\n",
                           "\r\nEmail Setup Player = Setup Name\r\n", "\r\nEmail Setup Address = setup@example.org\r\n",
                           "\r\nEmail Second Address = second@example.org\r\n"}) {
    EXPECT_NE(options.find(line), std::string::npos) << line;
  }
  for (size_t at = options.find('\n'); at != std::string::npos; at = options.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && options[at - 1] == '\r') << "a line ends without CR at byte " << at;
  }
}

// The player's settings and ladder logon are theirs: writing the folder again
// keeps them byte for byte.
TEST_F(GameFolderTest, SecondWriteKeepsThePlayersOptionsAndLogon) {
  ASSERT_EQ(written_, "");
  const test::TempFolder played;
  fs::copy(folder_->path(), played.path(), fs::copy_options::recursive);
  const std::string options = "Sound is = Off\r\nVideoResolution = 1280x1024\r\nTheEndOfFile\r\n";
  const std::string logon = std::string("\x01\x00\xff logon\r\n", 11);
  played.writeFile("options.txt", options);
  played.writeFile("logon.log", logon);

  ASSERT_EQ(kit::writeGameFolder(played.path()), "");

  EXPECT_EQ(test::readWholeFile(played.path() / "options.txt"), options);
  EXPECT_EQ(test::readWholeFile(played.path() / "logon.log"), logon);
}

std::vector<std::string> filesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(GameFolderTest, SecondWriteGivesTheSameBytes) {
  ASSERT_EQ(written_, "");
  const test::TempFolder again;
  ASSERT_EQ(kit::writeGameFolder(again.path()), "");
  const std::vector<std::string> files = filesBelow(folder_->path());
  ASSERT_EQ(filesBelow(again.path()), files);
  for (const char* expected : {"TEV_Editor.qvg", "TEVI_Editor.qvi", "Splash.bmp", "Backgrounds.qvr"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), expected), files.end()) << expected;
  }
  for (const std::string& file : files) {
    EXPECT_TRUE(wholeFile(folder_->path() / file) == wholeFile(again.path() / file)) << file;
  }
}

}  // namespace
