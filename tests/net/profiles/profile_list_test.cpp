/*
 * Checks the order of the process-wide profile list and the part of it that the pop-up shows. Each
 * test fills playerProfiles() directly, calls sortProfiles() or fillProfilePopupItems(), then
 * reads the list or the item array back. The list outlives a test, so the fixture empties it
 * before and after each one.
 */
#include "net/profiles/profile_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile_fixtures.h"

namespace vostrel::test {
namespace profile_list_test {
namespace {

PlayerProfile listedProfile(const std::string& fileName, const std::string& location = "-") {
  PlayerProfile profile = profileNamed(fileName);
  profile.location = location;
  return profile;
}

class ProfileListTest : public ::testing::Test {
protected:
  void SetUp() override { playerProfiles().clear(); }
  void TearDown() override { playerProfiles().clear(); }
};

TEST_F(ProfileListTest, ProfilesSortByFileNameWithoutRegardToCase) {
  playerProfiles() = {listedProfile("beta"), listedProfile("Alpha"), listedProfile("gamma")};
  sortProfiles();
  EXPECT_EQ(listedFileNames(), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
}

TEST_F(ProfileListTest, OfEqualNamesTheLaterInTheListComesFirst) {
  // The three "bo" names are equal without case, and only the location tells them apart. They must
  // come out in reverse, so a plain stable sort would fail here.
  playerProfiles() = {listedProfile("bo", "first"), listedProfile("Ann"), listedProfile("BO", "second"),
                      listedProfile("bo", "third")};
  sortProfiles();
  std::vector<std::string> order;
  for (const PlayerProfile& profile : playerProfiles()) order.push_back(profile.fileName + "/" + profile.location);
  EXPECT_EQ(order, (std::vector<std::string>{"Ann/-", "bo/third", "BO/second", "bo/first"}));
}

TEST_F(ProfileListTest, ThePopUpShowsTheFileNamesFromTheOffsetOn) {
  for (int i = 0; i < 30; ++i) playerProfiles().push_back(listedProfile("p" + std::to_string(100 + i)));
  ProfilePopupItems items;
  // Old text in each slot shows up if the fill skips one.
  items.fill("old");
  fillProfilePopupItems(items, 4);
  ASSERT_EQ(items.size(), 26u);
  EXPECT_EQ(items[0], "p104");
  EXPECT_EQ(items[25], "p129");

  // Offset 10 leaves 20 profiles for 26 slots. Slots 20 to 25 still hold "p124" to "p129" from the
  // fill before and must be emptied.
  fillProfilePopupItems(items, 10);
  EXPECT_EQ(items[0], "p110");
  EXPECT_EQ(items[19], "p129");
  for (size_t slot = 20; slot < 26; ++slot) EXPECT_EQ(items[slot], "") << slot;
}

TEST_F(ProfileListTest, PopUpItemsHoldAtMost34Characters) {
  playerProfiles() = {listedProfile(std::string(34, 'a')), listedProfile(std::string(40, 'b'))};
  ProfilePopupItems items;
  fillProfilePopupItems(items, 0);
  EXPECT_EQ(items[0], std::string(34, 'a'));
  EXPECT_EQ(items[1], std::string(34, 'b'));
  EXPECT_EQ(items[2], "");
}

// An offset the wheel or a stale screen could leave behind shows only the
// profiles that are there.
TEST_F(ProfileListTest, AnOffsetOutsideTheListGivesEmptyItems) {
  playerProfiles() = {listedProfile("a"), listedProfile("b")};
  ProfilePopupItems items;
  // Slot i shows profile offset + i, so -1 leaves slot 0 empty and moves "a" to slot 1.
  fillProfilePopupItems(items, -1);
  EXPECT_EQ(items[0], "");
  EXPECT_EQ(items[1], "a");
  EXPECT_EQ(items[2], "b");
  fillProfilePopupItems(items, 5);
  for (const std::string& item : items) EXPECT_EQ(item, "");
}

}  // namespace
}  // namespace profile_list_test
}  // namespace vostrel::test
