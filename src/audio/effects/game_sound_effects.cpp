/*
 * Turns game events into sound effects by picking a file, checking that it exists and starting it
 * on the sound manager. Six slots remember which manager channel each effect holds, so that a busy
 * slot limits what may start. Slots are freed by the manager's released report, not by the play
 * functions, so initSoundEffects must install the callback before effects play. While sound is
 * off, requests, service calls and reports are all ignored.
 */
#include "audio/effects/game_sound_effects.h"

#include "audio/effects/effect_files.h"
#include "data/game_database.h"
#include "data/working_folder.h"
#include "platform/files/host_path.h"
#include "rules/map/display_switches.h"

namespace vostrel {

namespace {

constexpr int kOneShotSlots = 4;
constexpr int kFifthSlot = 4;
constexpr int kLoopSlot = 5;

}  // namespace

GameSoundEffects::GameSoundEffects(SoundManager& manager, RandomSource random)
    : manager_(manager), random_(std::move(random)) {}

void GameSoundEffects::initSoundEffects() {
  // A failed start leaves every effect silent; nothing more to do about it.
  manager_.initSoundManager(5, 2, 22050, 16);
  // The callback captures this object, which must therefore outlive the manager's use of it.
  manager_.setSoundFinishedCallback([this](int channel, bool released) { onEffectFinished(channel, released); });
}

bool GameSoundEffects::isSoundOn() const { return getDisplayOption(SWITCH_SOUND_OFF) == 0; }

void GameSoundEffects::serviceSoundEffects() {
  if (isSoundOn()) manager_.serviceSoundManager();
}

void GameSoundEffects::onEffectFinished(int channel, bool released) {
  // A sound that ends is reported twice, released and then finished; only the first means that the
  // channel number may be forgotten.
  if (!isSoundOn() || !released) return;
  for (int& slot : slots_) {
    if (slot == channel) slot = -1;
  }
}

std::string GameSoundEffects::effectPath(int effect) const {
  return platform::joinProgramPath(platform::joinProgramPath(folders().programFolder, "Sound"),
                                   kEffectFiles[static_cast<std::size_t>(effect)]);
}

bool GameSoundEffects::effectExists(int effect) const { return checkFileExists(effectPath(effect), {}); }

std::optional<std::string> firstMissingEffectFile() {
  const std::string folder = platform::joinProgramPath(folders().programFolder, "Sound");
  for (const char* file : kEffectFiles) {
    const std::string path = platform::joinProgramPath(folder, file);
    if (!checkFileExists(path, {})) return path;
  }
  return std::nullopt;
}

// Takes the first free of slots 0 to 3. When they are all busy the effect is dropped, not queued,
// unless the caller may use the fifth.
void GameSoundEffects::playOneShot(int effect, bool mayTakeFifth) {
  int slot = -1;
  for (int index = 0; index < kOneShotSlots && slot < 0; ++index) {
    if (slots_[index] < 0) slot = index;
  }
  if (slot < 0 && mayTakeFifth && slots_[kFifthSlot] < 0) slot = kFifthSlot;
  if (slot < 0) return;
  // A failed play returns -1, which leaves the slot free.
  slots_[slot] = manager_.playSound(effectPath(effect), false, true, 100, 0);
}

void GameSoundEffects::playBattleSound() {
  if (!isSoundOn()) return;
  // The second modulo keeps a negative random number in range: -4 gives -4, then 5, so effect 5.
  const int effect = kEffectFirstBattle + (random_() % kEffectBattleCount + kEffectBattleCount) % kEffectBattleCount;
  if (effectExists(effect)) playOneShot(effect, true);
}

void GameSoundEffects::playBombardSound(int16_t hits) {
  if (!isSoundOn()) return;
  // Two hits give 24 + 2 = 26; 0, negative or more than 3 hits fall back to the miss.
  const int effect = hits >= 1 && hits <= 3 ? kEffectBombardMiss + hits : kEffectBombardMiss;
  if (effectExists(effect)) playOneShot(effect, false);
}

void GameSoundEffects::playDisembarkSound() {
  if (!isSoundOn()) return;
  if (effectExists(kEffectDisembark)) playOneShot(kEffectDisembark, false);
}

void GameSoundEffects::playBridgeSound(bool build, bool bridgeBlown) {
  if (!isSoundOn()) return;
  if (build) {
    if (effectExists(kEffectBridgeBuild)) playOneShot(kEffectBridgeBuild, false);
    return;
  }
  // The marker file is only a condition here; it is not the sound played.
  if (!effectExists(kEffectPlunger) || !effectExists(kEffectBridgeMarker)) return;
  playOneShot(bridgeBlown ? kEffectPlungerBridge : kEffectPlunger, false);
}

// A running loop is kept: another start, even with a different sound, does nothing until the
// loop's slot is free.
void GameSoundEffects::startMoveSound(int16_t sound) {
  if (!isSoundOn()) return;
  // Only table indexes play; 0 is no sound.
  if (sound <= 0 || sound >= static_cast<int16_t>(kEffectFiles.size()) || slots_[kLoopSlot] >= 0) return;
  if (effectExists(sound)) slots_[kLoopSlot] = manager_.playSound(effectPath(sound), true, true, 100, 0);
}

void GameSoundEffects::stopMoveSound() {
  if (!isSoundOn()) return;
  // The manager reports the release during this call, and onEffectFinished then clears the slot.
  // With no loop running, -1 is refused and only sets the last error.
  manager_.stopSound(slots_[kLoopSlot]);
}

}  // namespace vostrel
