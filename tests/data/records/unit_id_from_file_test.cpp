// The unit ids a scenario's unit file brings along decide the id of the next
// new unit.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "data/files/tables/unit_files.h"
#include "data/game_database.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

class UnitIdFromFileTest : public test::ScenarioFolderTest {
protected:
  // Writes a "newunits" file (and "varunits" when there are variant ids)
  // holding units of these ids, then reads it into a fresh data set.
  void readUnitsWithIds(const std::vector<uint16_t>& ids, const std::vector<uint16_t>& variantIds = {}) {
    for (uint16_t id : ids) {
      UnitRecord unit;
      unit.uniqueId = id;
      gameDatabase().units.push_back(unit);
    }
    for (uint16_t id : variantIds) {
      UnitRecord unit;
      unit.uniqueId = id;
      gameGlobals().unitVariants.variantUnits.push_back(unit);
    }
    ASSERT_TRUE(writeUnitFiles());
    resetGameGlobals();
    folders().scenarioFolder = temp.path().string();
    ASSERT_TRUE(readUnitFiles());
    ASSERT_EQ(gameDatabase().units.size(), ids.size());
  }
};

TEST_F(UnitIdFromFileTest, AFileHoldingIds65535And0GivesTheNextNewUnitTheLowestFreeId) {
  readUnitsWithIds({65535, 0});
  const std::optional<UnitRecord> unit = newUnitRecord();
  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(unit->uniqueId, 1);
}

TEST_F(UnitIdFromFileTest, NewUnitsTakeTheFreeIdsOneAfterAnother) {
  readUnitsWithIds({65535, 0, 2}, {1, 4});
  std::vector<uint16_t> handedOut;
  for (int i = 0; i < 3; ++i) {
    const std::optional<UnitRecord> unit = newUnitRecord();
    ASSERT_TRUE(unit.has_value());
    handedOut.push_back(unit->uniqueId);
    gameDatabase().units.push_back(*unit);
  }
  EXPECT_EQ(handedOut, (std::vector<uint16_t>{3, 5, 6}));
}

TEST_F(UnitIdFromFileTest, BelowTheLastIdTheNextIsOneAboveTheLargest) {
  readUnitsWithIds({7, 0, 40});
  EXPECT_EQ(nextFreeUnitId(), std::optional<uint16_t>(41));
}

}  // namespace
