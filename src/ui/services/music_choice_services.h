#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// The shell's choice of music as the screens below it ask for it: kind 0
// the front end's, 1 the game's.
class MusicChoiceServices {
public:
  virtual ~MusicChoiceServices() = default;
  virtual void playMusic(int16_t kind) = 0;
};

// Without the shell no music plays.
class NoMusicChoice : public MusicChoiceServices {
public:
  void playMusic(int16_t) override {}
};

inline MusicChoiceServices& musicChoice() { return installedService<MusicChoiceServices, NoMusicChoice>().get(); }
// Null puts the default back.
inline void installMusicChoice(MusicChoiceServices* services) {
  installedService<MusicChoiceServices, NoMusicChoice>().install(services);
}

}  // namespace vostrel
