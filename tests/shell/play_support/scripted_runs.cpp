/*
 * Plays a list of named steps against the program in a child process and turns what they noted
 * into a report. winMain is given startScript, which sets playScriptTick to run on each tick: it
 * makes a queued gesture if there is one, and otherwise asks the current step whether it waits, is
 * done or has failed. The steps share one ScriptPlay, through which they queue gestures and leave
 * facts. That state changes only in the child, so runScript sends it to the parent as prefixed
 * lines. The functions that build steps do nothing to the screen themselves; the work is done when
 * a step's act is called.
 */
#include "scripted_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "demo_play_steps.h"
#include "pointer_gestures.h"
#include "program_run_in_child.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

namespace fs = std::filesystem;

// Only a hung run lives this long: each of its steps gives up well before.
constexpr int kScriptGiveUpSeconds = 600;
// Off every control of the front-end screens.
constexpr ScreenPoint kScriptRestingPlace{600, 745};
// A label and its field share a row.
constexpr int32_t kLabelRowSlack = 12;

// The script is borrowed, so it has to outlive the run; `next` is the step being played.
struct ScriptPlay {
  const Script* script = nullptr;
  size_t next = 0;
  GestureQueue gestures;
  std::vector<std::string> facts;
};

ScriptPlay& scriptPlay() {
  static ScriptPlay play;
  return play;
}

bool playScriptTick() {
  ScriptPlay& play = scriptPlay();
  // Gestures go before steps, so what one step queued is made before the next step looks at the
  // screen, and the last step's gestures are made before the play ends.
  if (play.gestures.makeNext()) return true;
  if (play.next >= play.script->size()) return false;
  const ScriptStep& step = (*play.script)[play.next];
  switch (step.act()) {
    case StepOutcome::waiting: return true;
    case StepOutcome::failed: return fault(step.name);
    case StepOutcome::done: break;
  }
  ++play.next;
  return reach(step.name.c_str());
}

void startScript() { startTickPlay(playScriptTick); }

// Within the step's time; a failure after it.
StepOutcome waitOn() { return stillWaiting() ? StepOutcome::waiting : StepOutcome::failed; }

// The first match in table order, or null when no screen has a table or nothing matches.
ControlRecord* findControlWhere(const std::function<bool(const ControlRecord&)>& wanted) {
  ControlRecord* found = nullptr;
  if (screenState().table == nullptr) return nullptr;
  forEachControl(screenState().table, [&](ControlRecord& control) {
    if (found == nullptr && wanted(control)) found = &control;
  });
  return found;
}

// Of the controls shown: a page's hidden sub-pages keep theirs in the table.
ControlRecord* entryBeside(const std::string& label) {
  const ControlRecord* caption = findControlWhere([&](const ControlRecord& control) {
    return control.kind == kControlStaticText && control.drawnState != kControlStateHidden &&
           control.caption != nullptr && label == control.caption;
  });
  if (caption == nullptr) return nullptr;
  // The field lies to the right of the label and at most 12 away in height: a label at y 200 takes
  // fields from 188 to 212. Of several, the first in the table is taken, not the nearest.
  return findControlWhere([&](const ControlRecord& control) {
    return (control.kind == kControlTextEntry || control.kind == kControlNumberEntry) &&
           control.drawnState != kControlStateHidden && control.x > caption->x &&
           std::abs(control.y - caption->y) <= kLabelRowSlack;
  });
}

// `seen` goes up only for pop-up lists, since the kind is tested first: for list 1 the first
// compares 0 and is passed over, the second compares 1 and is taken. Hidden lists count too.
ControlRecord* popupList(int list) {
  int seen = 0;
  return findControlWhere(
      [&](const ControlRecord& control) { return control.kind == kControlPopupList && seen++ == list; });
}

// Changes the environment and the current folder of the whole process, which is why it runs in the
// child. The script is set before winMain because the first tick reads it.
void runScriptedProgram(const EmailPlayer& player, const fs::path& received, const Script& script) {
  scriptPlay().script = &script;
  if (!player.configFolder.empty()) setenv("XDG_CONFIG_HOME", player.configFolder.c_str(), 1);
  fs::current_path(player.folder);
  winMain(received.string(), (player.folder / "vostrel").string(), startScript);
}

}  // namespace

ScriptReport runScript(const EmailPlayer& player, const fs::path& received, const Script& script) {
  const ChildRun run = runInChildProcess(
      [&](const ReportLine& report) {
        // The report is written after the program returns, so a run that dies inside it brings
        // back no milestones, only the fault line the parent adds.
        runScriptedProgram(player, received, script);
        for (const std::string& milestone : playProgress().reached) report("reached: " + milestone);
        for (const std::string& what : playProgress().faults) report("fault: " + what);
        for (const std::string& fact : scriptPlay().facts) report("fact: " + fact);
      },
      kScriptGiveUpSeconds);
  ScriptReport report{.exitedCleanly = run.exitedCleanly};
  for (const std::string& line : run.lines) {
    for (auto [prefix, into] : {std::pair{"reached: ", &report.reached}, std::pair{"fault: ", &report.faults},
                                std::pair{"fact: ", &report.facts}}) {
      // The prefix decides the list and is cut off: "fault: the run died" becomes "the run died"
      // among the faults. A line with none of the prefixes is dropped.
      if (line.starts_with(prefix)) into->push_back(line.substr(std::strlen(prefix)));
    }
  }
  return report;
}

std::optional<std::string> factOf(const ScriptReport& report, const std::string& key) {
  for (const std::string& fact : report.facts) {
    // The colon is part of the match, so "turn" does not find "turns: 3". The first fact under a
    // key wins; the 2 skips the colon and the space.
    if (fact.starts_with(key + ": ")) return fact.substr(key.size() + 2);
  }
  return std::nullopt;
}

void expectScriptReached(const ScriptReport& run, const std::string& lastStep) {
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_TRUE(run.faults.empty()) << ::testing::PrintToString(run.faults) << ::testing::PrintToString(run.reached);
  // Stops here on an empty list, on which back() would be undefined.
  ASSERT_FALSE(run.reached.empty());
  EXPECT_EQ(run.reached.back(), lastStep) << ::testing::PrintToString(run.reached);
}

ScriptStep awaitControl(int16_t id, const std::string& name) {
  return {name, [id] {
            if (pendingScreen() != kNoScreen) {
              // A screen asked for opens with the next input event.
              scriptPlay().gestures.push({Gesture::Kind::move, kScriptRestingPlace});
              return waitOn();
            }
            if (findScreenControl(id) == nullptr) return waitOn();
            return settled() ? StepOutcome::done : StepOutcome::waiting;
          }};
}

// Does not wait: a control that is not there fails the step at once, so a step such as
// awaitControl belongs before it. Done means the click is queued, not yet made.
ScriptStep clickControl(int16_t id) {
  return {"clicked " + std::to_string(id), [id] {
            const ControlRecord* control = findScreenControl(id);
            if (control == nullptr) return StepOutcome::failed;
            scriptPlay().gestures.click(controlCentre(*control));
            return StepOutcome::done;
          }};
}

ScriptStep clickAt(const std::string& name, std::function<ScreenPoint()> point) {
  return {name, [point] {
            scriptPlay().gestures.click(point());
            return StepOutcome::done;
          }};
}

ScriptStep expectControlState(int16_t id, int16_t state) {
  return {"control " + std::to_string(id) + " in state " + std::to_string(state), [id, state] {
            // Asks the screen's own state callback rather than the control's drawnState; a screen
            // without a callback fails the step.
            const ScreenStateCallback answer = screenState().state;
            return answer != nullptr && answer(id) == state ? StepOutcome::done : StepOutcome::failed;
          }};
}

ScriptStep clickListRow(const std::string& row) {
  return {"row " + row + " clicked", [row] {
            // Unlike clickControl, this waits within the step's time for the row to appear.
            const std::optional<ScreenPoint> point = fileListRowPoint(row);
            if (!point) return waitOn();
            scriptPlay().gestures.click(*point);
            return StepOutcome::done;
          }};
}

ScriptStep typeBesideLabel(const std::string& label, const std::string& text) {
  return {"typed " + text + " as " + label, [label, text] {
            const ControlRecord* field = entryBeside(label);
            if (field == nullptr) return StepOutcome::failed;
            scriptPlay().gestures.typeInto(controlCentre(*field), text);
            return StepOutcome::done;
          }};
}

ScriptStep chooseFromPopup(int list, int16_t item) {
  return chooseFromListField(
      "item " + std::to_string(item) + " of list " + std::to_string(list), [list] { return popupList(list); },
      [item] { return item; });
}

// Works over several looks: with the menu shut it right-clicks the field and waits, with the menu
// open it clicks the item. The queue is emptied between looks, so a second right click comes only
// if the menu is still shut.
ScriptStep chooseFromListField(const std::string& name, std::function<const ControlRecord*()> field,
                               std::function<int16_t()> item) {
  return {name, [field = std::move(field), item = std::move(item)] {
            if (!isPopupMenuOpen()) {
              const ControlRecord* shut = field();
              if (shut == nullptr) return StepOutcome::failed;
              scriptPlay().gestures.push({Gesture::Kind::rightClick, controlCentre(*shut)});
              return waitOn();
            }
            const ControlRecord* open = getPopupListControl();
            // The open menu has to belong to the field asked for; another list's menu fails the
            // step.
            if (open != field() || open->items == nullptr) return StepOutcome::failed;
            const int16_t wanted = item();
            for (const PopupMenuItem* entry = open->items; entry->type != kPopupListEnd; ++entry) {
              if (entry->id != wanted) continue;
              // Items are placed relative to their list: a list at x 100 with an item at 4 and 60
              // wide is clicked at 134.
              scriptPlay().gestures.click({open->x + entry->x + entry->w / 2, open->y + entry->y + entry->h / 2});
              return StepOutcome::done;
            }
            return StepOutcome::failed;
          }};
}

// Compares addresses, not contents: two bytes of equal value are still different fields.
const ControlRecord* listFieldOf(const uint8_t* value) {
  return findControlWhere([value](const ControlRecord& control) {
    return (control.kind == kControlPopupList || control.kind == kControlFixedPopupList) && control.value == value;
  });
}

ScriptStep note(const std::string& key, std::function<std::string()> value) {
  return {"noted " + key, [key, value = std::move(value)] {
            scriptPlay().facts.push_back(key + ": " + value());
            return StepOutcome::done;
          }};
}

// The condition is asked again on each look, so one that lapses while the window settles sends the
// step back to waiting.
ScriptStep awaitThat(const std::string& name, std::function<bool()> holds) {
  return {name, [holds = std::move(holds)] {
            if (!holds()) return waitOn();
            return settled() ? StepOutcome::done : StepOutcome::waiting;
          }};
}

ScriptStep awaitThatWithinTicks(const std::string& name, int32_t ticks, std::function<bool()> holds) {
  // Shared because the lambda is const and steps are copied with their script. The child sets its
  // own copy of the flag, so the parent's script can be run again.
  auto held = std::make_shared<bool>(false);
  return {name, [ticks, held, holds = std::move(holds)] {
            if (!*held) {
              const PlayProgress& progress = playProgress();
              // Counted in ticks, not time: from a start at tick 100 with a limit of 5, an unmet
              // condition still waits at 105 and fails at 106.
              const bool inTime = progress.ticks - progress.stepStart <= ticks;
              if (!holds()) return inTime ? StepOutcome::waiting : StepOutcome::failed;
              // The wait for the window to settle starts now.
              *held = true;
              restartTheStep();
            }
            // Once held, the condition has to stay true while the window settles; a lapse fails
            // the step instead of waiting again, as awaitThat would.
            if (!holds()) return StepOutcome::failed;
            return settled() ? StepOutcome::done : StepOutcome::waiting;
          }};
}

ScriptStep check(const std::string& name, std::function<bool()> holds) {
  return {name, [holds = std::move(holds)] { return holds() ? StepOutcome::done : StepOutcome::failed; }};
}

ScriptStep doNow(const std::string& name, std::function<void()> action) {
  return {name, [action = std::move(action)] {
            action();
            return StepOutcome::done;
          }};
}

// Is never done: it waits until the program closes or its time runs out. Its name is therefore
// never among the milestones, and the last one reached is that of the step before it.
ScriptStep awaitClose(const std::string& name) {
  return {name, [] { return waitOn(); }};
}

}  // namespace vostrel::test
