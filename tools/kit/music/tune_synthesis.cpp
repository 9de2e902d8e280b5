/*
 * Renders a score by adding up sine tones. Each voice lays its notes end to end, and each note is
 * added to a left and a right buffer that all voices share. The sums stay in double precision
 * until the end, where they are faded, clamped and interleaved as 16-bit samples.
 */
#include "kit/music/tune_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace vostrel::kit {

namespace {

constexpr double kAttackSeconds = 0.012;
constexpr double kReleaseSeconds = 0.08;
constexpr double kSustain = 0.7;
constexpr double kSettleSeconds = 0.15;
constexpr double kFadeOutSeconds = 0.6;

// Pitch 69 is 440 Hz and twelve steps double it: 81 gives 880 Hz, 57 gives 220 Hz.
double frequencyOf(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// The strike: up over the attack, then settling from full to the sustain
// level, and let go over the release at the note's end. Stepped sample by
// sample, so that no sample costs an exponential.
class Envelope {
public:
  explicit Envelope(std::size_t frames)
      : frames_(frames),
        attackFrames_(static_cast<std::size_t>(kAttackSeconds * kMusicRate)),
        releaseFrames_(static_cast<std::size_t>(kReleaseSeconds * kMusicRate)),
        settleFactor_(std::exp(-1.0 / (kSettleSeconds * kMusicRate))) {}

  // Call once per frame in rising order, since each call after the attack shrinks excess_ by one
  // step. It stays 1 during the attack, so the settling starts from full level.
  double at(std::size_t frame) {
    if (frame < attackFrames_) return static_cast<double>(frame) / static_cast<double>(attackFrames_);
    const double level = kSustain + (1.0 - kSustain) * excess_;
    excess_ *= settleFactor_;
    const std::size_t toGo = frames_ - frame;
    return toGo < releaseFrames_ ? level * static_cast<double>(toGo) / static_cast<double>(releaseFrames_) : level;
  }

private:
  std::size_t frames_;
  std::size_t attackFrames_;
  std::size_t releaseFrames_;
  double settleFactor_;
  double excess_ = 1.0;
};

// A tone with its second and third harmonics; the sine turns as a phasor
// instead of a sine call per sample.
void addNote(std::vector<double>& left, std::vector<double>& right, std::size_t start, std::size_t end,
             double frequency, double toLeft, double toRight) {
  const double step = 2.0 * std::numbers::pi * frequency / kMusicRate;
  const double turnCos = std::cos(step);
  const double turnSin = std::sin(step);
  double c = 1.0;
  double s = 0.0;
  Envelope envelope(end - start);
  for (std::size_t i = start; i < end; ++i) {
    // The double and triple angle formulas give both harmonics from the sine and cosine at hand.
    const double second = 2.0 * s * c;
    const double third = s * (3.0 - 4.0 * s * s);
    // 1.5 is the sum of the weights 1, 0.35 and 0.15, which keeps a note within -1 to 1 before its
    // level is applied.
    const double sample = (s + 0.35 * second + 0.15 * third) * envelope.at(i - start) / 1.5;
    left[i] += sample * toLeft;
    right[i] += sample * toRight;
    // The new cosine waits in nextC because the sine's step still needs the old one.
    const double nextC = c * turnCos - s * turnSin;
    s = s * turnCos + c * turnSin;
    c = nextC;
  }
}

double beatsOf(const Voice& voice) {
  double beats = 0;
  for (const Note& note : voice.notes) beats += note.beats;
  return beats;
}

void addVoice(std::vector<double>& left, std::vector<double>& right, const Voice& voice, double secondsPerBeat) {
  // Constant-power pan.
  const double angle = (voice.pan + 1.0) * std::numbers::pi / 4.0;
  // Pan -1 sends everything left, 1 everything right, and 0 gives each side about 0.707 of the
  // level.
  const double toLeft = std::cos(angle) * voice.level;
  const double toRight = std::sin(angle) * voice.level;
  std::size_t start = 0;
  double beat = 0;
  for (const Note& note : voice.notes) {
    beat += note.beats;
    // The end comes from the running total of beats, not from rounded note lengths, so rounding
    // errors do not add up and the voices stay together.
    const auto end = std::min(static_cast<std::size_t>(beat * secondsPerBeat * kMusicRate), left.size());
    if (note.pitch > 0) addNote(left, right, start, end, frequencyOf(note.pitch), toLeft, toRight);
    // A rest adds no sound but still moves the start on.
    start = end;
  }
}

// Loud sums are cut off here: 1.5 becomes 32767, and without the clamp it would overflow 16 bits.
int16_t toSample(double value) { return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0)); }

}  // namespace

std::vector<int16_t> renderScore(const Score& score) {
  const double secondsPerBeat = 60.0 / score.beatsPerMinute;
  double beats = 0;
  // The longest voice sets the length; shorter ones end in silence.
  for (const Voice& voice : score.voices) beats = std::max(beats, beatsOf(voice));
  const auto frames = static_cast<std::size_t>(beats * secondsPerBeat * kMusicRate);
  std::vector<double> left(frames, 0.0);
  std::vector<double> right(frames, 0.0);
  for (const Voice& voice : score.voices) addVoice(left, right, voice, secondsPerBeat);

  // A tune shorter than the fade fades over its whole length.
  const auto fadeFrames = std::min(frames, static_cast<std::size_t>(kFadeOutSeconds * kMusicRate));
  std::vector<int16_t> samples;
  samples.reserve(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const std::size_t framesToGo = frames - i;
    const double fade = framesToGo < fadeFrames ? static_cast<double>(framesToGo) / static_cast<double>(fadeFrames) : 1.0;
    samples.push_back(toSample(left[i] * fade));
    samples.push_back(toSample(right[i] * fade));
  }
  return samples;
}

}  // namespace vostrel::kit
