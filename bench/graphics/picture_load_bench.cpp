#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "kit/picture_files.h"
#include "bench_graphics.h"
#include "memcpy_ratio.h"

using namespace vostrel;

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

// Picture numbers in the definition file.
constexpr int32_t kPlainBmp = 1;
constexpr int32_t kCheckedBmp = 2;
constexpr int32_t kPlainEightBit = 3;
constexpr int32_t kCheckedEightBit = 4;
constexpr int32_t kKeyedAreasEightBit = 5;

// An 8-bit picture drawn as the map draws its units and features: every
// index in use, and a third of it key (index 0) in slanted bands, so that
// rows run in and out of key at many places and lengths.
kit::EightBitImage keyedAreasEightBit() {
  kit::EightBitImage image = kit::patternedEightBit(kWidth, kHeight);
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool key = ((x + y / 2) / 37 + y / 23) % 3 == 0;
      image.indices[static_cast<size_t>(y * kWidth + x)] = key ? 0 : static_cast<uint8_t>(1 + (x * 7 + y * 13) % 255);
    }
  }
  return image;
}

// One archive holding a 640 x 480 bitmap and 8-bit picture, each twice: once
// plain and once with its checksum verified when opened, and a graphics
// system on the dummy video driver that loads them.
struct PictureBench : bench::BenchGraphics {
  PictureBench() {
    const std::string bitmap = kit::encodeBmp(kit::patternedBmp(kWidth, kHeight, 24));
    const std::string eightBit = kit::encodeEightBitPicture(kit::patternedEightBit(kWidth, kHeight));
    const std::string keyedAreas = kit::encodeEightBitPicture(keyedAreasEightBit());
    const struct {
      std::string name;
      const std::string& bytes;
      uint8_t checksumFlag;
    } entries[] = {
        {"Plain.bmp", bitmap, 0},     {"Checked.bmp", bitmap, 1},       {"Plain.qlb", eightBit, 0},
        {"Checked.qlb", eightBit, 1}, {"KeyedAreas.qlb", keyedAreas, 0}};
    DefinitionFileContents contents;
    for (const auto& entry : entries) {
      const auto source = folder.writeFile(entry.name, entry.bytes);
      archives.addArchiveEntry(bench::kBenchArchive, source.string(), 0, entry.checksumFlag, 0);
      contents.pictures.push_back(kit::pictureEntry(bench::kBenchArchive, entry.name));
    }
    ready = start(contents);
  }

  bool ready = false;
};

PictureBench& bench() {
  static PictureBench instance;
  return instance;
}

void BM_LoadPicture(benchmark::State& state, int32_t picture) {
  PictureBench& setup = bench();
  if (!setup.ready) {
    state.SkipWithError("the graphics system did not start");
    return;
  }
  for (auto _ : state) {
    setup.graphics.qvgsUnloadPicture(picture);
    if (!setup.graphics.qvgsEnsurePicture(picture)) {
      state.SkipWithError("a picture did not load");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight);
  // Against a copy of the picture's 16-bit pixels.
  bench::reportMemcpyRatio(state, int64_t{kWidth} * kHeight * 2);
}
BENCHMARK_CAPTURE(BM_LoadPicture, bmp24, kPlainBmp);
BENCHMARK_CAPTURE(BM_LoadPicture, bmp24_checksum, kCheckedBmp);
BENCHMARK_CAPTURE(BM_LoadPicture, eight_bit, kPlainEightBit);
BENCHMARK_CAPTURE(BM_LoadPicture, eight_bit_checksum, kCheckedEightBit);

// An 8-bit picture drawn whole onto the screen, keyed or unkeyed, in the
// plain shade with no ramp: the plain one (no key in it) both ways, and the
// one with keyed areas keyed.
void BM_Draw8BitPicture(benchmark::State& state, int32_t picture, uint8_t keyed) {
  PictureBench& setup = bench();
  if (!setup.ready || !setup.graphics.qvgsEnsurePicture(picture)) {
    state.SkipWithError("the 8-bit picture did not load");
    return;
  }
  for (auto _ : state) {
    if (!setup.graphics.qvgsDraw8BitPicture(picture, 0, 0, kWidth, kHeight, kBackBufferPicture, 0, 0, 4, -1, 0,
                                            keyed)) {
      state.SkipWithError("the 8-bit picture was not drawn");
      break;
    }
    benchmark::ClobberMemory();
  }
  const int64_t screenBytes = int64_t{kWidth} * kHeight * 2;
  state.SetBytesProcessed(state.iterations() * screenBytes);
  bench::reportMemcpyRatio(state, screenBytes);
}
BENCHMARK_CAPTURE(BM_Draw8BitPicture, keyed, kPlainEightBit, 1);
BENCHMARK_CAPTURE(BM_Draw8BitPicture, unkeyed, kPlainEightBit, 0);
BENCHMARK_CAPTURE(BM_Draw8BitPicture, keyed_areas, kKeyedAreasEightBit, 1);

}  // namespace
