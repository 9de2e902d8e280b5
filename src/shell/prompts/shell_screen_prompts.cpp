/*
 * Passes the screen framework's prompt calls on to the shell's prompt functions, through one
 * object registered with the framework.
 */
#include "shell/prompts/shell_screen_prompts.h"

#include "shell/prompts/prompt.h"
#include "ui/screen/screen_prompt_services.h"

namespace vostrel {

namespace {

class ShellScreenPrompts : public ScreenPromptServices {
public:
  // Here and below, the vostrel:: qualifier matters: the bare name would find this member itself
  // and recurse without end.
  bool isPromptOpen() const override { return vostrel::isPromptOpen(); }
  int16_t handlePromptEvent(InputEvent& event) override { return vostrel::handlePromptEvent(event); }
  void showExitPrompt() override { showPrompt(nullptr, kPromptExitGame); }
  void showAbandonScenarioPrompt() override { vostrel::showEndTurnPrompt(kPromptAbandonScenario); }
  void showEndTurnPrompt(int16_t kind) override { vostrel::showEndTurnPrompt(kind); }
  void showEndComputerTurnPrompt() override { showPrompt(nullptr, kPromptEndComputerTurn); }
  void showMessage(std::string_view title, std::string_view message) override { showMessagePrompt(title, message); }
};

}  // namespace

void installShellScreenPrompts() {
  // Static, because the framework is handed its address and may call it long after this function
  // returns.
  static ShellScreenPrompts prompts;
  installScreenPrompts(&prompts);
}

}  // namespace vostrel
