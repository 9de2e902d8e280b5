/*
 * Runs the panel that takes the player through the objectives whose capture makes a country
 * surrender. openCapturePanel prepares the controls and hands the screen framework three
 * callbacks, for the caption, the events and the control states. They all work from
 * capturePanelState, where current is the objective on view and next and previous are where the
 * two step buttons lead, -1 meaning nowhere. Stepping changes current and shows that objective on
 * the map; the done button applies the surrenders and asks for the end-of-phase screen.
 */
#include <cstddef>
#include <iterator>
#include <string>

#include "data/game_database.h"
#include "game/panels/capture_panel.h"
#include "game/panels/capture_panel_rules.h"
#include "game/panels/phase_panel_screen.h"
#include "game/panels/phase_panel_state.h"
#include "game/view/map_viewport.h"
#include "rules/map/country_sides.h"
#include "rules/screen_services.h"
#include "ui/screen/control_flags.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int32_t kButtonsPicture = 13;
// The end of the player's phase, run again once the captures are confirmed.
constexpr int32_t kEndOfPhaseScreen = 125;
constexpr int16_t kAnswerShown = 2;

constexpr ControlRecord button(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                               int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

constexpr ControlRecord area(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The three buttons stand in the caption box, right of its text. The map
// view's rectangle is the current layout's map window.
ControlRecord controls[] = {
    button(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
    button(kExitControlId, 1001, 3, 16, 14, 1, 1),
    area(kControlOverviewMap, 210, 860, 66, 159, 106),
    area(kControlMapView, 212, 0, 0, 0, 0),
    button(kCaptureDoneButton, 748, 568, 43, 43, 58, 1),
    button(kNextCaptureButton, 700, 568, 43, 43, 58, 177),
    button(kPreviousCaptureButton, 652, 568, 43, 43, 102, 1),
    ControlRecord{},
};

// Holds the same ids as the table above, with the places for the large layout. The map view's
// zeros are no real place, as its rectangle comes from the map window.
constexpr ControlLayoutOverride largeLayout[] = {
    {kMinimiseControlId, 1231, 7}, {kExitControlId, 1251, 7},      {210, 1109, 66},
    {212, 0, 0},                   {kCaptureDoneButton, 869, 824}, {kNextCaptureButton, 821, 824},
    {kPreviousCaptureButton, 773, 824}, {kControlTableEnd, 0, 0},
};

// Both counts include the closing entry, seven controls and one end mark. Only the counts are
// compared, so a new control needs its id entered in both tables by hand.
static_assert(std::size(controls) == std::size(largeLayout), "one large-layout place per control");

// Can be null when current names no record, so both users test it before reading the objective.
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

int16_t buttonState(bool available) { return available ? kControlStateNormal : kControlStateDisabled; }

// Relies on current being set already. The neighbours are looked up after that, because the step
// buttons and their enabled states read next and previous from the same state.
void showCurrentCapture() {
  const ObjectiveRecord* objective = currentObjective();
  if (objective == nullptr) return;
  markTargetHex(objective->column, objective->row);
  centreViewOn(objective->column, objective->row, false, true);
  findNeighbourCaptures();
  showPhaseCaption(captureCaptionText());
}

// With -1 there is no neighbour to step to: current stays as it was and the event is left to the
// framework.
int16_t showCapture(int16_t objective) {
  if (objective == -1) return kAnswerFrameworkAction;
  capturePanelState().current = objective;
  showCurrentCapture();
  return kAnswerShown;
}

// The surrenders are applied before the end-of-phase screen is requested, so that the phase's end
// runs with them in force. The open flag and the target mark are cleared here too, as the panel is
// on its way out.
void finishCaptures() {
  applySurrenders();
  phasePanelState().capturePanelOpen = 0;
  markTargetHex(-1, -1);
  screenServices().requestScreen(kEndOfPhaseScreen);
}

}  // namespace

ControlRecord* capturePanelControls() { return controls; }

const ControlLayoutOverride* capturePanelLayout2() { return largeLayout; }

// Empty when there is no objective or its capture makes no country surrender. When the count
// succeeds the sentence gets a prefix built from the ordinal and the total, such as "2 of 3: ";
// when it returns 0 the sentence stands alone.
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

// The done button is the only one that reports the screen closed; ids not handled here, the
// minimise and exit buttons among them, go back to the framework.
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

// Asked by the framework while the panel is open, so the step buttons follow next and previous
// after each step without being set again in showCapture.
int16_t captureControlState(int16_t id) {
  const CapturePanelState& state = capturePanelState();
  switch (id) {
    case kNextCaptureButton: return buttonState(state.next != -1);
    case kPreviousCaptureButton: return buttonState(state.previous != -1);
    default: return kControlStateNormal;
  }
}

void openCapturePanel() {
  ControlRecord* table = capturePanelControls();
  initControlLayout(table, capturePanelLayout2());
  selectControlLayout(table);
  // Without the pictures the panel does not open: the open flag is not set and no screen is
  // started.
  if (!loadPhasePanelPictures()) return;
  findNeighbourCaptures();
  // Has to come before the single states below, since it asks for the normal state on all controls
  // and would enable a step button that leads nowhere.
  resetControlStates(table);
  const CapturePanelState& state = capturePanelState();
  setTableControlState(table, kNextCaptureButton, buttonState(state.next != -1));
  setTableControlState(table, kPreviousCaptureButton, buttonState(state.previous != -1));
  // Done opens disabled; the state callback enables it at the framework's
  // first poll, after the panel has been drawn.
  setTableControlState(table, kCaptureDoneButton, kControlStateDisabled);
  resetPlacementCursorFrames();
  phasePanelState().capturePanelOpen = 1;
  copyOverviewIntoScreenBackground();
  openScreen(table, kButtonsPicture, drawCaptureCaption, captureScreenEvent, captureControlState, 1);
  // Comes after the screen is opened, and marks and centres on the current objective; until then
  // only the caption callback has dealt with it.
  showCurrentCapture();
}

}  // namespace vostrel
