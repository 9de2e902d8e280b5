#pragma once

namespace vostrel {

// Marks the positions of side 1 or 2's OMAs (0: the side to move) that are
// active, have a picture and are in force this turn: `omaNumber` (record index
// + 1; the lower wins on a shared hex), `markWord22` bit 2 for side 1 and the
// position's `omaPositionFlag`. The marks are cleared over the whole map first.
void markOmaHexes(int side, bool clearOnly);

}  // namespace vostrel
