#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

// The random numbers of the screens: shuffles and other choices that change
// only what the player sees or hears. They never come from the rules' dice,
// so that whatever the screens draw, a replay or a network peer rolls the
// same game.

// A number from 1 to `sides` (1 when sides is below 1).
int32_t screenRandom(int32_t sides);

// Makes the next calls return these numbers, in order, before the source
// goes on at random; for tests.
void queueScreenRandom(std::vector<int32_t> numbers);

}  // namespace vostrel
