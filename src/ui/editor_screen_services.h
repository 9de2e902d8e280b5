#pragma once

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
};

// Without the editor there is no start menu to refresh.
class NoEditorScreens : public EditorScreenServices {
public:
  void refreshStartMenuLists() override {}
  // Nor a scenario being edited to save.
  void saveScenarioData() override {}
};

inline EditorScreenServices& editorScreens() { return installedService<EditorScreenServices, NoEditorScreens>().get(); }
// Null puts the default back.
inline void installEditorScreens(EditorScreenServices* services) {
  installedService<EditorScreenServices, NoEditorScreens>().install(services);
}

}  // namespace vostrel
