#pragma once

#include "data/records/game_state.h"
#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the game-start screen.
class FrontEndServices {
public:
  virtual ~FrontEndServices() = default;

  // The screen's three blocks of ten choice words (game-wide, Axis, Allied):
  // copied into the game state when the turns of a scenario begin, and filled
  // back from a saved game before it resumes.
  virtual SideOptionBlocks& gameStartChoices() = 0;
  // True when both hot-seat choices are set (chosen and allowed).
  virtual bool isHotSeatChosen() const = 0;
};

// No game-start screen: the choices are kept here, all 0 until code sets
// them (both sides human, historical forces, fixed weather), and no hot seat.
class HeadlessFrontEnd : public FrontEndServices {
public:
  SideOptionBlocks& gameStartChoices() override { return choices; }
  bool isHotSeatChosen() const override { return false; }

  SideOptionBlocks choices{};
};

inline FrontEndServices& frontEnd() { return installedService<FrontEndServices, HeadlessFrontEnd>().get(); }
// Null puts the headless one back.
inline void installFrontEnd(FrontEndServices* services) { installedService<FrontEndServices, HeadlessFrontEnd>().install(services); }

}  // namespace vostrel
