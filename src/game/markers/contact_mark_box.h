#pragma once

namespace vostrel {

// The 26 x 26 box at (462, 97) of the counter work picture, where the mark of
// a unit about to lose contact is composed, filled with the colour key so
// that each marking starts from an empty box. Under the display lock.
void fillContactMarkBox();

}  // namespace vostrel
