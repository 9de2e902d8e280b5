// The start of every target whose reader runs over the kit's small scenario:
// the scenario is built before the first input, not in an input's time.
#include "harness/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vostrel::fuzz::restoreSmallScenario();
  return 0;
}
