/*
 * Asks for the AVX-512 features once per question and keeps the answers; the byte-permute answer
 * also requires all the word features.
 */
#include "gfx/drawing/simd/avx512_support.h"

namespace vostrel {

bool processorHasAvx512Words() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vl");
  return has;
}

bool processorHasAvx512BytePermutes() {
  static const bool has = processorHasAvx512Words() && __builtin_cpu_supports("avx512vbmi");
  return has;
}

}  // namespace vostrel
