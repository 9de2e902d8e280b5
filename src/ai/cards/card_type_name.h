#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// What a card does and how it is played, as the computer's status shows it:
// "Attack Script" for a card with a script type, "Attack Opportunity" for a
// card left to chance; a card type the program does not know has no name.
std::string cardTypeName(int16_t cardType, uint8_t scriptType);

}  // namespace vostrel
