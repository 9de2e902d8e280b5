#include <immintrin.h>

#include <array>

#include "gfx/drawing/simd/avx512_support.h"
#include "gfx/pictures/bgr_rows.h"

namespace vostrel {

namespace {

constexpr int32_t kPixelsPerVector = 32;
constexpr int32_t kBytesPerPixel = 3;

// The first `count` of 64 bytes, for loads that must not read past a row.
__mmask64 firstBytes(int32_t count) {
  if (count <= 0) return 0;
  return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
}

// Where each word of 32 pixels finds its bytes among the 128 of two loads:
// blue low and green high, or red high (its low byte is masked off later).
constexpr std::array<uint8_t, 64> wordGather(int32_t highByte) {
  std::array<uint8_t, 64> gather{};
  for (int32_t pixel = 0; pixel < kPixelsPerVector; ++pixel) {
    gather[static_cast<size_t>(2 * pixel)] = static_cast<uint8_t>(kBytesPerPixel * pixel);
    gather[static_cast<size_t>(2 * pixel + 1)] = static_cast<uint8_t>(kBytesPerPixel * pixel + highByte);
  }
  return gather;
}
alignas(64) constexpr std::array<uint8_t, 64> kBlueGreenGather = wordGather(1);
alignas(64) constexpr std::array<uint8_t, 64> kRedGather = wordGather(2);

// Packs 32 pixels given as words (blue | green << 8) and (red << 8): each
// channel is shifted so that its top bits land in its field, and a bitwise
// select (ternary logic 0xCA: mask ? a : b) takes each field from its word.
template <bool Rgb555>
[[gnu::always_inline]] inline VOSTREL_FOR_AVX512_BYTE_PERMUTES __m512i packWords(__m512i blueGreen,
                                                                                        __m512i red) {
  const __m512i blue = _mm512_srli_epi16(blueGreen, 3);
  const __m512i green = _mm512_srli_epi16(blueGreen, Rgb555 ? 6 : 5);
  const __m512i redField = Rgb555 ? _mm512_srli_epi16(red, 1) : red;
  const __m512i greenMask = _mm512_set1_epi16(Rgb555 ? 0x03E0 : 0x07E0);
  const __m512i redMask = _mm512_set1_epi16(static_cast<int16_t>(Rgb555 ? 0x7C00 : 0xF800));
  const __m512i blueAndGreen = _mm512_ternarylogic_epi32(greenMask, green, blue, 0xCA);
  const __m512i packed = _mm512_ternarylogic_epi32(redMask, redField, blueAndGreen, 0xCA);
  return Rgb555 ? _mm512_or_si512(packed, _mm512_set1_epi16(static_cast<int16_t>(kRgb555Top))) : packed;
}

template <bool Rgb555>
VOSTREL_FOR_AVX512_BYTE_PERMUTES void packRow(const uint8_t* source, int32_t width,
                                                            uint16_t* target) {
  const __m512i blueGreenGather = _mm512_load_si512(kBlueGreenGather.data());
  const __m512i redGather = _mm512_load_si512(kRedGather.data());
  for (int32_t x = 0; x < width; x += kPixelsPerVector) {
    // The last vector of a row loads and stores only the pixels left.
    const int32_t left = width - x;
    const int32_t bytes = kBytesPerPixel * (left < kPixelsPerVector ? left : kPixelsPerVector);
    const uint8_t* from = source + kBytesPerPixel * x;
    const __m512i front = _mm512_maskz_loadu_epi8(firstBytes(bytes), from);
    const __m512i back = _mm512_maskz_loadu_epi8(firstBytes(bytes - 64), from + 64);
    const __m512i blueGreen = _mm512_permutex2var_epi8(front, blueGreenGather, back);
    const __m512i red = _mm512_permutex2var_epi8(front, redGather, back);
    const __mmask32 written = left >= kPixelsPerVector ? ~__mmask32{0} : (__mmask32{1} << left) - 1;
    _mm512_mask_storeu_epi16(target + x, written, packWords<Rgb555>(blueGreen, red));
  }
}

}  // namespace

void packBgrRowAvx512(const uint8_t* source, int32_t width, bool rgb555, uint16_t* target) {
  if (rgb555) {
    packRow<true>(source, width, target);
  } else {
    packRow<false>(source, width, target);
  }
}

}  // namespace vostrel
