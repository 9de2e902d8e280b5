#include <gtest/gtest.h>

#include <initializer_list>

#include "ai/assets/placements/country_operation_areas.h"
#include "ai/phases/ai_phase_fixture.h"

namespace vostrel::test {
namespace {

class CountryOperationAreasTest : public AiPhaseTest {
protected:
  // A formation of the side and country whose operation's area is the listed hexes.
  static void addArea(uint8_t side, uint8_t country, std::initializer_list<AiAreaHex> hexes) {
    AiOperationRecord operation = defendOperation();
    operation.areaHexes = hexes;
    addFormation(addOperation(operation, side), 0, {}, side, country);
  }
  static uint16_t flagsAt(int column, int row) { return cell(column, row).words[20]; }
  static bool marked(int column, int row) { return hexField(cell(column, row), kAiWorkMark) != 0; }
};

constexpr AiAreaHexFlags kWorkingFlags = kMainLineOfResistance | kNoGoArea | kHqPark | kArtilleryPark |
                                         kAaDeploymentArea | kBridgeActionHere | kPontoonDeployment |
                                         kAntiPartisan | kExitUnitsHere;
constexpr AiAreaHexFlags kGarrisonFlags = kSubStandardPark | kKeyDefensiveHex | kVitalDefensiveHex | kPoliticalPark;

// A hex two areas share keeps the smaller class and gains the second area's
// working flags, but not its garrison and park flags.
TEST_F(CountryOperationAreasTest, OverlappingAreasKeepTheSmallerClassAndAddTheWorkingFlags) {
  struct Case {
    const char* name;
    AiAreaHexFlags first;
    AiAreaHexFlags second;
    uint16_t expected;
  };
  const Case cases[] = {
      {"secondary then primary", 2 | kKeyDefensiveHex, 1 | kWorkingFlags | kGarrisonFlags,
       1 | kKeyDefensiveHex | kWorkingFlags},
      {"primary then tertiary", 1 | kHqPark, 3 | kVitalDefensiveHex, 1 | kHqPark},
      {"no class stays no class", kPoliticalPark, 2 | kArtilleryPark, kPoliticalPark | kArtilleryPark},
      {"an entry of no class clears it", 3 | kSubStandardPark, kExitUnitsHere, kSubStandardPark | kExitUnitsHere},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    SetUp();
    aiPhaseState().actingCountry = 0;
    addArea(1, 0, {{each.first, 3, 3}, {kNoGoArea, 4, 4}});
    addArea(1, 0, {{each.second, 3, 3}});

    markCountryOperationAreas();

    EXPECT_TRUE(marked(3, 3));
    EXPECT_EQ(flagsAt(3, 3), each.expected);
    EXPECT_TRUE(marked(4, 4));
    EXPECT_EQ(flagsAt(4, 4), kNoGoArea);
  }
}

// Only the acting country's formations of the side to move mark, and the
// marks of an earlier country go.
TEST_F(CountryOperationAreasTest, OnlyTheActingCountrysFormationsMark) {
  aiPhaseState().actingCountry = 2;
  addArea(1, 0, {{1, 1, 1}});  // another country
  addArea(2, 2, {{1, 2, 2}});  // the other side: its own list, never read
  addArea(1, 2, {{2 | kHqPark, 5, 5}});
  setHexField(cell(6, 6), kAiWorkMark, 1);
  cell(6, 6).words[20] = kHqPark;

  markCountryOperationAreas();

  EXPECT_EQ(countHexes(kAiWorkMark), 1);
  EXPECT_TRUE(marked(5, 5));
  EXPECT_EQ(flagsAt(5, 5), 2 | kHqPark);
  EXPECT_EQ(flagsAt(6, 6), 0);
}

}  // namespace
}  // namespace vostrel::test
