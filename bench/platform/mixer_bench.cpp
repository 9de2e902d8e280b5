#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/audio_output.h"
#include "audio/effects/sound_manager.h"
#include "audio/music/fill_event.h"
#include "audio/music/music_stream.h"
#include "kit/sounds/effect_sounds.h"
#include "platform/files/whole_file.h"

using namespace vostrel;

namespace {

// One callback of the device: 1024 frames of 44,100 Hz stereo.
constexpr int kPeriodFrames = 1024;
const AudioDeviceFormat kDevice{44100, 2};
constexpr double kPeriodSeconds = static_cast<double>(kPeriodFrames) / 44100.0;

// The mixer without a device: the benchmark is the callback.
class BenchOutput : public AudioOutput {
public:
  bool open() override { return true; }
  AudioDeviceFormat format() const override { return kDevice; }
  Mixer& mixer() override { return mixer_; }

private:
  Mixer mixer_;
};

const std::filesystem::path& loopFolder() {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vostrel-bench-mixer";
  return folder;
}

// The kit's movement loops, which never end, in a folder of their own.
std::vector<std::string> writeLoops() {
  const std::filesystem::path& folder = loopFolder();
  std::filesystem::create_directories(folder);
  std::vector<std::string> files;
  for (std::size_t index = 17; index <= 23; ++index) {
    files.push_back((folder / ("loop" + std::to_string(index) + ".wav")).string());
    platform::writeWholeHostFile(files.back(), kit::encodeEffectSound(index));
  }
  return files;
}

// The music stream's buffer as a tune would fill it: 44,100 Hz stereo.
void fillMusic(MusicStream& stream) {
  std::vector<uint8_t> bytes(kMusicBufferBytes);
  for (std::size_t frame = 0; frame < bytes.size() / 4; ++frame) {
    const auto sample = static_cast<int16_t>(8000.0 * std::sin(static_cast<double>(frame) * 0.05));
    for (std::size_t byte = 0; byte < 4; ++byte) bytes[4 * frame + byte] = static_cast<uint8_t>(sample >> (8 * (byte % 2)));
  }
  stream.write(0, bytes.data(), bytes.size());
  stream.play();
}

// `channels` effects at half volume and the music, mixed as one callback.
void mixEffectsAndMusic(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  BenchOutput output;
  installAudioOutput(&output);
  SoundManager manager;
  manager.initSoundManager(channels, 2, 22050, 16);
  manager.setSoundVolume(50);
  const std::vector<std::string> loops = writeLoops();
  for (int channel = 0; channel < channels; ++channel) {
    manager.playSound(loops[static_cast<std::size_t>(channel) % loops.size()], true, true, 100, 0);
  }
  FillEvent fillEvent;
  MusicStream music(output.mixer(), kDevice, PcmFormat{44100, 2, 16}, fillEvent);
  fillMusic(music);

  std::vector<int16_t> out(static_cast<std::size_t>(kPeriodFrames) * 2);
  for (auto _ : state) {
    output.mixer().mix(out.data(), kPeriodFrames, kDevice);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["callbackShare"] = benchmark::Counter(
      kPeriodSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  installAudioOutput(nullptr);
  std::filesystem::remove_all(loopFolder());
}

}  // namespace

// Goals: 5 channels and the music within 0.01 of the period, 20 within 0.03.
BENCHMARK(mixEffectsAndMusic)->Arg(5)->Arg(20);
