#pragma once

#include "ui/services/editor_screen_services.h"

namespace vostrel {

// What the editor's pages answer to the shared controls and the map view.
// The computer-opponent operation pages are not the editor's yet: those keep
// the answers of a program without them.
class EditorScreens : public NoEditorScreens {
public:
  void refreshStartMenuLists() override;
  // The save button: a save that fails tells which file and why.
  void saveScenarioData() override;
  bool isMapLocationPickerActive(int16_t& mode) const override;
  void deliverMapLocation(int32_t x, int32_t y) override;
  // The map editing page's tool and choices, and the layers it shows.
  int16_t currentMapTool() const override;
  int16_t selectedMapTerrain() const override;
  int16_t selectedMapHeight() const override;
  void drawTerrainSwatch(int16_t terrain, int32_t picture, int32_t x, int32_t y) override;
  void drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y) override;
  // The overview map shades the hexes outside the operation being edited.
  bool isHexInEditedOperation(int16_t column, int16_t row) const override;
  // The darkening of the hexes outside the edited operation's region.
  bool drawOperationAreaCellMark(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) override;
  // The area hex painter's tint of the hexes of the area being painted.
  void drawOperationAreaHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) override;
};

}  // namespace vostrel
