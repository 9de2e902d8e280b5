/*
 * Asks the processor about AVX2 on the first call and keeps the answer.
 */
#include "gfx/drawing/simd/avx2_support.h"

namespace vostrel {

bool processorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace vostrel
