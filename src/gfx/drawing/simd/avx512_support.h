#pragma once

// AVX-512 paths are built for the processor features they name, whatever the
// build's own target, and taken only where the processor running has them;
// every such path sits beside a baseline loop that other processors take.

// Word and byte instructions on 512-bit vectors with mask registers, and
// their 256-bit forms.
#define VOSTREL_FOR_AVX512_WORDS __attribute__((target("avx512f,avx512bw,avx512vl")))
// The same and byte permutes across a whole vector.
#define VOSTREL_FOR_AVX512_BYTE_PERMUTES __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

// Clang refuses to call a rule's vector-returning function from a path built
// for wider vectors than the build's own, so its builds keep the baseline hex
// runs only.
#if defined(__clang__)
#define VOSTREL_AVX512_HEX_RUNS 0
#else
#define VOSTREL_AVX512_HEX_RUNS 1
#endif

namespace vostrel {

bool processorHasAvx512Words();
bool processorHasAvx512BytePermutes();

}  // namespace vostrel
