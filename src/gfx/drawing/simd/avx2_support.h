#pragma once

// Hand-written AVX2 paths are built for AVX2 whatever the build's own target
// and taken only where the processor running has it, beside a baseline loop
// that other processors take.
#define VOSTREL_FOR_AVX2 __attribute__((target("avx2")))

namespace vostrel {

bool processorHasAvx2();

}  // namespace vostrel
