#pragma once

#include <cstdint>
#include <string>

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
  // What the scenario check screen shows: the save kind, the save's name and
  // the value the caller hands on.
  virtual void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) = 0;
  // While set, the start screen disables its buttons and shows its prompt.
  virtual void setStartScreenPromptPending(int16_t flag) = 0;
  // Switches the display layout (0 1024 x 768, 1 1280 x 1024); nothing when
  // that layout is current.
  virtual void switchDisplayMode(int32_t mode, bool reopen) = 0;
  // Set while the player has chosen the tutorial from the title screen.
  virtual bool isTutorialActive() const = 0;
  // Set by the title screen's tutorial button until the game screen, once it
  // shows, has asked for the first lesson to be loaded.
  virtual bool isTutorialStartPending() const = 0;
  virtual void clearTutorialStartPending() = 0;
  // Clears the word the game-start screen clears when play starts.
  virtual void clearGameStartPending() = 0;
  // The turn-start screen's hand-over word holds the negation of the flag:
  // handing a turn off passes 0 (the word becomes 1), the start menu 1.
  virtual void setTurnStartHandover(int16_t flag) = 0;
  virtual int16_t turnStartHandover() const = 0;
  // Set when a player has just ended a turn; the game-flow screen reads it
  // and clears it after each opening.
  virtual void markTurnFlowHandover() = 0;
  virtual int16_t turnFlowHandover() const = 0;
  virtual void clearTurnFlowHandover() = 0;
};

// No game-start screen: the choices are kept here, all 0 until code sets
// them (both sides human, historical forces, fixed weather), and no hot seat;
// the hand-over words are kept for the screens between turns.
class HeadlessFrontEnd : public FrontEndServices {
public:
  SideOptionBlocks& gameStartChoices() override { return choices; }
  bool isHotSeatChosen() const override { return false; }
  void setScenarioCheckMessage(int16_t, const std::string&, int16_t) override {}
  void setStartScreenPromptPending(int16_t) override {}
  void switchDisplayMode(int32_t, bool) override {}
  bool isTutorialActive() const override { return false; }
  bool isTutorialStartPending() const override { return tutorialStartPending; }
  void clearTutorialStartPending() override { tutorialStartPending = false; }
  void clearGameStartPending() override {}
  void setTurnStartHandover(int16_t flag) override { turnStartHandoverWord = static_cast<int16_t>(flag == 0); }
  int16_t turnStartHandover() const override { return turnStartHandoverWord; }
  void markTurnFlowHandover() override { turnFlowHandoverWord = 1; }
  int16_t turnFlowHandover() const override { return turnFlowHandoverWord; }
  void clearTurnFlowHandover() override { turnFlowHandoverWord = 0; }

  SideOptionBlocks choices{};
  bool tutorialStartPending = false;
  int16_t turnStartHandoverWord = 0;
  int16_t turnFlowHandoverWord = 0;
};

inline FrontEndServices& frontEnd() { return installedService<FrontEndServices, HeadlessFrontEnd>().get(); }
// Null puts the headless one back.
inline void installFrontEnd(FrontEndServices* services) { installedService<FrontEndServices, HeadlessFrontEnd>().install(services); }

}  // namespace vostrel
