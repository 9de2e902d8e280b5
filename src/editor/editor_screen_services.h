#pragma once

#include "ui/services/editor_screen_services.h"

namespace vostrel {

// What the editor's pages answer to the shared controls and the map view.
// The map pages' tools and layers are not the editor's yet: those keep the
// answers of a program without them.
class EditorScreens : public NoEditorScreens {
public:
  void refreshStartMenuLists() override;
  // The save button: a save that fails tells which file and why.
  void saveScenarioData() override;
  bool isMapLocationPickerActive(int16_t& mode) const override;
  void deliverMapLocation(int32_t x, int32_t y) override;
};

}  // namespace vostrel
