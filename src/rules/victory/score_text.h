#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The score sentence for a margin (positive favours the Allied side):
// mode 0 the current standing, 1 the final result, 2 the short form of the
// objectives page, 3 the projected result. On game turn 1 there is no score yet.
// Any other mode gives an empty text.
std::string formatScoreText(int32_t margin, int16_t mode);

// The same sentence for a game standing on `turn`, which need not be the game
// loaded (the e-mail game list tells each game's own).
std::string formatScoreTextOnTurn(int32_t margin, int16_t mode, int32_t turn);

}  // namespace vostrel
