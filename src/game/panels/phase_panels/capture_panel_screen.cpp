/*
 * Runs the capture panel on screen, from opening it to carrying out the surrenders. The index of
 * the current capture in the shared panel state drives everything: the marked hex, the view, the
 * caption and the neighbours that the buttons lead to. Next and previous change that index and
 * show the capture again, and done applies the surrenders and requests the phase end screen. The
 * captures must have been collected before the panel opens, since opening reads the current index
 * and the listed marks.
 */
#include <string>

#include "data/game_database.h"
#include "game/panels/phase_panels/capture_panel.h"
#include "game/panels/phase_panels/capture_panel_rules.h"
#include "game/panels/phase_panels/phase_panel_controls.h"
#include "game/panels/phase_panels/phase_panel_screen.h"
#include "game/panels/phase_panels/phase_panel_state.h"
#include "game/view/map_viewport.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr PhasePanelButtons kCaptureButtons{kCaptureDoneButton, kNextCaptureButton, kPreviousCaptureButton};

// One table serves every opening and is changed while the panel is in use, so its control states
// outlast a closing and have to be reset.
PhasePanelTable captureControls = phasePanelTable(kCaptureButtons);
constexpr PhasePanelLayout captureLargeLayout = phasePanelLayout2(kCaptureButtons);

ObjectiveRecord* currentObjective() {
  return recordAt(gameDatabase().objectives, capturePanelState().current);
}

// Every control is drawn afresh, with nothing left hovered or armed from the
// panel's last opening.
void resetControlStates(ControlRecord* table) {
  forEachControl(table, [](ControlRecord& control) {
    control.drawnState = kControlStateHidden;
    control.requestedState = kControlStateNormal;
    setControlFlags(control, kControlHover | kControlArmed, false);
  });
}

// The neighbours are worked out again on each showing, because `captureControlState` reads them to
// enable or disable the next and previous buttons.
void showCurrentCapture() {
  const ObjectiveRecord* objective = currentObjective();
  if (objective == nullptr) return;
  markTargetHex(objective->column, objective->row);
  centreViewOn(objective->column, objective->row, false, true);
  findNeighbourCaptures();
  showPhaseCaption(captureCaptionText());
}

// Takes an objective index, not a step. With -1, no neighbour on that side, the current capture
// stays and the event is left to the framework.
int16_t showCapture(int16_t objective) {
  if (objective == -1) return kAnswerFrameworkAction;
  capturePanelState().current = objective;
  showCurrentCapture();
  return kAnswerHandled;
}

// The surrenders are applied while the panel still counts as open; the flag, the target mark and
// the screen change follow.
void finishCaptures() {
  applySurrenders();
  phasePanelState().capturePanelOpen = 0;
  markTargetHex(-1, -1);
  screenServices().requestScreen(kPlayerPhaseEndScreen);
}

}  // namespace

ControlRecord* capturePanelControls() { return captureControls.data(); }

const ControlLayoutOverride* capturePanelLayout2() { return captureLargeLayout.data(); }

// With the second of three objectives current and all three taken, the caption starts with "2 of
// 3: ". An objective that decides the surrender on its own can be listed while others of the same
// country are not taken; the count then fails and the sentence stands without a prefix.
std::string captureCaptionText() {
  const CapturePanelState& state = capturePanelState();
  const ObjectiveRecord* objective = currentObjective();
  const int country = objective != nullptr ? surrenderCountryOf(*objective) : -1;
  if (country == -1) return {};
  const std::string sentence =
      "Capturing " + objective->name + " causes " + std::string(countryName(country)) + " to Surrender";
  int16_t ordinal = 0;
  int16_t total = 0;
  if (countSurrenderObjectives(country, state.current, ordinal, total) == 0) return sentence;
  return std::to_string(ordinal) + " of " + std::to_string(total) + ": " + sentence;
}

void drawCaptureCaption() { drawPhaseCaptionText(captureCaptionText()); }

// The neighbours are read through a reference to the shared state, so each press uses the indexes
// left by the latest showing.
int16_t captureScreenEvent(int16_t id, int16_t) {
  const CapturePanelState& state = capturePanelState();
  switch (id) {
    case kCaptureDoneButton:
      finishCaptures();
      return kAnswerScreenClosed;
    case kNextCaptureButton: return showCapture(state.next);
    case kPreviousCaptureButton: return showCapture(state.previous);
    default: return kAnswerFrameworkAction;
  }
}

int16_t captureControlState(int16_t id) {
  const CapturePanelState& state = capturePanelState();
  switch (id) {
    case kNextCaptureButton: return availableButtonState(state.next != -1);
    case kPreviousCaptureButton: return availableButtonState(state.previous != -1);
    default: return kControlStateNormal;
  }
}

void openCapturePanel() {
  ControlRecord* table = capturePanelControls();
  // When preparation fails, the panel is not marked open and the listed captures stay unapplied.
  if (!preparePhasePanel(table, capturePanelLayout2())) return;
  // The neighbours are needed before the first showing, because the button states below depend on
  // them. The reset comes between the two, since it requests the normal state for every control
  // and would undo a disabled button set earlier.
  findNeighbourCaptures();
  resetControlStates(table);
  const CapturePanelState& state = capturePanelState();
  setTableControlState(table, kNextCaptureButton, availableButtonState(state.next != -1));
  setTableControlState(table, kPreviousCaptureButton, availableButtonState(state.previous != -1));
  // Done opens disabled; the state callback enables it at the framework's
  // first poll, after the panel has been drawn.
  setTableControlState(table, kCaptureDoneButton, kControlStateDisabled);
  phasePanelState().capturePanelOpen = 1;
  openPhasePanelScreen(table, drawCaptureCaption, captureScreenEvent, captureControlState);
  // Comes after the screen is opened and adds what opening leaves out: the target mark, the
  // centred view and the caption strip cleared and drawn anew.
  showCurrentCapture();
}

}  // namespace vostrel
