/*
 * Checks the two banners that addTurnWeatherHeader() adds to a page: the turn's weather at y 9
 * and, highlighted, its ground at y 28. The tests fill the shared weather table, add the header to
 * a fresh page, and compare the banners as a whole list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/asset_page_fixture.h"

namespace vostrel::test {
namespace weather_header_test {
namespace {

using WeatherHeaderTest = AssetPageTest;

struct Banner {
  int32_t x;
  int32_t y;
  int32_t banner;
  int32_t highlighted;
  std::string text;
  // Lets whole lists of banners be compared at once, so an extra, missing or reordered banner
  // fails as well.
  bool operator==(const Banner&) const = default;
};

std::vector<Banner> bannersOf(const InfoPage& page) {
  std::vector<Banner> banners;
  for (const InfoItem* item : infoItemsOfKind(page, InfoItemKind::sideBanner))
    banners.push_back({item->x, item->y, item->a, item->b, item->text});
  return banners;
}

// An entry of 0 reads as 2 for both weather and ground. A storm changes the weather's text alone;
// its banner number stays 2.
TEST_F(WeatherHeaderTest, TheWeatherAboveTheHighlightedGroundOfTheTurn) {
  struct Case {
    const char* name;
    uint8_t weather;
    uint8_t ground;
    uint8_t storm;
    std::vector<Banner> banners;
  };
  // The weather's text is the side rules' condition name of its banner.
  const std::vector<Case> cases{
      {"fair on dry ground", 1, 1, 0, {{10, 9, 1, 0, "Dry"}, {10, 28, 1, 1, "Dry"}}},
      {"bad weather on mud", 2, 2, 0, {{10, 9, 2, 0, "Mud"}, {10, 28, 2, 1, "Mud"}}},
      {"bad weather on dry ground", 2, 1, 0, {{10, 9, 2, 0, "Mud"}, {10, 28, 1, 1, "Dry"}}},
      {"a storm", 2, 1, 3, {{10, 9, 2, 0, "Storm"}, {10, 28, 1, 1, "Dry"}}},
      {"an unset entry is bad", 0, 0, 0, {{10, 9, 2, 0, "Mud"}, {10, 28, 2, 1, "Mud"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    gameDatabase().sideRules.weather.turnWeather[5] = {test.weather, test.ground, test.storm, 0};
    InfoPage page;
    addTurnWeatherHeader(page, 5);
    EXPECT_EQ(bannersOf(page), test.banners);
  }
}

TEST_F(WeatherHeaderTest, RandomWeatherHidesTurnsBeyondTheNext) {
  setWeather(3, 2, 2);
  setWeather(4, 2, 2);
  useRandomWeather();
  InfoPage next;
  addTurnWeatherHeader(next, kCurrentTurn + 1);
  EXPECT_EQ(bannersOf(next), (std::vector<Banner>{{10, 9, 2, 0, "Mud"}, {10, 28, 2, 1, "Mud"}}));
  InfoPage later;
  addTurnWeatherHeader(later, kCurrentTurn + 2);
  // A hidden turn shows banner 1 in both rows whatever its entry holds, so the picture does not
  // give away the bad weather that "?" conceals.
  EXPECT_EQ(bannersOf(later), (std::vector<Banner>{{10, 9, 1, 0, "?"}, {10, 28, 1, 1, "?"}}));
}

// Turn 200 lies beyond the table and gives the same banners as an unset entry.
TEST_F(WeatherHeaderTest, ATurnOutsideTheTableReadsAsBadWeather) {
  InfoPage page;
  addTurnWeatherHeader(page, 200);
  EXPECT_EQ(bannersOf(page), (std::vector<Banner>{{10, 9, 2, 0, "Mud"}, {10, 28, 2, 1, "Mud"}}));
}

}  // namespace
}  // namespace weather_header_test
}  // namespace vostrel::test
