/*
 * Feeds fuzz bytes to the picture readers by way of a real archive and a running graphics system.
 * The first call builds a static loader, which writes a definition file and an archive with an
 * empty entry, opens the archive and starts the graphics system. Each later input only swaps the
 * archive file under the same name, then loads and unloads one picture. The definitions stay
 * fixed, so the picture number alone decides how the entry is treated.
 */
#include "picture_load_run.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "gfx/archives/archive_image.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"

namespace vostrel::fuzz {

namespace {

constexpr std::string_view kArchiveName = "Fuzz.qvr";
constexpr std::string_view kDefinitionFileName = "Fuzz.qvg";
constexpr int32_t kDisplayMode1280x1024 = 3;
constexpr int32_t kPictureBudget = 64 * 1024 * 1024;
constexpr int32_t kFrameInterval = 40;
// The pictures no input is loaded as are blank and this small.
constexpr int32_t kUnusedPictureSize = 1;

// The picture number of each PictureUse.
constexpr std::array<int32_t, kPictureUseCount> kPictureOfUse{1, 2, kScreenBackgroundPicture, kScreenWorkPicture};

// Picture n sits at index n - 1, so the list is first filled without gaps up to
// kScreenWorkPicture. The four pictures in kPictureOfUse then replace their blank entries, and of
// these only picture 2 is colour keyed.
DefinitionFileContents definitionsFor(std::string_view entryName) {
  DefinitionFileContents contents;
  for (int32_t picture = 1; picture <= kScreenWorkPicture; ++picture) {
    PictureDefinition definition = kit::pictureEntry(kArchiveName, "");
    definition.width = kUnusedPictureSize;
    definition.height = kUnusedPictureSize;
    contents.pictures.push_back(definition);
  }
  for (const int32_t picture : kPictureOfUse) {
    const bool keyed = picture == kPictureOfUse[static_cast<size_t>(PictureUse::ColourKeyed)];
    contents.pictures[static_cast<size_t>(picture - 1)] = kit::pictureEntry(kArchiveName, entryName, 2, false, keyed);
  }
  return contents;
}

// The archive holding `bytes` as its one entry, stored plainly.
std::vector<uint8_t> archiveHolding(std::string_view entryName, std::span<const uint8_t> bytes) {
  ArchiveImage image;
  // A fuzz input is far below the format's 32-bit sizes.
  static_cast<void>(appendPlainEntry(image, entryName, bytes));
  return archiveFileBytes(imageHeader(image), image);
}

// The archive set is a static finished before this loader, so it is destroyed after it and
// outlives the graphics system that is handed its address.
struct PictureLoader {
  explicit PictureLoader(std::string_view entryName) {
    // Must come before qvgsInit, so that SDL needs no display; the 1 replaces a value already in
    // the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string definitions = kit::encodeDefinitions(definitionsFor(entryName));
    writeScratchFile(kDefinitionFileName, asBytes(definitions));
    // An entry without bytes is enough for the archive to open before there is an input.
    writeScratchFile(kArchiveName, archiveHolding(entryName, {}));
    if (archives.openArchive(kArchiveName, 0) < 0) throw std::runtime_error("cannot open the picture archive");
    if (!graphics.qvgsInit(scratchFilePath(kDefinitionFileName), kDisplayMode1280x1024, &archives, kPictureBudget,
                           "Vostrel fuzz", kFrameInterval, true, nullptr)) {
      throw std::runtime_error("cannot start the graphics system: error " +
                               std::to_string(graphics.qvgsGetLastError()));
    }
    // Frames would only make the runs slower and their coverage depend on timing.
    graphics.qvgsStopRenderThread();
  }

  PictureArchiveSet& archives = scratchArchiveSet();
  GraphicsSystem graphics;
};

PictureLoader& pictureLoader(std::string_view entryName) {
  // Only the first call's name reaches the constructor; a later, different name would not change
  // the definitions.
  static PictureLoader loader(entryName);
  return loader;
}

}  // namespace

void startPictureLoads(std::string_view entryName) { pictureLoader(entryName); }

void runPictureLoad(std::string_view entryName, const uint8_t* data, size_t size) {
  PictureLoader& loader = pictureLoader(entryName);
  const std::optional<SelectedInput> input = splitSelector(data, size);
  if (!input) return;
  // For example, selector 6 gives 6 % 4 = 2, the screen background.
  const int32_t picture = kPictureOfUse[input->selector % kPictureUseCount];
  // The order matters: the archive is closed before its file is replaced, and opened again to take
  // in the new contents.
  loader.archives.closeArchive(kArchiveName);
  writeScratchFile(kArchiveName, archiveHolding(entryName, input->rest));
  if (loader.archives.openArchive(kArchiveName, 0) < 0) throw std::runtime_error("cannot reopen the picture archive");
  loader.graphics.qvgsEnsurePicture(picture);
  // Unloaded whether or not the load worked, so that the next input for this picture is read from
  // its own archive.
  loader.graphics.qvgsUnloadPicture(picture);
}

}  // namespace vostrel::fuzz
