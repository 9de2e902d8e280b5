#pragma once

namespace vostrel {

// The lowest die that overruns in a battle whose table overruns from
// `threshold` (0 never) and whose column base (the battle record's column
// shift + 1) is `columnBase`: 1-6, 0 when no die can.
int attackOverrunDie(int threshold, int columnBase);

}  // namespace vostrel
