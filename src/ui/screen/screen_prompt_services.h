#pragma once

#include <cstdint>
#include <string_view>

#include "rules/installed_service.h"
#include "ui/input/input_event.h"

namespace vostrel {

// The shell's prompts as the screens use them: an open prompt takes every
// event, and the exit, abandon-scenario, end-of-turn and end-of-computer-turn
// commands open one.
class ScreenPromptServices {
public:
  virtual ~ScreenPromptServices() = default;
  virtual bool isPromptOpen() const = 0;
  virtual int16_t handlePromptEvent(InputEvent& event) = 0;
  virtual void showExitPrompt() = 0;
  virtual void showAbandonScenarioPrompt() = 0;
  // The end-of-turn prompt family: 3 ends the turn, 30 the refit question.
  virtual void showEndTurnPrompt(int16_t kind) = 0;
  // Asks whether to leave the computer's turn for the start screen.
  virtual void showEndComputerTurnPrompt() = 0;
  // Tells something and asks nothing; "subject: reason" shows on two lines.
  virtual void showMessage(std::string_view title, std::string_view message) = 0;
};

// Without the shell no prompt ever opens.
class NoScreenPrompts : public ScreenPromptServices {
public:
  bool isPromptOpen() const override { return false; }
  int16_t handlePromptEvent(InputEvent&) override { return 0; }
  void showExitPrompt() override {}
  void showAbandonScenarioPrompt() override {}
  void showEndTurnPrompt(int16_t) override {}
  void showEndComputerTurnPrompt() override {}
  void showMessage(std::string_view, std::string_view) override {}
};

inline ScreenPromptServices& screenPrompts() {
  return installedService<ScreenPromptServices, NoScreenPrompts>().get();
}
// Null puts the default back.
inline void installScreenPrompts(ScreenPromptServices* services) {
  installedService<ScreenPromptServices, NoScreenPrompts>().install(services);
}

}  // namespace vostrel
