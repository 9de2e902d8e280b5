// The options screen's volumes as a player hears them: SDL's disk driver
// writes what the one device plays into a file, which the test reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "audio/effects/sound_manager.h"
#include "audio/effects/wave_file_bytes.h"
#include "audio/music/music_player.h"
#include "data/game_database.h"
#include "kit/music/ogg_vorbis_writer.h"
#include "platform/audio/audio_device.h"
#include "rules/map/display_switches.h"
#include "rules/sound_services.h"
#include "screens/options/options_controls.h"
#include "screens/options/options_screen.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "shell/sound/shell_sound.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/wait_until.h"

namespace vostrel::test {
namespace options_sound_capture_test {

namespace fs = std::filesystem;

constexpr int kToneRate = 44100;
constexpr double kToneHz = 440.0;

std::vector<int16_t> sineSamples(double seconds, int rate, int channels, int amplitude) {
  std::vector<int16_t> samples;
  const auto frames = static_cast<size_t>(seconds * rate);
  for (size_t frame = 0; frame < frames; ++frame) {
    const double phase = 2.0 * std::numbers::pi * kToneHz * static_cast<double>(frame) / rate;
    const auto sample = static_cast<int16_t>(std::lround(amplitude * std::sin(phase)));
    for (int channel = 0; channel < channels; ++channel) samples.push_back(sample);
  }
  return samples;
}

// A steady tune: two seconds of a whole number of sine waves, played in a loop.
void writeTune(const TempFolder& folder) {
  const std::vector<uint8_t> ogg = kit::encodeOggVorbis(sineSamples(2.0, kToneRate, 2, 20000), 2, kToneRate, 0.4f);
  folder.writeFile("Music/tune.ogg", std::string(ogg.begin(), ogg.end()));
}

// The test sound: a third of a second of the tone, 22,050 Hz mono.
void writeTestSound(const TempFolder& folder) {
  std::string data;
  for (const int16_t sample : sineSamples(0.3, 22050, 1, 16000)) putWord(data, static_cast<uint16_t>(sample));
  folder.writeFile("Sound/tbattle1.wav", waveFile(WaveFields{}, data));
}

// Where the capture stands now, in whole sample frames.
struct Capture {
  fs::path file;
  int frameBytes = 4;

  int64_t framesSoFar() const {
    std::error_code error;
    const auto size = static_cast<int64_t>(fs::file_size(file, error));
    return error ? 0 : size / frameBytes;
  }
};

std::vector<int16_t> readCapture(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t index = 0; index < samples.size(); ++index) {
    samples[index] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * index]) |
                                          static_cast<uint8_t>(bytes[2 * index + 1]) << 8);
  }
  return samples;
}

// The sum of the squared samples of frames [from, to), and how many there were.
struct Energy {
  double sum = 0.0;
  int64_t count = 0;
};

Energy energyOf(const std::vector<int16_t>& samples, int channels, int64_t from, int64_t to) {
  Energy energy;
  const int64_t last = std::min(to * channels, static_cast<int64_t>(samples.size()));
  for (int64_t index = std::max<int64_t>(from * channels, 0); index < last; ++index) {
    const double sample = samples[static_cast<size_t>(index)];
    energy.sum += sample * sample;
    ++energy.count;
  }
  return energy;
}

// The root mean square of the samples the tune sounds in: the level of a
// steady tone. Where the music's worker fell behind (a busy machine starves
// it) the device plays silence, which is left out.
double levelOf(const std::vector<int16_t>& samples, int channels, int64_t from, int64_t to) {
  Energy energy;
  const int64_t last = std::min(to * channels, static_cast<int64_t>(samples.size()));
  for (int64_t index = std::max<int64_t>(from * channels, 0); index < last; ++index) {
    const double sample = samples[static_cast<size_t>(index)];
    if (sample == 0.0) continue;
    energy.sum += sample * sample;
    ++energy.count;
  }
  return energy.count > 0 ? std::sqrt(energy.sum / static_cast<double>(energy.count)) : 0.0;
}

// Waits on the device's own clock, the frames it has played, until it has
// played `frames` more: a busy machine makes the wait longer, never the
// stretch the test compares shorter.
bool awaitFramesPlayed(const Capture& capture, int64_t frames) {
  const int64_t until = capture.framesSoFar() + frames;
  return waitUntil([&] { return capture.framesSoFar() >= until; });
}

// The volume fields take effect at the screen's next state query.
void applyFields() { queryOptionsControlState(kOptionsFieldId); }

class OptionsSoundCaptureTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The driver is chosen when the audio starts: whatever an earlier test
    // of the process opened is closed first.
    closeAudioDevice();
    keptProgramFolder_ = folders().programFolder;
    folders().programFolder = folder_.path().string();
    resetDisplayOptions();
    resetOptionsScreenState();
    installGameSound();
  }

  void TearDown() override {
    shellSound().stopMusicThread();
    mainObjects().musicPlayer.reset();
    {
      const ManualAudioOutput none(AudioDeviceFormat{}, false);
      getSoundManager().initSoundManager(5, 2, 22050, 16);
      getSoundManager().shutdownSoundManager();
    }
    closeAudioDevice();
    installShellSound(nullptr);
    installSoundServices(nullptr);
    resetOptionsScreenState();
    resetDisplayOptions();
    folders().programFolder = keptProgramFolder_;
  }

  TempFolder folder_;
  ScopedEnvironment driver_{"SDL_AUDIODRIVER", "disk"};
  ScopedEnvironment output_{"SDL_DISKAUDIOFILE", (folder_.path() / "captured.raw").string()};
  std::string keptProgramFolder_;
};

TEST_F(OptionsSoundCaptureTest, TheVolumeFieldsScaleWhatTheDeviceHears) {
  writeTune(folder_);
  writeTestSound(folder_);
  ASSERT_EQ(getSoundManager().initSoundManager(5, 2, 22050, 16), 0) << "the disk audio driver did not open";
  getSoundManager().setSoundVolume(100);
  mainObjects().musicPlayer = constructMusicPlayer();
  const AudioDeviceFormat format = audioDeviceFormat();
  const Capture capture{folder_.path() / "captured.raw", format.channels * 2};
  const auto seconds = [&](double time) { return static_cast<int64_t>(time * format.samplesPerSecond); };

  setDisplayOption(SWITCH_MUSIC_VOLUME, 80);
  ShellSoundServices& sound = shellSound();
  sound.setMusicPlayList({(folder_.path() / "Music" / "tune.ogg").string()}, true);
  sound.setMusicVolume(80);
  sound.startMusicThread();
  openOptionsScreen(kOptionsPage);
  OptionsScreenState& state = optionsScreenState();
  ASSERT_EQ(state.musicVolume, 80);
  ASSERT_EQ(state.soundVolume, 100);
  applyFields();

  // The worker decodes its first half before the tune is heard: the tune
  // plays for a while before its volume changes.
  const int channels = format.channels;
  ASSERT_TRUE(waitUntil([&] {
    const int64_t now = capture.framesSoFar();
    return now >= seconds(1.5) && levelOf(readCapture(capture.file), channels, now - seconds(0.3), now) > 1000.0;
  })) << "the tune was not heard";
  const int64_t beforeChange = capture.framesSoFar();
  state.musicVolume = 25;
  applyFields();
  const int64_t changed = capture.framesSoFar();
  ASSERT_TRUE(awaitFramesPlayed(capture, seconds(0.6)));
  const int64_t afterChange = capture.framesSoFar();
  sound.stopMusicThread();
  ASSERT_TRUE(awaitFramesPlayed(capture, seconds(0.2)));

  const int64_t firstSound = capture.framesSoFar();
  state.soundVolume = 50;
  applyFields();
  ASSERT_TRUE(awaitFramesPlayed(capture, seconds(0.7)));
  const int64_t secondSound = capture.framesSoFar();
  state.soundVolume = 100;
  applyFields();
  ASSERT_TRUE(awaitFramesPlayed(capture, seconds(0.7)));
  const int64_t end = capture.framesSoFar();
  closeAudioDevice();

  ASSERT_GT(beforeChange, seconds(0.5)) << "nothing was captured";
  const std::vector<int16_t> samples = readCapture(capture.file);
  const double at80 = levelOf(samples, channels, beforeChange - seconds(0.3), beforeChange);
  const double at25 = levelOf(samples, channels, changed + seconds(0.15), afterChange);
  ASSERT_GT(at80, 1000.0) << "the tune was not heard";
  EXPECT_NEAR(at25 / at80, 0.055, 0.055 * 0.15) << at25 << " / " << at80;

  // Each play lies wholly inside its stretch: their energies compare as the squared gains.
  const double soundAt50 = energyOf(samples, channels, firstSound, secondSound).sum;
  const double soundAt100 = energyOf(samples, channels, secondSound, end).sum;
  ASSERT_GT(soundAt100, 0.0) << "the test sound was not heard";
  EXPECT_NEAR(std::sqrt(soundAt50 / soundAt100), 0.177, 0.177 * 0.15) << soundAt50 << " / " << soundAt100;
}

}  // namespace options_sound_capture_test
}  // namespace vostrel::test
