#include <immintrin.h>

#include "gfx/drawing/simd/avx512_support.h"
#include "gfx/drawing/simd/index_rows.h"

namespace vostrel {

namespace {

constexpr int32_t kWordsPerVector = 32;

// The 256 colours as four quarters of 64, each quarter two vectors of 32.
struct ColourQuarters {
  __m512i words[8];
};

}  // namespace

VOSTREL_FOR_AVX512_WORDS void drawIndexRowAvx512(const uint8_t* indices, int32_t count, const IndexColours& colours,
                                                bool keyed, uint16_t* d) {
  ColourQuarters table;
  for (int32_t k = 0; k < 8; ++k) table.words[k] = _mm512_loadu_si512(colours.data() + k * kWordsPerVector);
  const __m512i bit6 = _mm512_set1_epi16(0x40);
  const __m512i bit7 = _mm512_set1_epi16(0x80);
  for (int32_t i = 0; i < count; i += kWordsPerVector) {
    // The last vector of a row loads and stores only the pixels left.
    const int32_t left = count - i;
    const __mmask32 inRow = left >= kWordsPerVector ? ~__mmask32{0} : (__mmask32{1} << left) - 1;
    const __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(inRow, indices + i));
    // Each permute looks the low six bits up in one quarter; bits 6 and 7
    // pick the quarter.
    const __m512i q0 = _mm512_permutex2var_epi16(table.words[0], index, table.words[1]);
    const __m512i q1 = _mm512_permutex2var_epi16(table.words[2], index, table.words[3]);
    const __m512i q2 = _mm512_permutex2var_epi16(table.words[4], index, table.words[5]);
    const __m512i q3 = _mm512_permutex2var_epi16(table.words[6], index, table.words[7]);
    const __mmask32 upperHalf = _mm512_test_epi16_mask(index, bit6);
    const __m512i low = _mm512_mask_blend_epi16(upperHalf, q0, q1);
    const __m512i high = _mm512_mask_blend_epi16(upperHalf, q2, q3);
    const __m512i colour = _mm512_mask_blend_epi16(_mm512_test_epi16_mask(index, bit7), low, high);
    const __mmask32 written = keyed ? inRow & _mm512_test_epi16_mask(index, index) : inRow;
    _mm512_mask_storeu_epi16(d + i, written, colour);
  }
}

}  // namespace vostrel
