#pragma once

#include <cstdint>
#include <string>

#include "net/email/email_details.h"

namespace vostrel {

// The rows lie 30 pixels apart from y 50 of the screen's origin.
inline constexpr int32_t kEmailListRowsTop = 50;
inline constexpr int32_t kEmailListRowPitch = 30;

// What a row of the e-mail game list says of one game.
struct EmailListRowTexts {
  std::string side;  // "1: Allies"
  std::string turn;  // "Turn 4 of 12"
  std::string score;
};

// `index` counts the games of the list from 0.
EmailListRowTexts emailListRowTexts(const EmailGameRecord& record, int index);

// What the screen says under the list: once it holds the most games the
// file lists, that new games take the oldest finished games' places; else "".
std::string emailListNote(size_t games);

// The screen draws its list under the display lock: the panel, its frame when
// `withFrame`, the headings, the visible rows from the state's first one and
// the note under the list.
struct EmailListState;
void drawEmailListPanel(const EmailListState& state, bool withFrame, int32_t dx, int32_t dy);

}  // namespace vostrel
