#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// What the pop-up's page tests stand on: a 6 x 6 small map, all of it in
// play, on game turn 3 of 20 with the Axis to move and its country 0
// current, and the pop-up open as `kind`.
inline void openInfoPopupOnSmallMap(int16_t kind) {
  SmallMapLayout layout;
  layout.columns = 6;
  layout.rows = 6;
  layout.playArea = {0, 6, 0, 6};
  buildSmallMap(layout);
  GameState& game = gameState();
  game.turn = 3;
  game.lastTurn = 20;
  game.sideToMove = kSideAxis;
  game.currentCountry = 0;
  resetInfoPopupState();
  InfoPopupState& popup = infoPopupState();
  popup.open = 1;
  popup.kind = kind;
}

// A text of the page at its place, and in its colour and alignment when
// they are asked; for EXPECT_TRUE.
inline ::testing::AssertionResult infoTextAt(const InfoPage& page, const std::string& text, int32_t x, int32_t y,
                                             std::optional<InfoRgb> colour = std::nullopt,
                                             std::optional<InfoAlign> align = std::nullopt) {
  const InfoItem* item = findInfoText(page, text);
  if (item == nullptr) return ::testing::AssertionFailure() << "no text \"" << text << "\"";
  if (item->x != x || item->y != y)
    return ::testing::AssertionFailure() << "\"" << text << "\" at (" << item->x << ", " << item->y << ")";
  if (colour && !(item->colour == *colour))
    return ::testing::AssertionFailure() << "\"" << text << "\" in (" << int(item->colour.red) << ", "
                                         << int(item->colour.green) << ", " << int(item->colour.blue) << ")";
  if (align && item->align != *align)
    return ::testing::AssertionFailure() << "\"" << text << "\" aligned " << static_cast<int>(item->align);
  return ::testing::AssertionSuccess();
}

}  // namespace vostrel::test
