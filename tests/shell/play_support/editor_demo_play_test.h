#pragma once

#include "editor/editor_installer.h"
#include "shell/play_support/demo_play_steps.h"
#include "ui/services/editor_screen_services.h"

namespace vostrel::test {

// The program on the demo battle with the editor's pages installed, as the
// editor's own start installs them; taken out again afterwards.
class EditorDemoPlayTest : public DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    installEditorScreenOpeners();
  }
  void TearDown() override {
    installEditorScreens(nullptr);
    DemoPlayTest::TearDown();
  }
};

}  // namespace vostrel::test
