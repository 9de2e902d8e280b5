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

// One archive holding a 640 x 480 bitmap and 8-bit picture, each twice: once
// plain and once with its checksum verified when opened, and a graphics
// system on the dummy video driver that loads them.
struct PictureBench : bench::BenchGraphics {
  PictureBench() {
    const std::string bitmap = kit::encodeBmp(kit::patternedBmp(kWidth, kHeight, 24));
    const std::string eightBit = kit::encodeEightBitPicture(kit::patternedEightBit(kWidth, kHeight));
    const struct {
      std::string name;
      const std::string& bytes;
      uint8_t checksumFlag;
    } entries[] = {
        {"Plain.bmp", bitmap, 0}, {"Checked.bmp", bitmap, 1}, {"Plain.qlb", eightBit, 0}, {"Checked.qlb", eightBit, 1}};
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

// The 8-bit picture drawn whole onto the screen, keyed and unkeyed, in the
// plain shade with no ramp.
void BM_Draw8BitPicture(benchmark::State& state, uint8_t keyed) {
  PictureBench& setup = bench();
  if (!setup.ready || !setup.graphics.qvgsEnsurePicture(kPlainEightBit)) {
    state.SkipWithError("the 8-bit picture did not load");
    return;
  }
  for (auto _ : state) {
    if (!setup.graphics.qvgsDraw8BitPicture(kPlainEightBit, 0, 0, kWidth, kHeight, kBackBufferPicture, 0, 0, 4, -1,
                                            0, keyed)) {
      state.SkipWithError("the 8-bit picture was not drawn");
      break;
    }
    benchmark::ClobberMemory();
  }
  const int64_t screenBytes = int64_t{kWidth} * kHeight * 2;
  state.SetBytesProcessed(state.iterations() * screenBytes);
  bench::reportMemcpyRatio(state, screenBytes);
}
BENCHMARK_CAPTURE(BM_Draw8BitPicture, keyed, 1);
BENCHMARK_CAPTURE(BM_Draw8BitPicture, unkeyed, 0);

}  // namespace
