#pragma once

// Runs of the program as a player at the window makes them, written as a
// script: each step looks at the screen once a tick and, when it is ready,
// moves the pointer or types through the gestures it queues. Each run is a
// process of its own in a player's game and configuration folders; what its
// steps noted comes back as a report.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/email_play/email_play_runs.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {

enum class StepOutcome { waiting, done, failed };

struct ScriptStep {
  std::string name;
  std::function<StepOutcome()> act;
};
using Script = std::vector<ScriptStep>;

struct ScriptReport {
  bool exitedCleanly = false;
  std::vector<std::string> reached{};
  std::vector<std::string> faults{};
  std::vector<std::string> facts{};  // "key: value"
};

// The program started with `received` on its command line (none when empty)
// plays the script, and closes after its last step unless it closed itself.
ScriptReport runScript(const EmailPlayer& player, const std::filesystem::path& received, const Script& script);
// The value noted under `key`; none when no step noted it.
std::optional<std::string> factOf(const ScriptReport& report, const std::string& key);
// The run ended without a fault on its last step.
void expectScriptReached(const ScriptReport& run, const std::string& lastStep);

// --- Steps ---
// The screen that holds the control is up and settled.
ScriptStep awaitControl(int16_t id, const std::string& name);
ScriptStep clickControl(int16_t id);
// A click where the function says when the step runs (a hex of the map, say).
ScriptStep clickAt(const std::string& name, std::function<ScreenPoint()> point);
// The control is in the state a player would see.
ScriptStep expectControlState(int16_t id, int16_t state);
// The start menu's row of that name.
ScriptStep clickListRow(const std::string& row);
// The text entry beside the label: emptied, the text typed, Enter.
ScriptStep typeBesideLabel(const std::string& label, const std::string& text);
// Opens the screen's `list`-th pop-up list (from 0) and chooses its item `item`.
ScriptStep chooseFromPopup(int list, int16_t item);
// Opens the list field's menu and chooses the item whose id `item` answers
// when the menu is open; both asked when the step runs.
ScriptStep chooseFromListField(const std::string& name, std::function<const ControlRecord*()> field,
                               std::function<int16_t()> item);
// The screen's list field (of either kind) that edits the byte; none when
// no field does.
const ControlRecord* listFieldOf(const uint8_t* value);
// Notes "key: value" for the report.
ScriptStep note(const std::string& key, std::function<std::string()> value);
// Waits, within the step's time, until the condition holds.
ScriptStep awaitThat(const std::string& name, std::function<bool()> holds);
// Waits until the condition holds within `ticks` of the program's ticks from
// the step's start (for what the program does a tick at a time), then
// within the step's time for the window to settle.
ScriptStep awaitThatWithinTicks(const std::string& name, int32_t ticks, std::function<bool()> holds);
// A step with no wait: done when the check holds.
ScriptStep check(const std::string& name, std::function<bool()> holds);
ScriptStep doNow(const std::string& name, std::function<void()> action);
// The program closes by itself (after sending).
ScriptStep awaitClose(const std::string& name);

}  // namespace vostrel::test
