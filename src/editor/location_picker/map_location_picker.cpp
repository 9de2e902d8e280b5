/*
 * Lets an editor page ask for a place on the map through one shared request. The page arms the
 * request, the opener makes it active and shows the current hex, and a click passed to
 * deliverMapLocation is written through the stored pointers. Control then goes back to the return
 * screen, unless the request stays open until "Go Back". Arming has to come before opening, since
 * the opener reads the request.
 */
#include "editor/location_picker/map_location_picker.h"

#include <array>

#include "data/game_database.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/view/map_viewport.h"
#include "rules/map/map_view_services.h"
#include "rules/screen_services.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kPickerButtonsEntry = "ButtonsEdObjective.bmp";
constexpr int16_t kPickerFirstButton = 64;
// Of the fifteen grid buttons, 64 to 66 and 78 are left enabled by the state query; only 78 has an
// action.
constexpr int16_t kPickerFirstDisabled = 67;
constexpr int16_t kPickerLastDisabled = 77;
constexpr int16_t kPickerGoBack = 78;
// Stands for no column or no row, so byte coordinates that show a hex run from 0 to 254.
constexpr uint8_t kPickerNoHex = 255;

constexpr ControlRecord pickerArea(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

ControlRecord pickerControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    pickerArea(kControlOverviewMap, 210, 860, 66, 159, 106),
    pickerArea(kControlMapView, 212, 0, 0, 0, 0),
    commandGridButton(kPickerFirstButton, 0),
    commandGridButton(kPickerFirstButton, 1),
    commandGridButton(kPickerFirstButton, 2),
    commandGridButton(kPickerFirstButton, 3),
    commandGridButton(kPickerFirstButton, 4),
    commandGridButton(kPickerFirstButton, 5),
    commandGridButton(kPickerFirstButton, 6),
    commandGridButton(kPickerFirstButton, 7),
    commandGridButton(kPickerFirstButton, 8),
    commandGridButton(kPickerFirstButton, 9),
    commandGridButton(kPickerFirstButton, 10),
    commandGridButton(kPickerFirstButton, 11),
    commandGridButton(kPickerFirstButton, 12),
    commandGridButton(kPickerFirstButton, 13),
    commandGridButton(kPickerFirstButton, 14),
    ControlRecord{},
};

// In id order from 64, which puts "Go Back" at 64 + 14 = 78, the id the command handler tests.
constexpr std::array<const char*, kCommandGridButtons> kPickerCaptions = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "Go Back"};

// Sets byte mode and clears what an earlier request may have left in the short fields. It leaves
// active alone, so an armed request counts as waiting only once the page has opened.
void armPickerRequest(uint8_t& x, uint8_t& y, int16_t returnScreen, int16_t pointerMode) {
  MapLocationRequest& request = mapLocationRequest();
  request.xByte = &x;
  request.yByte = &y;
  request.xShort = nullptr;
  request.yShort = nullptr;
  request.shortMode = 0;
  request.stayOpen = 0;
  request.returnScreen = returnScreen;
  request.pointerMode = pointerMode;
}

// A null pointer occurs when the page opens without an armed request; it then shows no hex.
uint8_t pickerShownByte(const uint8_t* value) { return value != nullptr ? *value : kPickerNoHex; }

// Only active is cleared. The pointers and modes stay until the next arming or reset.
void returnToPickerRequester() {
  MapLocationRequest& request = mapLocationRequest();
  screenServices().requestScreen(request.returnScreen);
  request.active = 0;
}

}  // namespace

MapLocationRequest& mapLocationRequest() {
  static MapLocationRequest request;
  return request;
}

void resetMapLocationRequest() { mapLocationRequest() = MapLocationRequest{}; }

void requestMapLocation(uint8_t& x, uint8_t& y, int16_t returnScreen, int16_t pointerMode) {
  armPickerRequest(x, y, returnScreen, pointerMode);
}

void requestMapLocationShorts(uint8_t& x, uint8_t& y, int16_t& xShort, int16_t& yShort, int16_t returnScreen,
                              int16_t pointerMode) {
  // Arming must come first, because it nulls the short pointers and turns short mode off.
  armPickerRequest(x, y, returnScreen, pointerMode);
  MapLocationRequest& request = mapLocationRequest();
  request.xShort = &xShort;
  request.yShort = &yShort;
  request.shortMode = 1;
}

// With a nonzero stayOpen, every click overwrites the two bytes and the page remains until "Go
// Back".
void requestMapLocationStayOpen(uint8_t& x, uint8_t& y, int16_t returnScreen, int16_t pointerMode, int16_t stayOpen) {
  armPickerRequest(x, y, returnScreen, pointerMode);
  mapLocationRequest().stayOpen = stayOpen;
}

void openMapLocationPicker(int16_t /*screen*/) {
  // Failure leaves the request armed but not activated by this call, and nothing on screen has
  // been changed yet.
  if (!loadEditorPicture(kEditorButtonsPicture, kPickerButtonsEntry)) return;
  setTopBarText("Get Map Location");
  requestPanelRedraw(kTopBarRequest, 1);
  requestPanelRedraw(kMapWindowRequest, kRedrawWholeMap);
  MapLocationRequest& request = mapLocationRequest();
  request.active = 1;
  request.captionsDrawn = 0;
  const uint8_t column = pickerShownByte(request.xByte);
  const uint8_t row = pickerShownByte(request.yByte);
  markTargetHex(column, row);
  // Both values must name a place: column 12 with row 255 leaves the view where it is.
  if (column != kPickerNoHex && row != kPickerNoHex) scrollViewToHex(column, row, false);
  layoutEditorMapPage(pickerControls);
  openScreen(pickerControls, kEditorButtonsPicture, drawMapLocationPicker, handleMapLocationPickerCommand,
             queryMapLocationPickerControlState, 0);
}

bool isMapLocationPickerActive(int16_t& pointerMode) {
  const MapLocationRequest& request = mapLocationRequest();
  // Written even when the result is false, so the mode means something only together with a true
  // result.
  pointerMode = request.pointerMode;
  return request.active != 0;
}

void deliverMapLocation(int32_t x, int32_t y) {
  MapLocationRequest& request = mapLocationRequest();
  // A column of -1 skips the writing but not the return below, so such a click still ends a
  // request that does not stay open.
  if (x != -1) {
    // Short mode is for values beyond a byte: 300 arrives whole in a short, while the byte branch
    // would keep 300 - 256 = 44. The byte branch also requires short mode to be off, so a short
    // request never falls back to the bytes.
    if (request.shortMode != 0 && request.xShort != nullptr && request.yShort != nullptr) {
      *request.xShort = static_cast<int16_t>(x);
      *request.yShort = static_cast<int16_t>(y);
    } else if (request.shortMode == 0 && request.xByte != nullptr && request.yByte != nullptr) {
      *request.xByte = static_cast<uint8_t>(x);
      *request.yByte = static_cast<uint8_t>(y);
    }
  }
  if (request.stayOpen == 0) returnToPickerRequester();
}

void drawMapLocationPicker() {
  MapLocationRequest& request = mapLocationRequest();
  // The opener clears this flag, so the captions are drawn once per opening.
  if (request.captionsDrawn != 0) return;
  drawCommandGridCaptions(kPickerFirstButton, kPickerCaptions);
  request.captionsDrawn = 1;
}

int16_t handleMapLocationPickerCommand(int16_t id, int16_t /*modifier*/) {
  if (id == kPickerGoBack) {
    // Leaving this way takes the selection mark off the map and writes no coordinates; values from
    // earlier clicks remain.
    markSelectedHex(-1, -1);
    returnToPickerRequester();
    return kAnswerScreenClosed;
  }
  // The numbered buttons are answered here without effect, so they do not reach the framework's
  // own actions.
  if (id >= kPickerFirstButton && id <= kPickerGoBack) return kAnswerHandled;
  return kAnswerFrameworkAction;
}

int16_t queryMapLocationPickerControlState(int16_t id) {
  if (id >= kPickerFirstDisabled && id <= kPickerLastDisabled) return kControlStateDisabled;
  return kNoStateWish;
}

}  // namespace vostrel
