#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The "AI Operations" page (screen 26): each side's plan for the computer
// opponent, its bases and the plan files.
void openAiOperationsPage(int16_t screen);
void drawAiOperationsPage();
int16_t handleAiOperationsCommand(int16_t id, int16_t modifier);
int16_t queryAiOperationsControlState(int16_t id);
void pressAiOperationsRoster(int16_t id, InputEvent& event);

}  // namespace vostrel
