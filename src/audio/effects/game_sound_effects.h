#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "audio/effects/sound_manager.h"
#include "rules/sound_services.h"

namespace vostrel {

// The game's events as effects: a few one-shots at once and one movement
// loop, each played only while sound is on and its file is in the program's
// "Sound" folder.
class GameSoundEffects : public SoundServices {
public:
  // Picks the battle sound; the C library's rand unless a test gives its own.
  using RandomSource = std::function<int()>;

  explicit GameSoundEffects(SoundManager& manager, RandomSource random = [] { return std::rand(); });

  // At start-up: the manager on 5 channels, 22,050 Hz 16-bit stereo asked,
  // reporting its finished channels here.
  void initSoundEffects();
  // While display switch 28 reads 0.
  bool isSoundOn() const;
  void serviceSoundEffects();
  // The manager's report of a channel that stopped.
  void onEffectFinished(int channel, bool released);

  void playBridgeSound(bool build, bool bridgeBlown) override;
  void startMoveSound(int16_t sound) override;
  void stopMoveSound() override;
  void playBombardSound(int16_t hits) override;
  void playBattleSound() override;
  void playDisembarkSound() override;

  // The four one-shot slots, the battle sound's fifth and the loop's: a
  // channel of the manager each, or -1.
  static constexpr int kSlots = 6;
  const std::array<int, kSlots>& effectSlots() const { return slots_; }

private:
  std::string effectPath(int effect) const;
  bool effectExists(int effect) const;
  void playOneShot(int effect, bool mayTakeFifth);

  SoundManager& manager_;
  RandomSource random_;
  std::array<int, kSlots> slots_{-1, -1, -1, -1, -1, -1};
};

// The program path of the first effect file the "Sound" folder lacks; none
// when it holds them all.
std::optional<std::string> firstMissingEffectFile();

}  // namespace vostrel
