/*
 * Fixes the dimensions of the country, side, weather and text tables at compile time, and the
 * all-zero start of three records at run time. A wrong table size stops the build instead of
 * failing a test. The counts come from leafCount, which multiplies the sizes of nested arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

#include "data/records/forces/country_record.h"
#include "data/records/game_string_tables.h"
#include "data/records/side_rules.h"

using namespace vostrel;

namespace {

// Number of leaf elements of a (possibly nested) std::array type.
template <typename T>
constexpr size_t leafCount() {
  // An array type has a tuple_size, so its length is multiplied by the count of its element type.
  // Other types, such as a string or an integer, end the recursion as 1. An array of 3 arrays of
  // 10 integers gives 3 * 10 * 1 = 30.
  if constexpr (requires { std::tuple_size<T>::value; }) {
    return std::tuple_size_v<T> * leafCount<typename T::value_type>();
  } else {
    return 1;
  }
}

template <typename Record>
Record allZeroBits() {
  // bit_cast accepts only trivially copyable types, so giving one of these records a string member
  // would stop this from compiling.
  return std::bit_cast<Record>(std::array<std::byte, sizeof(Record)>{});
}

using Strings = GameStringTables;

static_assert(leafCount<decltype(WeatherRecord::turnWeather)>() == 80 * 4);
// The leaf count of 320 would also fit 4 rows of 80, so the outer dimension is fixed separately.
// The turn table below gets the same pair of checks.
static_assert(std::tuple_size_v<decltype(WeatherRecord::turnWeather)> == 80);
static_assert(leafCount<decltype(CountryRecord::turnTable)>() == 80 * 13);
static_assert(std::tuple_size_v<decltype(CountryRecord::turnTable)> == 80);
static_assert(std::tuple_size_v<decltype(SideRecord::turnDistances)> == 80);
static_assert(leafCount<decltype(Strings::stringTable0)>() + leafCount<decltype(Strings::stringTable1)>() +
                  leafCount<decltype(Strings::stringTable2)>() + leafCount<decltype(Strings::stringTable3)>() +
                  leafCount<decltype(Strings::stringTable4)>() + leafCount<decltype(Strings::stringTable5)>() ==
              6 * 32);
static_assert(leafCount<decltype(Strings::turnTexts)>() == 80);
static_assert(leafCount<decltype(Strings::scenarioDescription)>() == 10);
static_assert(leafCount<decltype(Strings::messageLines)>() == 640);
static_assert(leafCount<decltype(Strings::sideTexts)>() == 330);
static_assert(leafCount<decltype(Strings::messageTurn)>() == 64);
static_assert(leafCount<decltype(Strings::messageSide)>() == 64);
static_assert(leafCount<decltype(Strings::gameOptionDefaults)>() == 3 * 10);
static_assert(std::is_same_v<decltype(Strings::gameOptionDefaults)::value_type::value_type, int16_t>);
static_assert(leafCount<decltype(Strings::gameOptionFlags)>() == 3 * 10);
static_assert(leafCount<decltype(SideRulesBlock::countryNames)>() == 7);

}  // namespace

TEST(CountrySideRecordsTest, NewRecordsAreAllZero) {
  EXPECT_EQ(CountryRecord{}, allZeroBits<CountryRecord>());
  EXPECT_EQ(SideRecord{}, allZeroBits<SideRecord>());
  EXPECT_EQ(WeatherRecord{}, allZeroBits<WeatherRecord>());
}
