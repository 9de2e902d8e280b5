/*
 * Synthesises the sound effects and writes them as 16-bit mono WAV files. For each index of
 * kEffectFiles, effectSignal mixes bursts, sweeps, tones and rumbles into a signal, toPcm turns
 * that into samples and waveFileBytes puts the header in front. The index alone ties a file name
 * to its recipe and its loop flag, so reordering kEffectFiles changes which sound lands in which
 * file.
 */
#include "kit/sounds/effect_sounds.h"

#include <algorithm>
#include <system_error>

#include "audio/effects/effect_files.h"
#include "kit/sounds/sound_synthesis.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

// Effects 17 to 23 move a stack and loop.
constexpr std::size_t kFirstLoop = 17;
// Inclusive. Effect 16 loops as well but lies outside this range, so encodeEffectSound names it
// separately.
constexpr std::size_t kLastLoop = 23;
// A hum fits the loop only if its frequency is a multiple of 0.5 Hz: 64.5 Hz gives 129 whole
// cycles in two seconds, while 64.3 Hz would break off in mid-cycle at the seam.
constexpr double kLoopSeconds = 2.0;

Signal battle(std::size_t variant) {
  // Gunfire and shell bursts, each variant its own mix.
  const uint32_t seed = static_cast<uint32_t>(variant) + 1;
  Signal signal = silence(1.0 + 0.1 * static_cast<double>(variant % 4));
  addBurst(signal, 0.0, 0.9, 0.18 + 0.03 * static_cast<double>(variant % 3), 0.12f, seed);
  // Two to four shots, each variant starting a little later. The tightest case is variant 8: its
  // fourth shot starts at 0.15 + 0.51 + 0.16 = 0.82 s in a signal of 1.0 s. The factor 31 keeps
  // the shot seeds of different variants apart.
  for (std::size_t shot = 0; shot < 2 + variant % 3; ++shot) {
    addBurst(signal, 0.15 + 0.17 * static_cast<double>(shot) + 0.02 * static_cast<double>(variant), 0.5, 0.04, 0.6f,
             seed * 31 + static_cast<uint32_t>(shot));
  }
  return signal;
}

Signal explosions(double seconds, int count, double level, uint32_t seed) {
  Signal signal = silence(seconds);
  for (int blast = 0; blast < count; ++blast) {
    // Spreads the starts evenly and leaves at least 0.75 s after the last one. Seven blasts in 3.0
    // s start about 0.31 s apart, the last near 1.94 s.
    addBurst(signal, 0.05 + (seconds - 0.8) * blast / std::max(count, 1), level, 0.35, 0.06f,
             seed + static_cast<uint32_t>(blast));
  }
  return signal;
}

Signal bombardment(int hits) {
  // The shells' whistle, then a thud for a miss or a blast for each hit.
  Signal signal = silence(2.0);
  addSweep(signal, 0.0, 0.7, 1400.0, 500.0, 0.25);
  if (hits == 0) addBurst(signal, 0.75, 0.35, 0.15, 0.05f, 90);
  // Three hits start at 0.7, 1.0 and 1.3 s, so a fourth would still fit in the two seconds.
  for (int hit = 0; hit < hits; ++hit) addBurst(signal, 0.7 + 0.3 * hit, 0.9, 0.3, 0.07f, 91 + static_cast<uint32_t>(hit));
  return signal;
}

// A loop of two seconds: a rumble that swells with the stack's rhythm, and
// its engine's hum on whole cycles of the loop.
Signal movementLoop(std::size_t index) {
  Signal signal = silence(kLoopSeconds);
  // Steps of 7 leave room for a second rumble on seed + 1 without meeting the next index's seed.
  const uint32_t seed = static_cast<uint32_t>(index) * 7;
  switch (index) {
    case 17:  // horse and cart: hooves and wheels
      addLoopRumble(signal, 0.3f, 0.35, 6, 0.8, seed);
      addLoopRumble(signal, 0.02f, 0.2, 2, 0.3, seed + 1);
      break;
    case 18:  // infantry: marching feet
      addLoopRumble(signal, 0.15f, 0.45, 4, 0.95, seed);
      break;
    case 19:  // armour: engine and tracks
      addTone(signal, 32.0, 0.25);
      addTone(signal, 64.5, 0.12);
      addLoopRumble(signal, 0.25f, 0.3, 16, 0.6, seed);
      break;
    case 20:  // truck: engine
      addTone(signal, 55.0, 0.25);
      addTone(signal, 110.0, 0.1);
      addLoopRumble(signal, 0.05f, 0.25, 2, 0.2, seed);
      break;
    case 21:  // train: chuffing
      addTone(signal, 40.0, 0.15);
      addLoopRumble(signal, 0.4f, 0.45, 4, 0.9, seed);
      break;
    case 22:  // landing craft: diesel over water
      addTone(signal, 45.0, 0.2);
      addLoopRumble(signal, 0.08f, 0.3, 1, 0.4, seed);
      break;
    default:  // warship: a deep hum and its wash
      addTone(signal, 27.5, 0.3);
      addLoopRumble(signal, 0.03f, 0.35, 1, 0.5, seed);
      break;
  }
  return signal;
}

// The ranges 0 to 8, 17 to 23 and 24 to 27 are taken out first, so the switch sees only the single
// effects. Every index without a case, 29 and above, gets the carpet bombing; a new entry in
// kEffectFiles needs its own case to sound different.
Signal effectSignal(std::size_t index) {
  if (index < 9) return battle(index);
  if (index >= kFirstLoop && index <= kLastLoop) return movementLoop(index);
  // Effect 24 is the miss, 25 to 27 are one to three hits.
  if (index >= 24 && index <= 27) return bombardment(static_cast<int>(index - 24));
  Signal signal;
  switch (index) {
    case 9:  // the bridge groaning
      signal = silence(0.8);
      addSweep(signal, 0.0, 0.8, 90.0, 70.0, 0.4);
      break;
    case 10:  // bridge work: hammer blows
      signal = silence(1.4);
      for (int blow = 0; blow < 4; ++blow) addBurst(signal, 0.3 * blow, 0.6, 0.03, 0.7f, 40 + static_cast<uint32_t>(blow));
      break;
    case 11:  // a click
      signal = silence(0.08);
      addBurst(signal, 0.0, 0.5, 0.01, 0.9f, 50);
      break;
    case 12:  // something passing by
      signal = silence(1.2);
      addSweep(signal, 0.0, 1.2, 300.0, 200.0, 0.3);
      addBurst(signal, 0.2, 0.2, 0.5, 0.05f, 51);
      break;
    case 13:  // the plunger and a charge that fails
      signal = silence(0.7);
      addBurst(signal, 0.0, 0.4, 0.02, 0.8f, 52);
      addBurst(signal, 0.3, 0.3, 0.1, 0.1f, 53);
      break;
    case 14:  // the plunger and the bridge going up
      signal = silence(2.5);
      // Same settings and seed as the first burst of effect 13, so the plunger is the same whether
      // the charge fails or not.
      addBurst(signal, 0.0, 0.4, 0.02, 0.8f, 52);
      addBurst(signal, 0.3, 1.0, 0.6, 0.04f, 54);
      addBurst(signal, 0.9, 0.4, 0.4, 0.2f, 55);
      break;
    case 15:  // one shot
      signal = silence(0.4);
      addBurst(signal, 0.0, 0.8, 0.05, 0.5f, 56);
      break;
    case 16:  // cavalry
      signal = silence(kLoopSeconds);
      addLoopRumble(signal, 0.35f, 0.4, 8, 0.9, 57);
      break;
    case 28:  // landing: a splash and the ramp
      signal = silence(1.5);
      addBurst(signal, 0.0, 0.5, 0.4, 0.2f, 58);
      addBurst(signal, 0.6, 0.6, 0.05, 0.6f, 59);
      break;
    default:  // carpet bombing
      signal = explosions(3.0, 7, 0.8, 60);
      break;
  }
  return signal;
}

// Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void putWord(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int byte = 0; byte < bytes; ++byte) out.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}

std::vector<uint8_t> waveFileBytes(const std::vector<int16_t>& samples) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the data
  // chunk's name and size.
  out.reserve(44 + dataSize);
  const auto putText = [&out](const char* text) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(text[k]));
  };
  putText("RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36. For 1000 samples dataSize is 2000,
  // this field 2036 and the file 2044 bytes.
  putWord(out, 36 + dataSize, 4);
  putText("WAVE");
  putText("fmt ");
  putWord(out, 16, 4);
  putWord(out, 1, 2);  // PCM
  putWord(out, 1, 2);  // mono
  putWord(out, kEffectRate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
  // together with the sample format or channel count.
  putWord(out, kEffectRate * 2, 4);
  putWord(out, 2, 2);
  putWord(out, 16, 2);
  putText("data");
  putWord(out, dataSize, 4);
  // Going through uint16_t keeps the two's complement bits: -2 is written as FE FF.
  for (int16_t sample : samples) putWord(out, static_cast<uint16_t>(sample), 2);
  return out;
}

std::string soundPath(std::size_t index) {
  return std::string(kEffectSoundFolder) + "/" + kEffectFiles[index];
}

}  // namespace

std::vector<uint8_t> encodeEffectSound(std::size_t index) {
  const bool loops = (index >= kFirstLoop && index <= kLastLoop) || index == 16;
  return waveFileBytes(toPcm(effectSignal(index), loops));
}

// Matches only the full relative path, folder and forward slash included, as soundPath builds it.
bool isEffectSoundFile(std::string_view path) {
  for (std::size_t index = 0; index < kEffectFiles.size(); ++index) {
    if (path == soundPath(index)) return true;
  }
  return false;
}

// Returns an empty string on success and stops at the first failure. A path joins `written` only
// once its file is complete, so after an error the list names the files already on disk.
std::string writeEffectSounds(const std::filesystem::path& folder, std::vector<std::string>& written) {
  std::error_code error;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder / kEffectSoundFolder, error);
  if (error) return "cannot write " + (folder / kEffectSoundFolder).string() + ": " + error.message();
  for (std::size_t index = 0; index < kEffectFiles.size(); ++index) {
    const std::filesystem::path file = folder / soundPath(index);
    if (!platform::writeWholeHostFile(file.string(), encodeEffectSound(index))) {
      return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
    }
    written.push_back(soundPath(index));
  }
  return {};
}

}  // namespace vostrel::kit
