#pragma once

#include <cstdint>

namespace vostrel {

// Which of the scenario editor's map layers the hexes show. The editor's map
// pages write these words, each 0 (off) or not 0 (on); the hex drawing only
// reads them.
struct EditorDisplayWords {
  int16_t editorMapShown = 0;  // the editor's start menu and hub put the map on screen
  int16_t terrainSwatches = 0;
  int16_t flagOverlay = 0;
  int16_t controlFlags = 0;  // bit 7 also draws the flags fainter
  // The four road patterns, by the hex and hexside bits they read: A hex word
  // 6 bit 2 with hexside bit 8, B to D hex word 7 bits 13-15 with hexside bits 2-4.
  int16_t roadLayerA = 0;
  int16_t roadLayerB = 0;
  int16_t roadLayerC = 0;
  int16_t roadLayerD = 0;
  int16_t cliffs = 0;
  int16_t rivers = 0;
  int16_t heightShading = 0;
  int16_t heightNumbers = 0;
  int16_t operationAreaMarker = 0;
};

EditorDisplayWords& editorDisplayWords();
// All layers off and the map not shown, as at start.
void resetEditorDisplayWords();

}  // namespace vostrel
