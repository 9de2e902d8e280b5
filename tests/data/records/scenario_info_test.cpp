/*
 * Checks the values that new scenario, battle and seat records start with, and how the play area
 * of a scenario becomes a rectangle of hexes.
 */
#include "data/records/scenario_info.h"

#include <gtest/gtest.h>

#include "data/records/battle_info.h"
#include "data/records/game_settings.h"

using namespace vostrel;

TEST(ScenarioInfoTest, NewDescriptionNamesTheDefaultBigMaps) {
  const ScenarioInfo info;
  EXPECT_EQ(info.bigMapName, "bigmap");
  EXPECT_EQ(info.badBigMapName, "bigmapbad");
  EXPECT_EQ(info.scenarioName, "");
  EXPECT_EQ(info.aiFileName, "");
  EXPECT_EQ(info.prepared, 0);
  EXPECT_EQ(info.windowed, 0);
  EXPECT_EQ(info.ownPictures, 1);
}

// The four numbers all differ, so a swap of column and row, or of first and end, would show.
TEST(ScenarioInfoTest, PlayRectTakesEachPlayFieldInItsPlace) {
  ScenarioInfo info;
  info.playEndColumn = 40;
  info.playEndRow = 30;
  info.playFirstColumn = 2;
  info.playFirstRow = 3;
  const ScenarioRect rect = playRect(info);
  EXPECT_EQ(rect.firstColumn, 2);
  EXPECT_EQ(rect.endColumn, 40);
  EXPECT_EQ(rect.firstRow, 3);
  EXPECT_EQ(rect.endRow, 30);
  // The ends are exclusive.
  EXPECT_TRUE(containsHex(rect, 39, 29));
  // Column 39 and row 29 are the last ones inside. Each check here moves one coordinate onto its
  // end while the other stays inside, so both limits are tested separately.
  EXPECT_FALSE(containsHex(rect, 40, 29));
  EXPECT_FALSE(containsHex(rect, 39, 30));
}

TEST(BattleInfoTest, NewBattleHasNoFlagsPicturesOrNames) {
  const BattleInfo battle;
  EXPECT_EQ(battle.battleWord, 0);
  // Looks at the lowest bit alone and says nothing about the other flag bits.
  EXPECT_EQ(battle.battleFlags & 1, 0);
  EXPECT_EQ(battle.flagPictures, (std::array<uint8_t, kBattleFlagPictures>{}));
  EXPECT_EQ(battle.countryPictureNames, (std::array<std::string, kCountryCount>{}));
  EXPECT_EQ(battle.countryNames, (std::array<std::string, kCountryCount>{}));
  EXPECT_EQ(battle.mapFolder, "");
}

TEST(SeatRecordTest, NewSeatHasNoStatusThatRefusesALoad) {
  const GameSettings settings;
  // Goes through the whole seat list, since a leftover value in a single seat would be enough to
  // matter.
  for (const SeatRecord& seat : settings.seats) {
    EXPECT_EQ(seat.seatStatus, 0);
    EXPECT_EQ(seat.seatSide, 0);
    EXPECT_EQ(seat.seatWord, 0);
    EXPECT_EQ(seat.playerId, (std::array<uint8_t, kPlayerIdBytes>{}));
  }
  EXPECT_EQ(settings.currentSeat, 0);
  EXPECT_EQ(settings.playModeWords[kPlayModeEmailGame], 0);
}
