#include <immintrin.h>

#include <array>

#include "gfx/drawing/simd/avx2_support.h"
#include "gfx/pictures/bgr_rows.h"

namespace vostrel {

namespace {

constexpr int32_t kBgrPixelsPerVector = 16;
constexpr int32_t kBgrBytesPerPixel = 3;
// Byte shuffles stay within 16-byte halves, and a half's 8 pixels span 24
// bytes: its first 5 pixels come from a load at the half's first byte, the
// other 3 from a load 8 bytes further on.
constexpr int32_t kBgrPixelsOfFirstLoad = 5;
constexpr int32_t kBgrSecondLoadOffset = 8;
constexpr uint8_t kBgrZeroByte = 0x80;

// For each word of a half: the bytes (low, high) it takes from one load,
// zero where the word's pixel is in the other load; `low` < 0 leaves the low
// byte zero.
constexpr std::array<uint8_t, 32> bgrWordShuffle(bool secondLoad, int32_t low, int32_t high) {
  std::array<uint8_t, 32> shuffle{};
  for (int32_t half = 0; half < 2; ++half) {
    for (int32_t pixel = 0; pixel < 8; ++pixel) {
      const bool here = (pixel >= kBgrPixelsOfFirstLoad) == secondLoad;
      const int32_t base = kBgrBytesPerPixel * pixel - (secondLoad ? kBgrSecondLoadOffset : 0);
      const auto at = static_cast<size_t>(16 * half + 2 * pixel);
      shuffle[at] = here && low >= 0 ? static_cast<uint8_t>(base + low) : kBgrZeroByte;
      shuffle[at + 1] = here ? static_cast<uint8_t>(base + high) : kBgrZeroByte;
    }
  }
  return shuffle;
}

// Words (blue | green << 8) and (red << 8).
alignas(32) constexpr std::array<uint8_t, 32> kBlueGreenFirst = bgrWordShuffle(false, 0, 1);
alignas(32) constexpr std::array<uint8_t, 32> kBlueGreenSecond = bgrWordShuffle(true, 0, 1);
alignas(32) constexpr std::array<uint8_t, 32> kRedFirst = bgrWordShuffle(false, -1, 2);
alignas(32) constexpr std::array<uint8_t, 32> kRedSecond = bgrWordShuffle(true, -1, 2);

// 16 bytes at `low` in the lower half and at `high` in the upper.
VOSTREL_FOR_AVX2 inline __m256i loadHalves(const uint8_t* low, const uint8_t* high) {
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
  return _mm256_inserti128_si256(_mm256_castsi128_si256(first), _mm_loadu_si128(reinterpret_cast<const __m128i*>(high)),
                                 1);
}

VOSTREL_FOR_AVX2 inline __m256i loadConstant(const std::array<uint8_t, 32>& bytes) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes.data()));
}

template <bool Rgb555>
VOSTREL_FOR_AVX2 void packRowAvx2(const uint8_t* source, int32_t width, uint16_t* target) {
  const __m256i blueGreenFirst = loadConstant(kBlueGreenFirst);
  const __m256i blueGreenSecond = loadConstant(kBlueGreenSecond);
  const __m256i redFirst = loadConstant(kRedFirst);
  const __m256i redSecond = loadConstant(kRedSecond);
  const __m256i blueMask = _mm256_set1_epi16(0x001F);
  const __m256i greenMask = _mm256_set1_epi16(Rgb555 ? 0x03E0 : 0x07E0);
  const __m256i redMask = _mm256_set1_epi16(static_cast<int16_t>(Rgb555 ? 0x7C00 : 0xF800));
  const __m256i top = _mm256_set1_epi16(static_cast<int16_t>(Rgb555 ? kRgb555Top : 0));
  constexpr int32_t halfBytes = kBgrBytesPerPixel * kBgrPixelsPerVector / 2;
  int32_t x = 0;
  // Whole vectors only, so that no load reads past the row's pixels.
  for (; x + kBgrPixelsPerVector <= width; x += kBgrPixelsPerVector) {
    const uint8_t* from = source + kBgrBytesPerPixel * x;
    const __m256i first = loadHalves(from, from + halfBytes);
    const __m256i second = loadHalves(from + kBgrSecondLoadOffset, from + halfBytes + kBgrSecondLoadOffset);
    const __m256i blueGreen =
        _mm256_or_si256(_mm256_shuffle_epi8(first, blueGreenFirst), _mm256_shuffle_epi8(second, blueGreenSecond));
    const __m256i red = _mm256_or_si256(_mm256_shuffle_epi8(first, redFirst), _mm256_shuffle_epi8(second, redSecond));
    const __m256i blue = _mm256_and_si256(_mm256_srli_epi16(blueGreen, 3), blueMask);
    const __m256i green = _mm256_and_si256(_mm256_srli_epi16(blueGreen, Rgb555 ? 6 : 5), greenMask);
    const __m256i redField = _mm256_and_si256(Rgb555 ? _mm256_srli_epi16(red, 1) : red, redMask);
    const __m256i packed = _mm256_or_si256(_mm256_or_si256(blue, green), _mm256_or_si256(redField, top));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + x), packed);
  }
  packBgrRow<Rgb555>(source + kBgrBytesPerPixel * x, width - x, target + x);
}

}  // namespace

void packBgrRowAvx2(const uint8_t* source, int32_t width, bool rgb555, uint16_t* target) {
  (rgb555 ? packRowAvx2<true> : packRowAvx2<false>)(source, width, target);
}

}  // namespace vostrel
