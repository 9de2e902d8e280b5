#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the sound effects.
class SoundServices {
public:
  virtual ~SoundServices() = default;

  // The building sound with build set (bridge repair and pontoon work);
  // otherwise the charge: the explosion when the bridge was blown, the failed
  // charge when not.
  virtual void playBridgeSound(bool build, bool bridgeBlown) = 0;
  // Starts the looping sound of a moving stack (an index of the sound table);
  // stopMoveSound ends it.
  virtual void startMoveSound(int16_t sound) = 0;
  virtual void stopMoveSound() = 0;
  // The bombardment sound for 1 to 3 hits; any other count plays the miss.
  virtual void playBombardSound(int16_t hits) = 0;
  // One of the battle sounds, picked without the game's dice.
  virtual void playBattleSound() = 0;
  // A unit comes ashore from a sea lane.
  virtual void playDisembarkSound() = 0;
};

// No sound: nothing is played.
class SilentSound : public SoundServices {
public:
  void playBridgeSound(bool, bool) override {}
  void startMoveSound(int16_t) override {}
  void stopMoveSound() override {}
  void playBombardSound(int16_t) override {}
  void playBattleSound() override {}
  void playDisembarkSound() override {}
};

inline SoundServices& soundServices() { return installedService<SoundServices, SilentSound>().get(); }
// Null puts the headless one back.
inline void installSoundServices(SoundServices* services) { installedService<SoundServices, SilentSound>().install(services); }

}  // namespace vostrel
