#pragma once

#include <cstdlib>
#include <string_view>

#include "gfx/archives/archive_set.h"
#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"
#include "support/files/temp_folder.h"

namespace vostrel::bench {

// The one picture archive of a benchmark's private folder.
inline constexpr std::string_view kBenchArchive = "Bench.qvr";
inline constexpr int32_t kBenchScreenMode1024x768 = 2;

// A graphics system on the dummy video driver, started in a private folder
// that holds an empty picture archive for the benchmark to fill first.
struct BenchGraphics {
  BenchGraphics() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    archives.initArchiveSet();
    archives.setArchiveGameFolder(folder.path().string());
    archives.createArchiveFile(kBenchArchive);
  }

  // Opens the archive, writes the definition file and starts the graphics
  // system in the 1024 x 768 layout.
  bool start(const DefinitionFileContents& contents) {
    archives.openArchive(kBenchArchive, 0);
    const auto definitions = folder.writeFile("Bench.qvg", kit::encodeDefinitions(contents));
    return graphics.qvgsInit(definitions.string(), kBenchScreenMode1024x768, &archives, 6'000'000, "Vostrel", 40,
                             true, nullptr);
  }

  test::TempFolder folder;
  PictureArchiveSet archives;
  GraphicsSystem graphics;
};

}  // namespace vostrel::bench
