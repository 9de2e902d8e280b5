/*
 * Lets tests run the screen code without the real game behind it. Recording classes stand in for
 * the services: they note each call of interest and answer from public fields that a test sets
 * beforehand. ScreenHarness installs them, builds a current screen from a list of controls and
 * feeds events to the dispatcher. The screen's callbacks write to one global log, which the
 * harness clears when it is built. Since services, screen state and log are all global, only one
 * harness should exist at a time.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/map/map_view_services.h"
#include "ui/control_table/control_record.h"
#include "ui/services/editor_screen_services.h"
#include "ui/file_list/file_list_state.h"
#include "ui/services/front_end_screen_services.h"
#include "ui/input/input_event.h"
#include "ui/services/map_screen_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_prompt_services.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {

// What the map handler heard: the type it was told to take the event as,
// the event's own type, and the held and pressed words.
struct MapPointerCall {
  int32_t type = 0;
  int32_t eventType = 0;
  int16_t held = 0;
  int16_t pressed = 0;
  // Lets a test compare a whole list of recorded calls in one EXPECT_EQ.
  bool operator==(const MapPointerCall&) const = default;
};

class RecordingMapScreen : public HeadlessMapScreen {
public:
  bool isMainScreenCurrent() const override { return mainScreenCurrent; }
  void mapPointerEvent(InputEvent& event, int32_t type, int16_t held, int16_t pressed) override {
    mapCalls.push_back({type, event.type, held, pressed});
  }
  // Only the begin value is kept. The event is ignored, so a test cannot check where the magnifier
  // was used.
  void magnifierPointerEvent(InputEvent&, int16_t begin) override { magnifierBegins.push_back(begin); }
  void overviewMapClick(InputEvent&) override { ++overviewClicks; }
  bool isDropZonePanelOpen() const override { return dropZonePanelOpen; }
  bool isCapturePanelOpen() const override { return capturePanelOpen; }
  // The coordinates are ignored: the test's flag answers for the whole screen.
  bool isPointerInPlacementPanel(int32_t, int32_t) const override { return pointerInPlacementPanel; }
  void showBattleAttackersInHex(int32_t column, int32_t row) override { attackerHexesShown.push_back({column, row}); }

  bool mainScreenCurrent = false;
  bool dropZonePanelOpen = false;
  bool capturePanelOpen = false;
  bool pointerInPlacementPanel = false;
  std::vector<MapPointerCall> mapCalls;
  std::vector<int16_t> magnifierBegins;
  int overviewClicks = 0;
  std::vector<std::pair<int32_t, int32_t>> attackerHexesShown;
};

class RecordingFrontEnd : public NoFrontEndScreens {
public:
  bool isInfoPopupOpen() const override { return infoPopupOpen; }
  void closeInfoPopup() override {
    // Closing also turns the flag off, so code that asks again during the same event sees the
    // popup as closed.
    infoPopupOpen = false;
    ++infoPopupCloses;
  }
  // Records the request but leaves infoPopupOpen alone. A test that needs an open popup sets the
  // flag itself.
  void openControlInfoPopup(const ControlRecord& control, int16_t kind) override {
    infoPopups.push_back({control.id, kind});
  }

  bool infoPopupOpen = false;
  int infoPopupCloses = 0;
  std::vector<std::pair<int16_t, int16_t>> infoPopups;  // control id, placement
};

// Showing a prompt is only counted and does not set open. A test sets open and answer itself to
// play a prompt that is already up.
class RecordingPrompts : public ScreenPromptServices {
public:
  bool isPromptOpen() const override { return open; }
  int16_t handlePromptEvent(InputEvent& event) override {
    promptEvents.push_back(event.type);
    return answer;
  }
  void showExitPrompt() override { ++exitPrompts; }
  void showAbandonScenarioPrompt() override { ++abandonPrompts; }
  void showEndTurnPrompt(int16_t kind) override { endTurnPrompts.push_back(kind); }
  void showEndComputerTurnPrompt() override { ++endComputerTurnPrompts; }
  // Both texts are dropped, so messages leave no record here.
  void showMessage(std::string_view, std::string_view) override {}

  bool open = false;
  int16_t answer = 0;
  std::vector<int32_t> promptEvents;
  int exitPrompts = 0;
  int abandonPrompts = 0;
  std::vector<int16_t> endTurnPrompts;
  int endComputerTurnPrompts = 0;
};

class CountingScenarioSaves : public NoEditorScreens {
public:
  // Counts the request and writes nothing.
  void saveScenarioData() override { ++saves; }
  int saves = 0;
};

// What the current screen's callbacks heard, and what they answer.
struct ScreenCallbackLog {
  std::vector<std::pair<int16_t, int16_t>> commands;  // id, modifier
  int16_t answer = 1;                                 // to every command
  int draws = 0;
  std::map<int16_t, int16_t> wantedStates;  // an id missing here has no wish
  int stateQuestions = 0;
};

// The callbacks are free functions with no argument that leads to a test object, so their log has
// to be global. As an inline function's static it is one object for all source files of a test
// program.
inline ScreenCallbackLog& screenCallbackLog() {
  static ScreenCallbackLog log;
  return log;
}

inline int16_t answerCommand(int16_t id, int16_t modifier) {
  // The command is logged before the answer is given, so refused commands show up in the log too.
  screenCallbackLog().commands.push_back({id, modifier});
  return screenCallbackLog().answer;
}

inline void countDraw() { ++screenCallbackLog().draws; }

inline int16_t answerWantedState(int16_t id) {
  ScreenCallbackLog& log = screenCallbackLog();
  ++log.stateQuestions;
  // Looking up with find keeps the map unchanged; indexing would add the id with 0, which is a
  // real state and not a missing wish. With {20: 1} in the map, id 20 gets 1 and id 21 gets
  // kNoStateWish.
  const auto found = log.wantedStates.find(id);
  return found != log.wantedStates.end() ? found->second : kNoStateWish;
}

inline ControlRecord screenControl(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h,
                                   int16_t drawnState = kControlStateNormal) {
  // Drawn and requested state start equal, so a new control has no state change pending.
  // Designated initializers must follow the order of the fields in ControlRecord, so reordering
  // that struct breaks this line.
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h, .drawnState = drawnState,
          .requestedState = drawnState};
}

inline InputEvent pointerEvent(int32_t type, int32_t x, int32_t y, int32_t flags = 0) {
  // The relative position equals the absolute one, as if the origin were at 0, 0.
  return {.type = type, .x = x, .y = y, .relX = x, .relY = y, .flags = flags};
}

// The seams the dispatcher calls, recorded, and a current screen made
// directly in the framework's state; everything is put back at the end.
class ScreenHarness {
public:
  ScreenHarness() {
    // State and log outlive a single test in the same process, so both are cleared before anything
    // is installed.
    screenState() = ScreenState{};
    screenCallbackLog() = ScreenCallbackLog{};
    installMapScreen(&mapScreen);
    installFrontEndScreens(&frontEnd);
    installScreenPrompts(&prompts);
    installEditorScreens(&editor);
    installMapView(&mapView);
  }
  ~ScreenHarness() {
    // The destructor body runs before the members are destroyed, so the table pointer and the
    // service pointers are dropped while their targets still exist.
    screenState() = ScreenState{};
    // The text entry and file list states live outside ScreenState, so the reset above does not
    // reach them.
    textEntryState() = TextEntryState{};
    fileListState().shown = 0;
    installMapScreen(nullptr);
    installFrontEndScreens(nullptr);
    installScreenPrompts(nullptr);
    installEditorScreens(nullptr);
    installMapView(nullptr);
  }
  // A copy's destructor would uninstall the services while the first harness still needs them.
  ScreenHarness(const ScreenHarness&) = delete;
  ScreenHarness& operator=(const ScreenHarness&) = delete;

  // Makes the controls, with an end record, the current screen.
  void open(std::vector<ControlRecord> controls, ScreenStateCallback state = nullptr) {
    table_ = std::move(controls);
    // The end record must be added before data() is taken below, since push_back may move the
    // records and leave the pointer dangling.
    table_.push_back(ControlRecord{});
    ScreenState& screen = screenState();
    screen.table = table_.data();
    // Opening again replaces the table but keeps the rest of ScreenState, such as pressedIndex and
    // pointerMode. References from control() to the old table are no longer valid then.
    screen.active = 1;
    screen.draw = countDraw;
    screen.event = answerCommand;
    // Null unless the test passes a callback; answerWantedState is the one that reads
    // wantedStates.
    screen.state = state;
  }

  // An index equal to the number of controls gives the end record; beyond that, at() throws.
  ControlRecord& control(size_t index) { return table_.at(index); }

  int16_t send(int32_t type, int32_t x, int32_t y, int32_t flags = 0) {
    // The event is a local copy, so changes the dispatcher makes to it are not seen by the caller,
    // who gets only the answer.
    InputEvent event = pointerEvent(type, x, y, flags);
    return dispatchScreenEvent(event);
  }

  // Ids come in the order the commands were heard, repeats included and without their modifiers.
  std::vector<int16_t> commandIds() const {
    std::vector<int16_t> ids;
    for (const auto& command : screenCallbackLog().commands) ids.push_back(command.first);
    return ids;
  }

  RecordingMapScreen mapScreen;
  RecordingFrontEnd frontEnd;
  RecordingPrompts prompts;
  CountingScenarioSaves editor;
  HeadlessMapView mapView;

private:
  // Owns the records that the global screen state points to.
  std::vector<ControlRecord> table_;
};

}  // namespace vostrel::test
