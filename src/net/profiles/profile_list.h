#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "net/profiles/player_profile.h"

namespace vostrel {

// The process's one list of player profiles, shared by every screen that
// offers them.
std::vector<PlayerProfile>& playerProfiles();
int playerProfileCount();
bool isPlayerProfileListEmpty();

// Orders the list by File Name without regard to letter case; of two equal
// names the one later in the list comes first.
void sortProfiles();

// A profile pop-up shows 26 File Names at a time, cut to 34 characters.
inline constexpr size_t kProfilePopupItemCount = 26;
inline constexpr size_t kProfilePopupItemCharacters = 34;
using ProfilePopupItems = std::array<std::string, kProfilePopupItemCount>;
// The File Names of the profiles from `offset` on; items past the list are empty.
void fillProfilePopupItems(ProfilePopupItems& items, int offset);

}  // namespace vostrel
