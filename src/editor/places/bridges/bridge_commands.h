#pragma once

#include <cstdint>

namespace vostrel {

// What the Bridge Data page's buttons and a press on the map do; each acts on
// the page's state after the edit copy has been stored.

enum BridgePageButton : int16_t {
  kBridgeNextButton = 36,
  kBridgePreviousButton = 37,
  kBridgeInsertButton = 38,
  kBridgeCopyButton = 39,
  kBridgePasteButton = 40,
  kBridgeDeleteButton = 41,
  kGenerateBridgesButton = 64,
  kBlownBridgesButton = 67,
  kBridgeTextFileButton = 74,
  kBridgeGoBackButton = 75,
  kBridgePreviousPageButton = 76,
  kBridgeEditorButton = 77,
  kBridgeNextPageButton = 78,
};

void stepToListedBridge(int16_t index);
void copyBridge();
void pasteBridge();
void insertBridge();
void deleteBridge();
void generateBridgesOnPage();
void toggleBlownBridgesFilter();
void toggleBridgeDialog();
void pageBridgeList(bool forward);
void pressBridgeListSlot(int16_t slot);
// A press on the map at the hex: the first bridge with an end there becomes current.
void pickBridgeOnMap(int16_t column, int16_t row);

// The command captions, "Blown Bridges" green while its filter is on; with
// `repaint` the whole screen is drawn again.
void drawBridgeCaptions(bool repaint);

}  // namespace vostrel
