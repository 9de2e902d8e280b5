/*
 * Loads pictures from generated archives through the graphics system and checks the slot, surface,
 * definition and byte count that each load leaves. A definition names an entry, the entry's
 * extension chooses how it is read, and a successful load fills the slot and adds to the bytes in
 * use. A failed load sets an error and leaves the slot empty. The later tests cover what is done
 * with slots afterwards: colour keys, locks, new sources, blank pictures and the borrowed scratch
 * surface. Picture numbers start at 1, while vectors of definitions start at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/display_layout.h"
#include "gfx/pictures/eight_bit_picture.h"
#include "gfx/system/graphics_system.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

using namespace vostrel;
using kit::BmpImage;
using vostrel::test::EntrySource;
using vostrel::test::GraphicsTest;
using vostrel::test::kPictureArchive;
using kit::patternedBmp;
using kit::patternedEightBit;
using kit::pictureEntry;

namespace {

EntrySource entry(std::string name, std::string bytes) { return {std::move(name), std::move(bytes)}; }

}  // namespace

TEST_F(GraphicsTest, LoadsThePicturesOfAGeneratedDefinitionFile) {
  const std::vector<kit::BmpImage> bitmaps = {kit::patternedBmp(5, 3, 8), kit::patternedBmp(3, 4, 16), kit::patternedBmp(7, 2, 24)};
  // The extensions are spelled in different cases on purpose: .BMP, .bmp, .Bmp and .QLB must all
  // be recognised.
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Eight.BMP"), kit::pictureEntry(kPictureArchive, "sixteen.bmp"),
                     kit::pictureEntry(kPictureArchive, "TwentyFour.Bmp"), kit::pictureEntry(kPictureArchive, "Map.QLB")},
                    {entry("Eight.BMP", kit::encodeBmp(bitmaps[0])), entry("sixteen.bmp", kit::encodeBmp(bitmaps[1])),
                     entry("TwentyFour.Bmp", kit::encodeBmp(bitmaps[2])),
                     entry("Map.QLB", kit::encodeEightBitPicture(kit::patternedEightBit(100, 50)))}));
  // Four definitions give six slots: slot 0 comes before them and the scratch slot after them.
  EXPECT_EQ(graphics_.getPictureCount(), 6);
  int64_t charged = 0;
  for (int32_t picture = 1; picture <= 3; ++picture) {
    const kit::BmpImage& image = bitmaps[static_cast<size_t>(picture - 1)];
    int32_t width = 0;
    int32_t height = 0;
    // Asking for the dimensions loads the picture, so the pixels and the slot can be read below
    // without a call to qvgsEnsurePicture.
    ASSERT_TRUE(graphics_.qvgsGetPictureDims(picture, width, height)) << graphics_.qvgsGetLastError();
    EXPECT_EQ(width, image.width);
    EXPECT_EQ(height, image.height);
    for (int32_t y = 0; y < image.height; ++y) {
      for (int32_t x = 0; x < image.width; ++x) {
        ASSERT_EQ(pixelAt(picture, x, y), kit::expectedBmpPixel(image, x, y, false))
            << picture << " at " << x << "," << y;
      }
    }
    const PictureSlot& slot = *graphics_.getPictureSlot(picture);
    EXPECT_EQ(slot.storageKind, kStorageBmpSurface);
    // The charge is two bytes a pixel whatever the depth of the file, with no row padding: 30, 24
    // and 28 bytes, 82 in all.
    EXPECT_EQ(slot.byteSize, image.width * image.height * 2);
    charged += slot.byteSize;
  }
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(4));
  const PictureSlot& map = *graphics_.getPictureSlot(4);
  EXPECT_EQ(map.storageKind, kStorageEightBit);
  // One byte a pixel is charged, 100 x 50 = 5,000. The image kept in memory is larger by 16,404
  // bytes, as it holds the header and palette too, and those are not counted against the budget.
  EXPECT_EQ(map.byteSize, 5000);
  EXPECT_EQ(map.pitch, 100);
  EXPECT_EQ(map.image.size(), 21404u);
  // Loading writes the entry's real size into the definition.
  EXPECT_EQ(graphics_.getPictureDefinition(4)->width, 100);
  EXPECT_EQ(graphics_.getPictureBytesInUse(), charged + 5000);
}

TEST_F(GraphicsTest, EightBitPalettesTurn555OnA555Display) {
  // This has to come before the load, because the palette is converted as the picture is read and
  // the image then keeps the converted colours.
  platform::setRgb555Presentation(true);
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Map.qlb")},
                    {entry("Map.qlb", kit::encodeEightBitPicture(kit::patternedEightBit(3, 2)))}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  const PictureBytes& image = graphics_.getPictureSlot(1)->image;
  for (const size_t colour : {size_t{0}, size_t{1}, size_t{4095}, kEightBitPaletteColours - 1}) {
    const size_t at = kEightBitHeaderSize + colour * 2;
    // Palette colours are stored low byte first.
    const auto stored = static_cast<uint16_t>(image[at] | image[at + 1] << 8);
    // The generated palette gives colour n the value n x 37 cut to 16 bits: colour 4095 is 151,515
    // - 131,072 = 20,443. The cut comes before the conversion to 5-5-5.
    EXPECT_EQ(stored, rgb565To555(static_cast<uint16_t>(colour * 37))) << colour;
  }
  // Pixel bytes are indexes into the palette, so the conversion must stop where the palette ends.
  EXPECT_EQ(image[kEightBitPixelOffset], 7);
}

TEST_F(GraphicsTest, SixteenBitPixelsStayAsTheyAreOnA555Display) {
  platform::setRgb555Presentation(true);
  kit::BmpImage image = kit::patternedBmp(3, 1, 16);
  // 0x8001 has the top bit set, which a conversion from 5-6-5 would move along with the rest of
  // red. Getting it back unchanged shows that the 16-bit values are copied as they are.
  image.pixels = {0x8001, 0x7FFF, 0x1234};
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Raw.bmp")}, {entry("Raw.bmp", kit::encodeBmp(image))}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  EXPECT_EQ(pixelAt(1, 0, 0), 0x8001);
  EXPECT_EQ(pixelAt(1, 1, 0), 0x7FFF);
  EXPECT_EQ(pixelAt(1, 2, 0), 0x1234);
}

TEST_F(GraphicsTest, EntriesAreReadByTheirLastThreeLetters) {
  // The last argument asks for a colour key, which the checks on picture 2 below rely on.
  PictureDefinition blank = kit::pictureEntry(kPictureArchive, "", 2, false, true);
  blank.width = 30;
  blank.height = 20;
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "x.png"), blank, kit::pictureEntry(kPictureArchive, "Gone.bmp")},
                    {entry("x.png", kit::encodeBmp(kit::patternedBmp(2, 2, 24)))}));
  // The entry holds a valid bitmap, so only its extension can make the load fail.
  EXPECT_FALSE(graphics_.qvgsEnsurePicture(1));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorPictureUnreadable);
  // The error detail carries the number of the picture that failed.
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 1);
  EXPECT_FALSE(graphics_.getPictureSlot(1)->loaded);

  ASSERT_TRUE(graphics_.qvgsEnsurePicture(2));
  const PictureSlot& slot = *graphics_.getPictureSlot(2);
  EXPECT_EQ(slot.storageKind, kStorageBlankSurface);
  // 30 x 20 pixels at two bytes each.
  EXPECT_EQ(slot.byteSize, 1200);
  EXPECT_TRUE(slot.keyActive);
  // 0xF81F is magenta in 5-6-5: red 31, green 0, blue 31.
  EXPECT_EQ(slot.surface->colourKey, 0xF81F);
  // Only picture 2 is counted; the failed load before it added nothing.
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 1200);

  // A missing entry passes on the archive set's error.
  EXPECT_FALSE(graphics_.qvgsEnsurePicture(3));
  EXPECT_EQ(graphics_.qvgsGetLastError(), static_cast<uint32_t>(kArchiveErrorNoSuchEntry));
}

TEST_F(GraphicsTest, KeyedBitmapsGetTheMagentaKey) {
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Keyed.bmp", 2, false, true)},
                    {entry("Keyed.bmp", kit::encodeBmp(kit::patternedBmp(2, 2, 24)))}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  // The reference stays bound to the slot, so the key changes made below show through it without
  // fetching the slot again.
  const PictureSlot& slot = *graphics_.getPictureSlot(1);
  EXPECT_TRUE(slot.keyActive);
  EXPECT_EQ(slot.keyColour.red, 31);
  EXPECT_EQ(slot.keyColour.blue, 31);
  EXPECT_EQ(slot.surface->colourKey, 0xF81F);
  // A null colour turns off the slot's key but leaves the surface marked as keyed. The two flags
  // can therefore differ, and keyActive is the one that follows this call.
  ASSERT_TRUE(graphics_.qvgsSetColorKey(1, nullptr));
  EXPECT_FALSE(slot.keyActive);
  EXPECT_TRUE(slot.surface->colourKeyed);
  // Channels are given in 5 bits. Green 31 moves up one place to fill the 6-bit field, so its
  // lowest bit stays 0: 31 << 6 is 0x07C0.
  ASSERT_TRUE(graphics_.qvgsSetColorKeyRgb(1, 0, 31, 0));
  EXPECT_EQ(slot.surface->colourKey, 0x07C0);
}

TEST_F(GraphicsTest, HostilePicturesFailWithTheLoadErrorAndWriteNothing) {
  // Each bad bitmap starts as a copy of this one with one thing wrong, usually a header field: the
  // file size is at byte 2, width at 18, height at 22, bit count at 28 and compression at 30.
  const std::string good = kit::encodeBmp(kit::patternedBmp(4, 4, 24));
  std::string taller = good;  // claims more rows than the entry holds
  // 400 rows of 12 bytes need 4,800 bytes, where the entry holds 4 rows.
  kit::patchLittleEndian32(taller, 22, 400);
  std::string longer = good;  // claims a file longer than the entry
  kit::patchLittleEndian32(longer, 2, static_cast<uint32_t>(good.size() + 1));
  std::string huge = good;  // a header lying by gigabytes must not be believed
  kit::patchLittleEndian32(huge, 2, 0xFFFFFFF0);
  std::string vast = good;  // rows times height pass 64 bits (found by fuzzing)
  kit::patchLittleEndian32(vast, 18, 2003788910);
  kit::patchLittleEndian32(vast, 22, 1684956498);
  std::string compressed = good;
  kit::patchLittleEndian32(compressed, 30, 1);
  std::string topDown = good;
  // A negative height marks a bitmap stored from the top row down, a form that is not read.
  kit::patchLittleEndian32(topDown, 22, static_cast<uint32_t>(-4));
  std::string deeper = good;
  // The bit count takes two bytes, low byte first. The high byte is already 0, so one write is
  // enough.
  deeper[28] = 32;
  std::string notBitmap = good;
  notBitmap[0] = 'X';
  std::string largerEightBit = kit::encodeEightBitPicture(kit::patternedEightBit(10, 10));
  // 11 x 10 asks for 110 pixel bytes where the entry holds 100. The width is stored low byte
  // first, so changing one byte turns 10 into 11.
  largerEightBit[8] = 11;  // width 11: one row more than the entry holds
  std::string enormousEightBit = largerEightBit;
  // Read as signed this width is -1, and read as unsigned it is over four thousand million; either
  // way the load must fail.
  kit::patchLittleEndian32(enormousEightBit, 8, 0xFFFFFFFF);
  std::string otherTag = kit::encodeEightBitPicture(kit::patternedEightBit(2, 2));
  otherTag[3] = 'X';
  // Order matters: the position in this list, counted from 1, is the picture number checked below.
  // Cut.bmp lacks only its last byte, while Tiny.bmp ends inside the headers.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Taller.bmp", taller},
      {"Longer.bmp", longer},
      {"Huge.bmp", huge},
      {"Vast.bmp", vast},
      {"Compressed.bmp", compressed},
      {"TopDown.bmp", topDown},
      {"Deeper.bmp", deeper},
      {"NotBitmap.bmp", notBitmap},
      {"Cut.bmp", good.substr(0, good.size() - 1)},
      {"Tiny.bmp", good.substr(0, 10)},
      {"Larger.qlb", largerEightBit},
      {"Enormous.qlb", enormousEightBit},
      {"OtherTag.qlb", otherTag},
      {"CutHeader.qlb", otherTag.substr(0, 12)},
  };
  std::vector<PictureDefinition> pictures;
  std::vector<EntrySource> sources;
  for (const auto& [name, bytes] : entries) {
    PictureDefinition picture = kit::pictureEntry(kPictureArchive, name);
    // None of the entries is 9 pixels wide, so a definition still at 9 after a failed load shows
    // that the header's size was not copied into it.
    picture.width = 9;
    picture.height = 8;
    pictures.push_back(picture);
    sources.push_back(entry(name, bytes));
  }
  ASSERT_TRUE(start(pictures, sources));
  for (int32_t picture = 1; picture <= static_cast<int32_t>(entries.size()); ++picture) {
    const std::string& name = entries[static_cast<size_t>(picture - 1)].first;
    EXPECT_FALSE(graphics_.qvgsEnsurePicture(picture)) << name;
    EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorPictureUnreadable) << name;
    // All the pictures are tried in one run, so the detail must follow the latest failure and not
    // keep an earlier one.
    EXPECT_EQ(graphics_.qvgsGetErrorDetail(), picture) << name;
    const PictureSlot& slot = *graphics_.getPictureSlot(picture);
    EXPECT_FALSE(slot.loaded) << name;
    EXPECT_EQ(slot.surface, nullptr) << name;
    EXPECT_TRUE(slot.image.empty()) << name;
    EXPECT_EQ(graphics_.getPictureDefinition(picture)->width, 9) << name;
  }
  // Nothing may stay charged after fourteen failures, or the budget would shrink with each bad
  // entry.
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
}

namespace {

// Twelve pictures with the screen background (11) and work picture (12) in
// the given entries.
std::vector<PictureDefinition> screenPictures(std::string_view background, std::string_view work) {
  // No test supplies Unused.bmp. That does not stop the start, because an entry is looked up only
  // when its picture is loaded.
  std::vector<PictureDefinition> pictures(12, kit::pictureEntry(kPictureArchive, "Unused.bmp"));
  pictures[kScreenBackgroundPicture - 1] = kit::pictureEntry(kPictureArchive, background);
  pictures[kScreenWorkPicture - 1] = kit::pictureEntry(kPictureArchive, work);
  return pictures;
}

}  // namespace

TEST_F(GraphicsTest, AtTheLargeLayoutTheScreenPicturesTakeTheScreenSize) {
  // The layout is chosen before anything is loaded, since it decides the size the two screen
  // pictures are given.
  displayLayout = kDisplayLayout1280x1024;
  const kit::BmpImage background = kit::patternedBmp(4, 2, 24);
  const kit::BmpImage work = kit::patternedBmp(3, 3, 24);
  // The two screen pictures take 2,621,440 bytes each, 5,242,880 together, so both fit the budget
  // of 6,000,000 and neither evicts the other.
  ASSERT_TRUE(start(screenPictures("Background.bmp", "Work.bmp"),
                    {entry("Background.bmp", kit::encodeBmp(background)), entry("Work.bmp", kit::encodeBmp(work))},
                    6'000'000, test::kLayout1280x1024Mode));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kScreenBackgroundPicture));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(kScreenWorkPicture));
  for (const int32_t picture : {kScreenBackgroundPicture, kScreenWorkPicture}) {
    EXPECT_EQ(graphics_.getPictureDefinition(picture)->width, 1280);
    EXPECT_EQ(graphics_.getPictureDefinition(picture)->height, 1024);
    // The charge follows the screen-sized surface and not the small bitmap copied into it.
    EXPECT_EQ(graphics_.getPictureSlot(picture)->byteSize, 1280 * 1024 * 2);
  }
  // The background is centred in black; the work picture keeps its bitmap at the top left.
  const int32_t left = (1280 - 4) / 2;
  // The 4 x 2 bitmap starts at (638, 511).
  const int32_t top = (1024 - 2) / 2;
  for (int32_t y = 0; y < 2; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(pixelAt(kScreenBackgroundPicture, left + x, top + y), kit::expectedBmpPixel(background, x, y, false));
    }
  }
  // (0, 0) and (3, 1) would show the bitmap if it had been put at the top left. The next four
  // points touch its left, right, top and bottom edges from outside, and the last is the far
  // corner of the screen.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{left - 1, top}, std::pair{left + 4, top + 1},
                             std::pair{left, top - 1}, std::pair{left, top + 2}, std::pair{1279, 1023}}) {
    EXPECT_EQ(pixelAt(kScreenBackgroundPicture, x, y), 0) << x << "," << y;
  }
  // (2, 2) is the last pixel of the 3 x 3 bitmap, so its place shows that the work picture is not
  // centred.
  EXPECT_EQ(pixelAt(kScreenWorkPicture, 2, 2), kit::expectedBmpPixel(work, 2, 2, false));
}

TEST_F(GraphicsTest, ABitmapLargerThanItsScreenSizedSlotIsRefused) {
  displayLayout = kDisplayLayout1280x1024;
  // Each bitmap is too large in one direction only, by a single pixel: 1281 against 1280 columns,
  // and 1025 against 1024 rows. Both limits must be checked separately.
  ASSERT_TRUE(start(screenPictures("Wide.bmp", "Tall.bmp"),
                    {entry("Wide.bmp", kit::encodeBmp(kit::patternedBmp(1281, 1, 24))),
                     entry("Tall.bmp", kit::encodeBmp(kit::patternedBmp(1, 1025, 8)))},
                    6'000'000, test::kLayout1280x1024Mode));
  for (const int32_t picture : {kScreenBackgroundPicture, kScreenWorkPicture}) {
    EXPECT_FALSE(graphics_.qvgsEnsurePicture(picture));
    EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorPictureUnreadable);
    EXPECT_EQ(graphics_.getPictureSlot(picture)->surface, nullptr);
  }
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
}

TEST_F(GraphicsTest, ASecondLockFailsAndLeavesTheFirst) {
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Picture.bmp"), kit::pictureEntry(kPictureArchive, "Map.qlb")},
                    {entry("Picture.bmp", kit::encodeBmp(kit::patternedBmp(6, 5, 24))),
                     entry("Map.qlb", kit::encodeEightBitPicture(kit::patternedEightBit(2, 2)))}));
  int32_t pitch = 0;
  // Locking does not load the picture, unlike asking for its dimensions; a caller has to load it
  // first.
  EXPECT_EQ(graphics_.qvgsLockSurface(1, nullptr, pitch), nullptr);
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorNotLoaded);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 1);

  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  // The rectangle is left, top, right, bottom, with the last two exclusive: a bottom of 5 is
  // allowed in a picture 5 rows high.
  const PictureRect corner{2, 3, 5, 5};
  uint16_t* first = graphics_.qvgsLockSurface(1, &corner, pitch);
  ASSERT_NE(first, nullptr);
  // The pitch is in bytes and covers the whole picture's row, 6 pixels, not the 3 that are locked.
  // Through the uint16_t pointer the next row is 6 elements on.
  EXPECT_EQ(pitch, 12);
  EXPECT_EQ(*first, pixelAt(1, 2, 3));
  int32_t secondPitch = 0;
  EXPECT_EQ(graphics_.qvgsLockSurface(1, nullptr, secondPitch), nullptr);
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorAlreadyLocked);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 1);
  const PictureSlot& slot = *graphics_.getPictureSlot(1);
  EXPECT_TRUE(slot.locked);
  // The refused lock must not touch the slot, as the first holder is still using this pointer and
  // will unlock it later.
  EXPECT_EQ(slot.pixels, first);
  EXPECT_TRUE(slot.lockedRectValid);
  graphics_.qvgsUnlockSurface(1);
  EXPECT_FALSE(slot.locked);

  // The right edge of 7 passes the width of 6. The rectangle is refused as a whole and not cut to
  // fit.
  const PictureRect outside{4, 0, 7, 2};
  EXPECT_EQ(graphics_.qvgsLockSurface(1, &outside, pitch), nullptr);
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorLockFailed);
  // An eight-bit picture keeps its pixels in the slot's image, so it cannot be locked even when
  // loaded. The error is a failed lock, not a picture that is not loaded.
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(2));
  EXPECT_EQ(graphics_.qvgsLockSurface(2, nullptr, pitch), nullptr);
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorLockFailed);
  EXPECT_EQ(graphics_.qvgsGetErrorDetail(), 2);
}

TEST_F(GraphicsTest, ANewSourceUnloadsAndTheNextUseLoadsIt) {
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Small.bmp")},
                    {entry("Small.bmp", kit::encodeBmp(kit::patternedBmp(2, 2, 24))),
                     entry("Bigger.bmp", kit::encodeBmp(kit::patternedBmp(5, 4, 24)))}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 8);
  const std::string longName(50, 'n');
  // The call succeeds although no such entry exists, because the name is only stored and the old
  // picture unloaded. Names are cut to 39 characters.
  EXPECT_TRUE(graphics_.qvgsSetPictureSource(1, longName, kPictureArchive));
  EXPECT_EQ(graphics_.getPictureDefinition(1)->entryName, std::string(39, 'n'));
  EXPECT_FALSE(graphics_.getPictureSlot(1)->loaded);
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
  // Only the entry name changes here; the archive stays the one set before.
  EXPECT_TRUE(graphics_.qvgsSetPictureEntry(1, "Bigger.bmp"));
  int32_t width = 0;
  int32_t height = 0;
  ASSERT_TRUE(graphics_.qvgsGetPictureDims(1, width, height));
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 4);
  // 5 x 4 x 2 = 40 bytes; the 8 bytes of the first bitmap were given back when it was unloaded.
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 40);
}

TEST_F(GraphicsTest, BlankPicturesAreMadeOnlyInUnloadedSlots) {
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "Small.bmp"), kit::pictureEntry(kPictureArchive, "")},
                    {entry("Small.bmp", kit::encodeBmp(kit::patternedBmp(2, 2, 24)))}));
  ASSERT_TRUE(graphics_.qvgsEnsurePicture(1));
  // Slot 1 is loaded, so the call is refused and must leave the definition at its 2 x 2 size.
  EXPECT_FALSE(graphics_.qvgsCreateBlankPicture(1, 10, 10));
  EXPECT_EQ(graphics_.getPictureDefinition(1)->width, 2);
  // A width of 0 gives no surface. The slot stays usable, and the next call fills it.
  EXPECT_FALSE(graphics_.qvgsCreateBlankPicture(2, 0, 10));
  EXPECT_EQ(graphics_.qvgsGetLastError(), kGraphicsErrorNoSurface);
  ASSERT_TRUE(graphics_.qvgsCreateBlankPicture(2, 619, 298));
  const PictureSlot& slot = *graphics_.getPictureSlot(2);
  EXPECT_EQ(slot.storageKind, kStorageBlankSurface);
  // 619 x 2 = 1,238: rows are not padded, even when the byte count is no multiple of 4.
  EXPECT_EQ(slot.pitch, 1238);
  EXPECT_TRUE(slot.keyActive);
  EXPECT_EQ(graphics_.getPictureDefinition(2)->height, 298);
  // 619 x 298 x 2 = 368,924 bytes, added to the 8 of picture 1.
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 8 + 619 * 298 * 2);
  // Cleared to the magenta key (5-6-5), corner to corner.
  EXPECT_EQ(pixelAt(2, 0, 0), 0xF81F);
  EXPECT_EQ(pixelAt(2, 618, 297), 0xF81F);
}

TEST_F(GraphicsTest, TheScratchSlotBorrowsASurfaceWithoutCharge) {
  ASSERT_TRUE(start({kit::pictureEntry(kPictureArchive, "")}));
  // The scratch slot is the last one, whatever the number of definitions.
  const int32_t scratch = graphics_.getPictureCount() - 1;
  std::shared_ptr<PictureSurface> fade = createPictureSurface(16, 8);
  // The slot refers to the caller's own surface and makes no copy, so the key asked for by the
  // third argument is set on that surface itself.
  graphics_.qvgsBindScratchPicture(16, 8, true, fade);
  EXPECT_EQ(graphics_.qvgsGetPictureSurface(scratch), fade.get());
  EXPECT_TRUE(graphics_.getPictureSlot(scratch)->loaded);
  EXPECT_EQ(fade->colourKey, 0xF81F);
  EXPECT_FALSE(graphics_.getPictureDefinition(scratch)->purgeable);
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
  // Binding charged nothing, so unloading must give nothing back. Subtracting the surface's 16 x 8
  // x 2 = 256 bytes would take the total below zero.
  graphics_.qvgsUnloadPicture(scratch);
  EXPECT_EQ(graphics_.getPictureBytesInUse(), 0);
}
