#include "ui/prompt_state.h"

namespace vostrel {

namespace {
// Set while the one modal prompt is up; the prompts themselves open it.
bool promptOpen = false;
}  // namespace

bool isPromptOpen() { return promptOpen; }

}  // namespace vostrel
