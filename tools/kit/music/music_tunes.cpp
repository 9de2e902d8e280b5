/*
 * Composes the game's five tunes from note lists, renders and encodes them as Ogg Vorbis, and
 * writes them into the music folder. One table ties file names to scores, and its order is the
 * index used for encoding and writing. Sound is made anew at each call and nothing encoded is
 * kept. The names and the path check use the same table, so a tune added there is known
 * everywhere.
 */
#include "kit/music/music_tunes.h"

#include <array>
#include <system_error>

#include "kit/music/ogg_vorbis_writer.h"
#include "kit/music/tune_synthesis.h"
#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

// Low variable bitrate: the tunes are simple tones and the folder stays small.
constexpr float kQuality = 0.1f;

// MIDI pitches.
enum : int {
  R = 0,
  // One semitone is 1 and an octave 12: D2 is 38, D3 50, D4 62 and D5 74. Cs4 is C sharp, one
  // above C4; Bb4 is B flat, one below B4.
  D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
  C3 = 48, D3 = 50, A3 = 57, B3 = 59,
  C4 = 60, Cs4 = 61, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, B4 = 71,
  C5 = 72, D5 = 74, E5 = 76, G5 = 79,
};

struct Tune {
  std::string_view name;
  Score score;
};

// A march in D minor, forty beats at 120 a minute: twenty seconds.
Score titleMarch() {
  // Both voices add up to forty beats, the upper in five rows of eight and the lower in two rows
  // of twenty. A length changed in one needs the same change in the other, or they no longer end
  // together.
  return {120,
          {{{{D4, 1}, {D4, 0.5}, {E4, 0.5}, {F4, 1}, {A4, 1}, {G4, 1}, {F4, 0.5}, {E4, 0.5}, {D4, 2},
             {A4, 1}, {A4, 0.5}, {Bb4, 0.5}, {C5, 1}, {A4, 1}, {G4, 1}, {F4, 1}, {E4, 2},
             {D5, 1.5}, {C5, 0.5}, {Bb4, 1}, {A4, 1}, {G4, 1}, {A4, 0.5}, {Bb4, 0.5}, {A4, 2},
             {F4, 1}, {G4, 1}, {A4, 1}, {F4, 1}, {E4, 1}, {D4, 1}, {Cs4, 2},
             {D4, 1}, {F4, 1}, {A4, 1}, {D5, 1}, {D5, 3}, {R, 1}},
            0.45, -0.3},
           {{{D2, 2}, {A2, 2}, {G2, 2}, {D2, 2}, {F2, 2}, {C3, 2}, {C3, 2}, {A2, 2}, {Bb2, 2}, {F2, 2},
             {G2, 2}, {D2, 2}, {F2, 2}, {C3, 2}, {A2, 4}, {D2, 2}, {A2, 2}, {D2, 3}, {R, 1}},
            0.35, 0.3}}};
}

// A slow walk in A minor.
Score inGameWalk() {
  // Sixteen beats in each voice, about 11.4 seconds at 84 a minute.
  return {84,
          {{{{A3, 1}, {C4, 1}, {E4, 2}, {D4, 1}, {C4, 1}, {B3, 2}, {C4, 1}, {E4, 1}, {A4, 2},
             {G4, 1}, {E4, 1}, {A3, 2}},
            0.4, -0.2},
           {{{A2, 4}, {E2, 4}, {F2, 4}, {E2, 4}}, 0.3, 0.25}}};
}

// A watchful line over a held G.
Score inGameWatch() {
  // Each voice again has sixteen beats, about 12.6 seconds at 76 a minute; the lower one changes
  // its note every four.
  return {76,
          {{{{G4, 1.5}, {B4, 0.5}, {D5, 2}, {C5, 1}, {B4, 1}, {A4, 2}, {B4, 1.5}, {G4, 0.5}, {E4, 2},
             {D4, 1}, {E4, 1}, {G4, 2}},
            0.4, 0.2},
           {{{G2, 4}, {C3, 4}, {E2, 4}, {G2, 4}}, 0.3, -0.25}}};
}

// A fanfare in C major.
Score victoryFanfare() {
  // Sixteen beats in each voice, about 7.3 seconds at 132 a minute.
  return {132,
          {{{{C4, 0.5}, {E4, 0.5}, {G4, 1}, {C5, 2}, {G4, 0.5}, {C5, 0.5}, {E5, 1}, {G5, 2},
             {E5, 1}, {D5, 1}, {C5, 2}, {C5, 4}},
            0.45, -0.2},
           {{{C3, 4}, {G2, 4}, {F2, 2}, {G2, 2}, {C3, 4}}, 0.35, 0.2}}};
}

// A falling lament in D minor.
Score defeatLament() {
  // Eight beats in each voice, which at 60 a minute is eight seconds.
  return {60,
          {{{{A4, 1}, {G4, 1}, {F4, 1}, {E4, 1}, {D4, 1.5}, {Cs4, 0.5}, {D4, 2}}, 0.4, -0.15},
           {{{D3, 2}, {Bb2, 2}, {A2, 2}, {D2, 2}}, 0.3, 0.15}}};
}

const std::array<Tune, 5>& tunes() {
  // Built on the first call and kept until the program ends. The names view string literals, so
  // those handed out by musicTuneNames stay valid too.
  static const std::array<Tune, 5> all{{{"Vostrel.ogg", titleMarch()},
                                        {"ingameVs_1.ogg", inGameWalk()},
                                        {"ingameVs_2.ogg", inGameWatch()},
                                        {"victory.ogg", victoryFanfare()},
                                        {"defeat.ogg", defeatLament()}}};
  return all;
}

// Joined with '/' on any system, the form in which paths relative to the game folder are compared
// and reported.
std::string tunePath(std::string_view name) { return std::string(kMusicFolder) + "/" + std::string(name); }

}  // namespace

std::vector<std::string_view> musicTuneNames() {
  std::vector<std::string_view> names;
  for (const Tune& tune : tunes()) names.push_back(tune.name);
  return names;
}

std::vector<uint8_t> encodeMusicTune(std::size_t index) {
  // An index past the table, 5 or more, gives no bytes rather than an error.
  if (index >= tunes().size()) return {};
  return encodeOggVorbis(renderScore(tunes()[index].score), 2, kMusicRate, kQuality);
}

bool isMusicFile(std::string_view path) {
  for (const Tune& tune : tunes()) {
    if (path == tunePath(tune.name)) return true;
  }
  return false;
}

std::string writeMusicTunes(const std::filesystem::path& folder, std::vector<std::string>& written) {
  const std::filesystem::path musicFolder = folder / kMusicFolder;
  std::error_code error;
  std::filesystem::create_directories(musicFolder, error);
  if (error) return "cannot write " + musicFolder.string() + ": " + error.message();
  for (std::size_t index = 0; index < tunes().size(); ++index) {
    const std::filesystem::path file = musicFolder / tunes()[index].name;
    // The tune is rendered and encoded in full before its file is written. If index 2 fails,
    // `written` has gained the paths of tunes 0 and 1, and tunes 3 and 4 are not tried.
    if (!platform::writeWholeHostFile(file.string(), encodeMusicTune(index))) {
      return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
    }
    written.push_back(tunePath(tunes()[index].name));
  }
  return {};
}

}  // namespace vostrel::kit
