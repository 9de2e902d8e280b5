#pragma once

#include <string>
#include <vector>

#include "net/profiles/profile_list.h"

namespace vostrel::test {

// A profile told apart by its File Name, the other texts following from it.
inline PlayerProfile profileNamed(const std::string& fileName, const std::string& properName = "Someone") {
  PlayerProfile profile;
  profile.properName = properName;
  profile.emailAddress = fileName + "@q.net";
  profile.fileName = fileName;
  return profile;
}

// The File Names of the process's profile list, in its order.
inline std::vector<std::string> listedFileNames() {
  std::vector<std::string> names;
  for (const PlayerProfile& profile : playerProfiles()) names.push_back(profile.fileName);
  return names;
}

}  // namespace vostrel::test
