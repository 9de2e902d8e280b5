/*
 * Loads pictures on demand. qvgsEnsurePicture is the entry: it returns at once for a loaded slot
 * and otherwise lets qvgsLoadPicture choose a loader from the entry name. An empty name gives a
 * blank surface, "BMP" a converted surface, and "QLB" an image kept as stored. Each loader checks
 * its input, fills in definition and slot, makes room in the budget, sets the loaded flag and
 * charges the slot's bytes last, so a load that fails on the way has charged nothing.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "gfx/archives/archive_set.h"
#include "gfx/pictures/bmp_picture.h"
#include "gfx/system/display_layout.h"
#include "gfx/pictures/eight_bit_picture.h"
#include "gfx/pictures/picture_surface.h"
#include "gfx/system/graphics_system.h"
#include "platform/files/name_order.h"

namespace vostrel {

namespace {

constexpr uint16_t kBlack = 0;

// A name shorter than three characters comes back whole, which keeps the start position from
// wrapping below zero.
std::string_view lastThreeLetters(std::string_view name) {
  return name.substr(name.size() - std::min<size_t>(3, name.size()));
}

}  // namespace

bool GraphicsSystem::qvgsEnsurePicture(int32_t picture) {
  if (!validPicture(picture)) return fail(kGraphicsErrorPictureUnreadable, picture);
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  if (slot.loaded) return true;
  if (qvgsLoadPicture(picture)) return true;
  // With the flag at 0 the next call tries the load again.
  slot.loaded = 0;
  return false;
}

bool GraphicsSystem::qvgsGetPictureDims(int32_t picture, int32_t& width, int32_t& height) {
  width = 0;
  height = 0;
  // The dimensions are read only after loading, because the loaders overwrite the definition's
  // width and height with those of the image.
  if (!qvgsEnsurePicture(picture)) return false;
  width = definitions.pictureDefs[static_cast<size_t>(picture)].width;
  height = definitions.pictureDefs[static_cast<size_t>(picture)].height;
  return true;
}

bool GraphicsSystem::qvgsLoadPicture(int32_t picture) {
  const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  if (definition.entryName.empty()) return qvgsLoadBlankPicture(picture);
  const std::string_view extension = lastThreeLetters(definition.entryName);
  if (platform::equalIgnoringCase(extension, "BMP")) {
    // The key comes after the load because it is packed into the surface that the load creates.
    return qvgsLoadBmpPicture(picture) && (!definition.colourKeyed || qvgsSetColorKey(picture, &kColourKeyTriple));
  }
  if (platform::equalIgnoringCase(extension, "QLB")) return qvgsLoad8BitPicture(picture);
  return fail(kGraphicsErrorPictureUnreadable, picture);
}

bool GraphicsSystem::qvgsLoadBlankPicture(int32_t picture) {
  const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  // The slot is not yet loaded here, so the room-making inside cannot evict the picture being
  // built.
  if (!makePictureSurface(picture, definition.width, definition.height, kStorageBlankSurface)) return false;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  slot.loaded = 1;
  if (definition.colourKeyed) qvgsSetColorKey(picture, &kColourKeyTriple);
  chargePicture(slot);
  return true;
}

bool GraphicsSystem::readPictureEntry(int32_t picture, std::span<uint8_t> bytes) {
  const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  if (archiveSet->readWholeArchiveEntry(definition.archiveName, definition.entryName, bytes)) return true;
  // The archive set's error is copied into this object, so callers find archive and picture
  // failures in the same two fields.
  lastError = static_cast<uint32_t>(archiveSet->getArchiveError());
  errorDetail = archiveSet->getArchiveErrorDetail();
  return false;
}

int64_t GraphicsSystem::pictureEntrySize(int32_t picture) {
  const PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  const int32_t size = archiveSet->getArchiveEntrySize(definition.archiveName, definition.entryName);
  // A negative size passes through as the failure sign; the loaders test for it before they
  // allocate.
  if (size < 0) {
    lastError = static_cast<uint32_t>(archiveSet->getArchiveError());
    errorDetail = archiveSet->getArchiveErrorDetail();
  }
  return size;
}

bool GraphicsSystem::qvgsLoadBmpPicture(int32_t picture) {
  const int64_t entrySize = pictureEntrySize(picture);
  if (entrySize < 0) return false;
  PictureBytes bytes(static_cast<size_t>(entrySize));
  if (!readPictureEntry(picture, bytes)) return false;
  // An entry shorter than 54 bytes counts as having no header, since the fixed-size span needs all
  // of them.
  const std::optional<BmpHeader> header = bytes.size() >= kBmpHeadersSize
                                              ? parseBmpHeaders(std::span(bytes).first<kBmpHeadersSize>())
                                              : std::optional<BmpHeader>{};
  if (!header) return fail(kGraphicsErrorPictureUnreadable, picture);

  // At the 1280 x 1024 layout the screen background and work picture take the
  // screen's size, and a smaller bitmap sits inside them.
  const bool screenSized = (picture == kScreenBackgroundPicture || picture == kScreenWorkPicture) &&
                           displayLayout == kDisplayLayout1280x1024;
  const int32_t width = screenSized ? screenWidth : header->width;
  const int32_t height = screenSized ? screenHeight : header->height;
  // Everything the pixels are read from and written to is checked first.
  const int64_t bodySize = bmpBodySize(*header);
  // A file size below 54 makes this negative, and the comparison with the body size then refuses
  // it. A 24-bit bitmap of 5 x 2 needs 2 x 16 = 32 body bytes, so its file size must be at least
  // 86. The entry may be longer than the file size says; the surplus is ignored.
  const int64_t storedBody = header->fileSize - static_cast<int64_t>(kBmpHeadersSize);
  if (bodySize < 0 || storedBody < bodySize || header->fileSize > entrySize || header->width > width ||
      header->height > height) {
    return fail(kGraphicsErrorPictureUnreadable, picture);
  }
  const std::span<const uint8_t> body = std::span(bytes).subspan(kBmpHeadersSize, static_cast<size_t>(storedBody));

  // A bitmap filling the surface writes every pixel; a smaller one leaves the rest zero.
  const bool fillsSurface = header->width == width && header->height == height;
  if (!makePictureSurface(picture, width, height, kStorageBmpSurface,
                          fillsSurface ? SurfaceStart::unset : SurfaceStart::zeroed)) {
    return false;
  }
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  // Set before the lock, because qvgsLockSurface fails on a slot that is not loaded.
  slot.loaded = 1;
  int32_t pitch = 0;
  uint16_t* pixels = qvgsLockPicture(picture, &pitch);
  if (pixels == nullptr) {
    // The surface and the flag are undone here. The budget needs no correction, as the charge
    // comes only at the end.
    slot.surface.reset();
    slot.loaded = 0;
    return false;
  }
  convertBmpPixels(*header, body, pixels, pitch, rgb555 != 0);
  qvgsUnlockPicture(picture);
  // A 1024 x 768 background on the 1280 x 1024 screen is centred.
  if (picture == kScreenBackgroundPicture && header->width != width && header->height != height) {
    // The rows were written to the top-left corner, so the image is moved only after conversion
    // and unlocking.
    centrePictureImage(*slot.surface, header->width, header->height);
  }
  chargePicture(slot);
  return true;
}

// Moves the image from the top-left corner to the middle, then blackens the four strips around it,
// which also wipes what the copy left at the old place. For 1024 x 768 on 1280 x 1024, left and
// top are both 128 and each strip is 128 pixels thick. An odd difference puts the extra pixel on
// the right or at the bottom.
void GraphicsSystem::centrePictureImage(PictureSurface& surface, int32_t width, int32_t height) {
  const int32_t left = (surface.width - width) / 2;
  const int32_t top = (surface.height - height) / 2;
  copySurfaceBlock(surface, 0, 0, width, height, surface, left, top);
  fillSurfaceBlock(surface, 0, 0, surface.width, top, kBlack);
  fillSurfaceBlock(surface, 0, top + height, surface.width, surface.height - top - height, kBlack);
  fillSurfaceBlock(surface, 0, top, left, height, kBlack);
  fillSurfaceBlock(surface, left + width, top, surface.width - left - width, height, kBlack);
}

bool GraphicsSystem::qvgsLoad8BitPicture(int32_t picture) {
  const int64_t entrySize = pictureEntrySize(picture);
  if (entrySize < 0) return false;
  // Not zeroed first: the read fills it.
  PictureBytes image(static_cast<size_t>(entrySize));
  if (!readPictureEntry(picture, image)) return false;
  const std::optional<EightBitPictureHeader> header =
      image.size() >= kEightBitHeaderSize ? parseEightBitHeader(std::span(image).first<kEightBitHeaderSize>())
                                          : std::optional<EightBitPictureHeader>{};
  // The header's dimensions must fit in the entry before anything relies on them. This also keeps
  // the byte count below within 32 bits, as the entry size came from a 32-bit value.
  if (!header || eightBitPictureSize(*header) > entrySize) return fail(kGraphicsErrorPictureUnreadable, picture);
  // Drops whatever follows the last index.
  image.resize(static_cast<size_t>(eightBitPictureSize(*header)));

  PictureDefinition& definition = definitions.pictureDefs[static_cast<size_t>(picture)];
  // The file decides the dimensions, whatever the definition held before.
  definition.width = header->width;
  definition.height = header->height;
  PictureSlot& slot = pictureSlots[static_cast<size_t>(picture)];
  slot.storageKind = kStorageEightBit;
  // One byte per pixel, so the pitch equals the width.
  slot.pitch = header->width;
  slot.byteSize = static_cast<int32_t>(int64_t{header->width} * header->height);
  slot.age = 0;
  // Room is made before the picture counts as loaded, so it is never evicted for itself.
  qvgsMakeRoom(slot.byteSize);
  slot.loaded = 1;
  // The stored palettes are 5-6-5, so only a 5-5-5 display needs them changed.
  if (rgb555) convertPalettesTo555(image);
  slot.image = std::move(image);
  chargePicture(slot);
  return true;
}

}  // namespace vostrel
