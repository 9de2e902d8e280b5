/*
 * Parks the latest failure reason until a call finds no prompt open, then shows it in the e-mail
 * error prompt.
 */
#include "shell/prompts/checkpoint_failure_prompt.h"

#include <optional>
#include <utility>

#include "net/email/email_files.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

namespace {

std::optional<std::string>& heldFailure() {
  static std::optional<std::string> reason;
  return reason;
}

}  // namespace

void holdCheckpointFailure(std::string reason) { heldFailure() = std::move(reason); }

void tellHeldCheckpointFailure() {
  std::optional<std::string>& held = heldFailure();
  if (!held || isPromptOpen()) return;
  setEmailFileError(kCheckpointFailureCode, std::move(*held));
  // Moving the text out leaves the optional engaged, so without this the prompt would open again
  // on a later tick.
  held.reset();
  showPrompt(nullptr, kPromptEmailFileError);
}

void resetCheckpointFailure() { heldFailure().reset(); }

}  // namespace vostrel
