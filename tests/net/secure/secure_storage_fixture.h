#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "net/secure/registry_keys.h"
#include "platform/registry/registry.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"

namespace vostrel::test {

// A machine of its own: a registry in a fresh configuration folder and a
// program folder whose secure folder the checkpoint lives in.
class SecureStorageTest : public testing::Test {
protected:
  SecureStorageTest() : savedProgramFolder_(folders().programFolder) { folders().programFolder = game.path().string(); }
  ~SecureStorageTest() override { folders().programFolder = savedProgramFolder_; }

  // The keys the installation makes: the product key and its EMG subkey.
  static void install() { ASSERT_TRUE(platform::createRegistryKey(kEmgKey)); }

  TempFolder config;
  ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().string()};
  TempFolder game;

private:
  std::string savedProgramFolder_;
};

}  // namespace vostrel::test
