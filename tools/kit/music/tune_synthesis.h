#pragma once

#include <cstdint>
#include <vector>

namespace vostrel::kit {

// A note of a voice: a MIDI pitch (0 rests) held for `beats`.
struct Note {
  int pitch;
  double beats;
};

// One line of a tune, its loudness (0..1) and where it stands, -1 left to 1 right.
struct Voice {
  std::vector<Note> notes;
  double level;
  double pan;
};

struct Score {
  double beatsPerMinute;
  std::vector<Voice> voices;
};

inline constexpr int kMusicRate = 44100;

// The score as interleaved 16-bit stereo at kMusicRate: each note a tone with
// two overtones, struck and let go softly, the end faded out.
std::vector<int16_t> renderScore(const Score& score);

}  // namespace vostrel::kit
