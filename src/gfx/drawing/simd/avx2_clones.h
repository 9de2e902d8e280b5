#pragma once

// Optimised GCC builds also build the marked functions for AVX2, taken at run
// time where the processor has it. Clang, ThreadSanitizer and unoptimised
// builds keep the one baseline function.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__) && defined(__OPTIMIZE__)
#define VOSTREL_ALSO_FOR_AVX2 __attribute__((target_clones("default", "avx2")))
#else
#define VOSTREL_ALSO_FOR_AVX2
#endif
