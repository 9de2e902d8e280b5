#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"
#include "rules/installed_service.h"

namespace vostrel {

// What the interface's shared controls ask of the scenario editor's screens.
class EditorScreenServices {
public:
  virtual ~EditorScreenServices() = default;
  // The editor's start menu reads its lists again (its battle folder changed).
  virtual void refreshStartMenuLists() = 0;
  // The save button of the editor's pages writes the scenario's data files.
  virtual void saveScenarioData() = 0;
  // Whether the hex belongs to the computer-opponent operation the editor's
  // page is editing.
  virtual bool isHexInEditedOperation(int16_t column, int16_t row) const = 0;
  // Whether a page waits for a map location picked on the map; `mode` is the
  // pointer shape it wants, 16 asking for a map pixel instead of a hex.
  virtual bool isMapLocationPickerActive(int16_t& mode) const = 0;
  // Hands the picked hex (or map pixel) to the page that asked.
  virtual void deliverMapLocation(int32_t x, int32_t y) = 0;
  // The map page's current tool, 1 to 50; 0 none.
  virtual int16_t currentMapTool() const = 0;
  // The terrain type and the height level chosen on the map editing page; -1 none.
  virtual int16_t selectedMapTerrain() const = 0;
  virtual int16_t selectedMapHeight() const = 0;
  // The map layers the editor's pages draw over a hex whose top-left corner
  // is (x, y) of `picture`, the caller holding the display lock.
  // The terrain type's colour swatch, hex-shaped and unblended.
  virtual void drawTerrainSwatch(int16_t terrain, int32_t picture, int32_t x, int32_t y) = 0;
  // The flag layer of the hex.
  virtual void drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y) = 0;
  // The operation-area page's mark of the hex; whether it drew one.
  virtual bool drawOperationAreaCellMark(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) = 0;
  // The operation-area pages' marker of the hex.
  virtual void drawOperationAreaHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) = 0;
};

// Without the editor there is no start menu to refresh.
class NoEditorScreens : public EditorScreenServices {
public:
  void refreshStartMenuLists() override {}
  // Nor a scenario being edited to save.
  void saveScenarioData() override {}
  // Nor an operation being edited.
  bool isHexInEditedOperation(int16_t, int16_t) const override { return false; }
  // Nor a page waiting for a map location, nor a map tool chosen.
  bool isMapLocationPickerActive(int16_t&) const override { return false; }
  void deliverMapLocation(int32_t, int32_t) override {}
  int16_t currentMapTool() const override { return 0; }
  // Nor a terrain or height chosen, nor map layers to draw.
  int16_t selectedMapTerrain() const override { return -1; }
  int16_t selectedMapHeight() const override { return -1; }
  void drawTerrainSwatch(int16_t, int32_t, int32_t, int32_t) override {}
  void drawHexFlagOverlay(const HexCell&, int32_t, int32_t, int32_t) override {}
  bool drawOperationAreaCellMark(int16_t, int16_t, int32_t, int32_t, int32_t) override { return false; }
  void drawOperationAreaHexMarker(int16_t, int16_t, int32_t, int32_t, int32_t) override {}
};

inline EditorScreenServices& editorScreens() { return installedService<EditorScreenServices, NoEditorScreens>().get(); }
// Null puts the default back.
inline void installEditorScreens(EditorScreenServices* services) {
  installedService<EditorScreenServices, NoEditorScreens>().install(services);
}

}  // namespace vostrel
