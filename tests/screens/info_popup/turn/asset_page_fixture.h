#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// The interdiction, air strike and transport pages on a 6 x 5 map, all of
// it in play and held by side 1, which moves on turn 2 of 20 with country 0
// (an Axis country) current.
struct AssetPageWorld {
  static constexpr int16_t kCurrentTurn = 2;

  static void buildAssetMap(const std::vector<SmallMapUnit>& units) {
    SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 5;
    layout.playArea = {0, 6, 0, 5};
    layout.units = units;
    buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = kCurrentTurn;
    state.lastTurn = 20;
    state.sideToMove = 1;
    state.currentCountry = 0;
    state.sideOptions[kGameWideOptions][kOptionRandomWeather] = 0;
  }

  static CountryRecord& currentCountry() { return gameDatabase().countries[0]; }

  // The weather and ground condition of a turn, without a storm.
  static void setWeather(int16_t turn, uint8_t weather, uint8_t ground) {
    gameDatabase().sideRules.weather.turnWeather[static_cast<size_t>(turn)] = {weather, ground, 0, 0};
  }

  static void useRandomWeather() { gameState().sideOptions[kGameWideOptions][kOptionRandomWeather] = 1; }

  // The text item drawn at exactly (x, y), or null.
  static const InfoItem* textAt(const InfoPage& page, int32_t x, int32_t y) {
    for (const InfoItem& item : page.items) {
      if (item.kind == InfoItemKind::text && item.x == x && item.y == y) return &item;
    }
    return nullptr;
  }

  // The text at (x, y) with its colour, or "(none)".
  static std::string textWithColourAt(const InfoPage& page, int32_t x, int32_t y) {
    const InfoItem* item = textAt(page, x, y);
    if (item == nullptr) return "(none)";
    return item->text + " in " + colourName(item->colour);
  }

  static std::string colourName(const InfoRgb& colour) {
    if (colour == InfoRgb{255, 0, 0}) return "red";
    if (colour == InfoRgb{255, 64, 64}) return "light red";
    if (colour == InfoRgb{255, 255, 255}) return "white";
    if (colour == InfoRgb{0, 255, 255}) return "cyan";
    if (colour == InfoRgb{192, 192, 0}) return "text colour";
    return "another colour";
  }
};

class AssetPageTest : public ::testing::Test, public AssetPageWorld {
protected:
  void SetUp() override {
    resetInfoPopupState();
    buildAssetMap({});
  }
  void TearDown() override {
    resetInfoPopupState();
    resetGameGlobals();
  }
};

}  // namespace vostrel::test
