#pragma once

#include "rules/front_end_services.h"
#include "ui/services/front_end_screen_services.h"

namespace vostrel {

// What the rules and the shell ask of the front-end screens, answered by the
// screens themselves: the game-start choices are the loaded scenario's play
// options, changed in memory only.
class ScreensFrontEnd : public FrontEndServices {
public:
  SideOptionBlocks& gameStartChoices() override;
  bool isHotSeatChosen() const override;
  void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) override;
  void setStartScreenPromptPending(int16_t flag) override;
  void switchDisplayMode(int32_t mode, bool reopen) override;
  bool isTutorialActive() const override;
  bool isTutorialStartPending() const override;
  void clearTutorialStartPending() override;
  void clearGameStartPending() override;
  void setTurnStartHandover(int16_t flag) override;
  int16_t turnStartHandover() const override;
  void markTurnFlowHandover() override;
  int16_t turnFlowHandover() const override;
  void clearTurnFlowHandover() override;
};

// The credits roll that the tick steps, the screens over the map that the
// main screen's panels wait for and whose map takes the pointer, and the
// information pop-up that a right press opens.
class ScreensOverTheMap : public NoFrontEndScreens {
public:
  bool isCreditsRolling() const override;
  void stepCreditsRoll() override;
  bool isTurnStatusScreenOpen() const override;
  bool isReinforcementScreenOpen() const override;
  void clickReinforcementMap(InputEvent& event) override;
  bool isInfoPopupOpen() const override;
  void closeInfoPopup() override;
  void openControlInfoPopup(const ControlRecord& control, int16_t kind) override;
  void openInfoPopup(int16_t column, int16_t row, int16_t kind, int16_t subject) override;
};

}  // namespace vostrel
