#pragma once

#include <cstdint>

namespace vostrel {

// "Get Map Location" (screen 10): a page that needs a hex from the map arms
// a request with where the answer goes and the screen to come back to, then
// requests screen 10. The first click on the map writes the hex and returns.

inline constexpr int16_t kMapLocationPickerScreen = 10;
// The pointer mode that asks for a pixel of the whole map instead of a hex.
inline constexpr int16_t kPickMapPixel = 16;

struct MapLocationRequest {
  // Where a picked column and row go in byte mode, and the hex shown marked
  // when the page opens (255: none).
  uint8_t* xByte = nullptr;
  uint8_t* yByte = nullptr;
  // Where they go in short mode.
  int16_t* xShort = nullptr;
  int16_t* yShort = nullptr;
  int16_t shortMode = 0;
  int16_t returnScreen = 0;
  int16_t pointerMode = 0;
  int16_t stayOpen = 0;
  int16_t active = 0;
  int16_t captionsDrawn = 0;
};

MapLocationRequest& mapLocationRequest();
// No request, as at start (tests).
void resetMapLocationRequest();

// The armings; the caller then requests screen 10. The referenced values
// must outlive the request.
void requestMapLocation(uint8_t& x, uint8_t& y, int16_t returnScreen, int16_t pointerMode);
// The bytes give the hex shown at opening; the shorts receive the answer.
void requestMapLocationShorts(uint8_t& x, uint8_t& y, int16_t& xShort, int16_t& yShort, int16_t returnScreen,
                              int16_t pointerMode);
void requestMapLocationStayOpen(uint8_t& x, uint8_t& y, int16_t returnScreen, int16_t pointerMode,
                                int16_t stayOpen);

// The opener of screen 10; without its buttons picture the page does not open.
void openMapLocationPicker(int16_t screen);
// Whether the page waits for a hex, and the request's pointer mode.
bool isMapLocationPickerActive(int16_t& pointerMode);
// The map view's click while the page waits: a column of -1 writes nothing.
void deliverMapLocation(int32_t x, int32_t y);

void drawMapLocationPicker();
int16_t handleMapLocationPickerCommand(int16_t id, int16_t modifier);
int16_t queryMapLocationPickerControlState(int16_t id);

}  // namespace vostrel
